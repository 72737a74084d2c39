/*
 * Builds a mono 16-bit WAV file in one memory buffer, header before samples, then writes it out at
 * once; the Put helpers append little-endian fields, so the order of calls is the file layout.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace assets {

namespace {

void PutU16(std::vector<char>& out, std::uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void PutU32(std::vector<char>& out, std::uint32_t v)
{
    PutU16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    PutU16(out, static_cast<std::uint16_t>(v >> 16));
}

void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}

bool WriteWav(const std::string& path, const Audio& audio)
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
    const std::uint32_t rate = static_cast<std::uint32_t>(audio.rate);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out the tag and the size field itself, 8 bytes, so 36 of the 44 header
    // bytes count.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, 1);
    PutU32(out, rate);
    PutU32(out, rate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (double s : audio.samples) {
        // Full scale 1.0 becomes 32767 and -1.0 becomes -32767, both within 16 bits.
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}
