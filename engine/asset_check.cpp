/*
 * Judges PNG, WAV and Ogg Vorbis files from their raw bytes, without decoding them. Each check
 * returns the first fault as the end of a sentence, or an empty string when there is none.
 * EffectFault runs SoundFault first and only then estimates the length, because WavSeconds and
 * VorbisSeconds read and divide by fields without checking them again. Offsets come from the file
 * itself, so the checks compare them with the size of the bytes before reading there.
 */
#include "engine/asset_check.h"

#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Reads the big-endian numbers of a PNG. The caller makes sure that four bytes exist at `at`; the
// cast keeps a byte above 127 from turning negative and spoiling the higher bits.
std::uint32_t Big32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Reads the little-endian numbers of WAV and Ogg from the last byte down, for a size of up to 4.
// The bytes 44 AC 00 00 in hexadecimal give 0xAC44, which is 44100.
std::uint32_t Little(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

constexpr std::uint32_t PCM = 1, FLOAT = 3, EXTENSIBLE = 0xFFFE;

std::string ShapeFault(std::uint32_t channels, std::uint32_t rate) {
  if (channels < 1 || channels > MAX_CHANNELS) return "it declares " + std::to_string(channels) + " channels";
  if (rate < MIN_SAMPLE_RATE || rate > MAX_SAMPLE_RATE) return "it declares " + std::to_string(rate) + " Hz";
  return {};
}

std::string FormatFault(std::string_view fmt) {
  if (fmt.size() < 16) return "its format chunk is cut short";
  std::uint32_t format = Little(fmt, 0, 2);
  const std::uint32_t channels = Little(fmt, 2, 2), rate = Little(fmt, 4, 4), blockAlign = Little(fmt, 12, 2),
                      bits = Little(fmt, 14, 2);
  // An extensible format keeps its real tag at byte 24. A chunk too short to hold it keeps the tag
  // 0xFFFE and is refused by the next line.
  if (format == EXTENSIBLE && fmt.size() >= 26) format = Little(fmt, 24, 2);
  if (format != PCM && format != FLOAT) return "it holds neither plain nor floating-point samples";
  if (std::string fault = ShapeFault(channels, rate); !fault.empty()) return fault;
  const bool sizeKnown = format == PCM ? bits == 8 || bits == 16 || bits == 24 || bits == 32 : bits == 32 || bits == 64;
  if (!sizeKnown) return "it declares " + std::to_string(bits) + "-bit samples";
  // Stereo at 16 bits needs 2 * 16 / 8 = 4 bytes a frame. As channels and bits are above zero
  // here, a frame size that passes is too, and WavSeconds can divide by it.
  if (blockAlign != channels * bits / 8) return "its frame size does not match its channels and sample size";
  return {};
}

// The stream's first packet, on its first page, is Vorbis's identification header.
std::string VorbisFault(std::string_view bytes) {
  constexpr std::size_t PAGE_HEADER = 27;
  if (bytes.size() < PAGE_HEADER) return "not an Ogg Vorbis file";
  // Byte 26 counts the lacing values that lie between the page header and the packet. With one of
  // them the packet starts at 28, its channel count is at 39 and its rate at 40 to 43.
  const std::size_t packet = PAGE_HEADER + static_cast<unsigned char>(bytes[26]);
  if (bytes.size() < packet + 16 || bytes.substr(packet, 7) != "\x01vorbis") return "not an Ogg Vorbis file";
  return ShapeFault(static_cast<unsigned char>(bytes[packet + 11]), Little(bytes, packet + 12, 4));
}

// The longest a WAV the checks passed can play: its samples' bytes over its frame size and rate.
double WavSeconds(std::string_view bytes) {
  std::uint32_t rate = 0, frameBytes = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = Little(bytes, at + 4, 4), body = at + 8;
    if (id == "fmt ") rate = Little(bytes, body + 4, 4), frameBytes = Little(bytes, body + 12, 2);
    // SoundFault has made sure that the format came first, so both divisors are set. 882000 bytes
    // at 4 a frame and 44100 Hz last 5 seconds.
    if (id == "data") return static_cast<double>(size) / frameBytes / rate;
    at = body + size + (size & 1);
  }
  return 0;
}

// The longest an Ogg Vorbis stream the checks passed can play. A packet decodes to at most half the
// larger block size, so every packet after the three headers is counted at that, lacing value by lacing
// value across the pages; the pages' own positions could claim anything.
double VorbisSeconds(std::string_view bytes) {
  constexpr std::size_t PAGE_HEADER = 27, HEADERS = 3, BLOCK_SIZES = 28;
  const std::size_t id = PAGE_HEADER + static_cast<unsigned char>(bytes[26]);
  // The high four bits are the larger block size as a power of two. A missing byte or a power
  // outside 6 to 13 is counted as 13, the longest case, so the estimate does not come out too
  // short.
  const int largest = static_cast<unsigned char>(bytes.size() > id + BLOCK_SIZES ? bytes[id + BLOCK_SIZES] : 0) >> 4;
  const double samplesPerPacket = (1u << (largest >= 6 && largest <= 13 ? largest : 13)) / 2.0;
  std::size_t packets = 0;
  bool open = false;  // a packet runs on past the last lacing value read
  for (std::size_t at = 0; at + PAGE_HEADER <= bytes.size() && bytes.substr(at, 4) == "OggS";) {
    const std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
    std::size_t body = 0;
    for (std::size_t s = 0; s < segments && at + PAGE_HEADER + s < bytes.size(); ++s) {
      const auto lacing = static_cast<unsigned char>(bytes[at + PAGE_HEADER + s]);
      body += lacing;
      // A lacing value of 255 means that the packet goes on, possibly on the next page, and a
      // smaller one ends it: a packet of 600 bytes is laced 255, 255, 90.
      open = lacing == 255;
      if (!open) ++packets;
    }
    at += PAGE_HEADER + segments + body;
  }
  if (open) ++packets;
  // With blocks of 2048 at 44100 Hz, 433 packets give 430 * 1024 / 44100, about 9.98 seconds,
  // which EffectFault accepts; one packet more goes over 10.
  return packets > HEADERS ? static_cast<double>(packets - HEADERS) * samplesPerPacket / Little(bytes, id + 12, 4) : 0;
}

}  // namespace

std::string PictureFault(std::string_view bytes) {
  constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
  if (bytes.size() < 24 || bytes.substr(0, 8) != SIGNATURE || bytes.substr(12, 4) != "IHDR") return "not a PNG file";
  const std::uint32_t width = Big32(bytes, 16), height = Big32(bytes, 20);
  if (width == 0 || height == 0 || width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE)
    return "it declares " + std::to_string(width) + "x" + std::to_string(height) + " pixels, beyond " +
           std::to_string(MAX_PICTURE_SIDE) + "x" + std::to_string(MAX_PICTURE_SIDE);
  return {};
}

std::string SoundFault(std::string_view bytes) {
  if (bytes.substr(0, 4) == "OggS") return VorbisFault(bytes);
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return "not a WAV file";
  bool hasFormat = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = Little(bytes, at + 4, 4), body = at + 8;
    if (id == "fmt ") {
      if (hasFormat) return "it has two format chunks";
      if (std::string fault = FormatFault(bytes.substr(body, size)); !fault.empty()) return fault;
      hasFormat = true;
    } else if (id == "data") {
      if (!hasFormat) return "its samples come before their format";
      // A decoder sets aside what the chunk declares before reading it.
      return size > bytes.size() - body ? "it declares more samples than it holds" : "";
    }
    // Comparing with what is left after body avoids a sum that could pass the end. A chunk that
    // overruns ends the walk, and the last line then says what was not found.
    if (size > bytes.size() - body) break;
    // Chunks start at even offsets, so one of odd size is followed by a padding byte that its size
    // leaves out.
    at = body + size + (size & 1);
  }
  return hasFormat ? "it holds no samples" : "it has no format chunk";
}

std::string EffectFault(std::string_view bytes) {
  if (std::string fault = SoundFault(bytes); !fault.empty()) return fault;
  const double seconds = bytes.substr(0, 4) == "OggS" ? VorbisSeconds(bytes) : WavSeconds(bytes);
  if (seconds <= MAX_EFFECT_SECONDS) return {};
  return "it may last up to " + std::to_string(static_cast<long long>(std::ceil(seconds))) +
         " s, longer than an effect's " + std::to_string(static_cast<int>(MAX_EFFECT_SECONDS)) + " s";
}

}  // namespace engine
