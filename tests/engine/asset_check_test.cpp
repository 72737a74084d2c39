/*
 * Builds small WAV, Ogg and PNG files in memory and checks the verdicts of SoundFault, EffectFault
 * and PictureFault: an empty string for a file that may be used, otherwise the exact words of the
 * fault. The WAV helpers nest: Little writes numbers, Chunk wraps a body, FormatChunk and Samples
 * make the two chunks a sound needs, and Wav puts the RIFF header in front. Ogg makes a lone first
 * page, VorbisStream a whole stream whose length can be chosen. Most cases spoil one thing in an
 * otherwise good file, so the fault named is the one meant.
 */
#include "engine/asset_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using engine::PictureFault;
using engine::EffectFault;
using engine::SoundFault;

// The lowest size bytes of value, least significant first: Little(44100, 4) gives 44 AC 00 00 in
// hex. Higher bytes are dropped, and size may be at most 4, since a shift by 32 bits is undefined.
std::string Little(std::uint32_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
  return bytes;
}

// The cases fill this by position, so the order of the fields must not change: {3, 2, 48000, 32}
// is float samples, 2 channels, 48000 Hz, 32 bits. Fields left out keep the defaults of a good
// 16-bit mono file.
struct Format {
  std::uint32_t tag = 1, channels = 1, rate = 44100, bits = 16;
  std::uint32_t blockAlign = 0;  // 0: channels * bits / 8
  std::uint32_t extensibleTag = 0;  // with WAVE_FORMAT_EXTENSIBLE: the samples' own tag
};

// Padded to an even length, as RIFF wants.
std::string Chunk(const std::string& id, const std::string& body) {
  // The size field gives the length without the padding: "abc" is declared as 3 bytes but takes up
  // 4.
  return id + Little(body.size(), 4) + body + std::string(body.size() % 2, '\0');
}

std::string FormatChunk(const Format& f) {
  // Whole-number division: one channel of 12 bits would give 1 byte, and 0 bits would give 0. The
  // cases with those sizes therefore pass a frame size of 2 themselves.
  const std::uint32_t align = f.blockAlign ? f.blockAlign : f.channels * f.bits / 8;
  std::string body = Little(f.tag, 2) + Little(f.channels, 2) + Little(f.rate, 4) + Little(f.rate * align, 4) +
                     Little(align, 2) + Little(f.bits, 2);
  // The extensible form adds a length of 22 and then that many bytes: 2 for the valid bits, 4 for
  // the speaker mask and 16 for the sub-format, whose first 2 bytes are the samples' own tag.
  if (f.tag == 0xFFFE) body += Little(22, 2) + Little(f.bits, 2) + Little(0, 4) + Little(f.extensibleTag, 2) + std::string(14, '\0');
  return Chunk("fmt ", body);
}

// RIFF's size leaves out its own 8 bytes of name and size but counts the 4 of "WAVE".
std::string Wav(const std::string& chunks) { return "RIFF" + Little(4 + chunks.size(), 4) + "WAVE" + chunks; }

std::string Samples(std::size_t bytes = 64) { return Chunk("data", std::string(bytes, '\0')); }

// An Ogg page holding one packet, Vorbis's identification header unless `codec` says otherwise.
std::string Ogg(std::uint32_t channels, std::uint32_t rate, const std::string& codec = "\x01vorbis") {
  // 7 + 4 + 1 + 4 + 14 = 30 bytes with the Vorbis name.
  const std::string packet = codec + Little(0, 4) + Little(channels, 1) + Little(rate, 4) + std::string(14, '\0');
  // The page header takes 27 bytes and its one lacing value 1, so the packet starts at byte 28. A
  // file cut to 40 bytes keeps 12 of the packet: name, version and channels, but no rate.
  return "OggS" + std::string(22, '\0') + Little(1, 1) + Little(packet.size(), 1) + packet;
}

TEST(SoundFault, OnlyASoundCardsShapeOfPlainOrFloatSamplesIsHandedToTheMixer) {
  struct Case {
    const char* name;
    std::string file;
    std::string fault;  // empty: played
  };
  // Put together by hand because Chunk always writes the true size: this one declares 2^30 bytes
  // and holds 64.
  const std::string cutShort = Wav(FormatChunk({}) + "data" + Little(1u << 30, 4) + std::string(64, '\0'));
  // With two format chunks the good one comes first, so a check that stopped there would miss the
  // second. The oversized LIST chunk ends the walk through the file before any samples turn up,
  // hence "it holds no samples".
  const Case cases[] = {
      {"16-bit mono at 44100 Hz, as shipped", Wav(FormatChunk({}) + Samples()), ""},
      {"stereo floats at 48000 Hz", Wav(FormatChunk({3, 2, 48000, 32}) + Samples()), ""},
      {"a list chunk before the format", Wav(Chunk("LIST", "abc") + FormatChunk({}) + Samples()), ""},
      {"extensible, plain samples", Wav(FormatChunk({0xFFFE, 2, 44100, 16, 0, 1}) + Samples()), ""},
      {"0 channels", Wav(FormatChunk({1, 0}) + Samples()), "it declares 0 channels"},
      {"9 channels", Wav(FormatChunk({1, 9}) + Samples()), "it declares 9 channels"},
      {"1 Hz", Wav(FormatChunk({1, 1, 1}) + Samples()), "it declares 1 Hz"},
      {"7999 Hz", Wav(FormatChunk({1, 1, 7999}) + Samples()), "it declares 7999 Hz"},
      {"192001 Hz", Wav(FormatChunk({1, 1, 192001}) + Samples()), "it declares 192001 Hz"},
      {"12-bit samples", Wav(FormatChunk({1, 1, 44100, 12, 2}) + Samples()), "it declares 12-bit samples"},
      {"0-bit samples", Wav(FormatChunk({1, 1, 44100, 0, 2}) + Samples()), "it declares 0-bit samples"},
      {"a frame size that does not fit", Wav(FormatChunk({1, 2, 44100, 16, 2}) + Samples()),
       "its frame size does not match its channels and sample size"},
      {"compressed samples", Wav(FormatChunk({2}) + Samples()), "it holds neither plain nor floating-point samples"},
      {"extensible, compressed", Wav(FormatChunk({0xFFFE, 1, 44100, 16, 0, 2}) + Samples()),
       "it holds neither plain nor floating-point samples"},
      {"a format chunk cut short", Wav(Chunk("fmt ", std::string(10, '\1')) + Samples()), "its format chunk is cut short"},
      {"two format chunks", Wav(FormatChunk({}) + FormatChunk({1, 0}) + Samples()), "it has two format chunks"},
      {"samples before their format", Wav(Samples() + FormatChunk({})), "its samples come before their format"},
      {"no format", Wav(Chunk("LIST", "abcd")), "it has no format chunk"},
      {"no samples", Wav(FormatChunk({})), "it holds no samples"},
      {"more samples declared than held", cutShort, "it declares more samples than it holds"},
      {"a chunk running past the end", Wav(FormatChunk({}) + "LIST" + Little(1u << 31, 4)), "it holds no samples"},
      {"Ogg Vorbis, stereo at 44100 Hz, as the page ships", Ogg(2, 44100), ""},
      {"Ogg Vorbis, 0 channels", Ogg(0, 44100), "it declares 0 channels"},
      {"Ogg Vorbis, 1 Hz", Ogg(1, 1), "it declares 1 Hz"},
      {"Ogg, another codec", Ogg(2, 48000, "OpusHead"), "not an Ogg Vorbis file"},
      {"Ogg, cut short", Ogg(2, 44100).substr(0, 40), "not an Ogg Vorbis file"},
      {"not RIFF", "RIFX" + Wav(FormatChunk({}) + Samples()).substr(4), "not a WAV file"},
      {"empty", "", "not a WAV file"},
  };
  for (const Case& c : cases) EXPECT_EQ(SoundFault(c.file), c.fault) << c.name;
}

// Vorbis's identification header with block sizes of 256 and 2048 samples, the comment and setup headers on
// a page of their own, and then `packets` audio packets of `bytes` each, laced over as many pages as they need.
std::string VorbisStream(std::size_t packets, std::size_t bytes = 1) {
  // In 0xB8 the low half, 8, and the high half, 11, are powers of two: blocks of 256 and 2048
  // samples. The final 1 is the framing bit that closes the header.
  const std::string id = "\x01vorbis" + Little(0, 4) + Little(1, 1) + Little(44100, 4) + std::string(12, '\0') +
                         Little(0xB8, 1) + Little(1, 1);
  // lacing holds one byte for each segment, and its count must fit in a byte, so a page takes at
  // most 255 of them. The body is zeros, since only packet sizes matter here.
  auto page = [](const std::string& lacing, std::size_t body) {
    return "OggS" + std::string(22, '\0') + Little(lacing.size(), 1) + lacing + std::string(body, '\0');
  };
  // page can only write zeros, so it is given an empty body and the real header is added straight
  // after it.
  std::string stream = page(Little(id.size(), 1), 0);
  stream.replace(stream.size(), 0, id);
  stream += page(Little(1, 1) + Little(1, 1), 2);
  std::string lacing;
  std::size_t body = 0;
  for (std::size_t p = 0; p < packets; ++p) {
    // A packet is cut into segments of 255 bytes and ends with the first shorter one: 600 becomes
    // 255, 255, 90. A packet of exactly 255 needs a closing 0, which is why the loop stops on less
    // than 255 and not on nothing left.
    for (std::size_t left = bytes; ; left -= 255) {
      // A full page is written out even in the middle of a packet, whose remaining segments then
      // open the next page.
      if (lacing.size() == 255) stream += page(lacing, body), lacing.clear(), body = 0;
      lacing += Little(std::min<std::size_t>(left, 255), 1);
      body += std::min<std::size_t>(left, 255);
      if (left < 255) break;
    }
  }
  return stream + page(lacing, body);
}

// An effect is decoded whole, so however small its file, it may last no more than 10 s.
TEST(EffectFault, AnEffectLastsAtMostTenSeconds) {
  // One channel of 8 bits is a byte a sample, so seconds are bytes / rate: 80000 / 8000 is exactly
  // 10 s and passes, while 16 MiB is 2097.15 s and is reported rounded up as 2098.
  const auto wav = [](std::uint32_t rate, std::size_t bytes) {
    return Wav(FormatChunk({1, 1, rate, 8}) + Samples(bytes));
  };
  // The 300 packets of 600 bytes take 900 segments. Counted as packets they last 300 * 1024 /
  // 44100 = 6.97 s; counted as segments they would come to 20.9 s and be refused.
  const std::pair<std::string, std::string> cases[] = {
      {wav(8000, 80000), ""},
      {wav(8000, 88000), "it may last up to 11 s, longer than an effect's 10 s"},
      {wav(8000, 16u << 20), "it may last up to 2098 s, longer than an effect's 10 s"},
      // 1024 samples a packet at most: 430 packets are 9.98 s at 44100 Hz, 431 just over 10 s.
      {VorbisStream(430), ""},
      {VorbisStream(431), "it may last up to 11 s, longer than an effect's 10 s"},
      {VorbisStream(300, 600), ""},  // packets laced over several pages count once each
      {VorbisStream(155000), "it may last up to 3600 s, longer than an effect's 10 s"},  // an hour of silence
      {Wav(FormatChunk({1, 0}) + Samples()), "it declares 0 channels"},
  };
  for (const auto& [file, fault] : cases) EXPECT_EQ(EffectFault(file), fault) << file.size() << " bytes";
  EXPECT_EQ(SoundFault(wav(8000, 88000)), "") << "music streams, however long";
}

std::string Png(std::uint32_t width, std::uint32_t height) {
  // PNG stores its numbers with the most significant byte first, the reverse of Little.
  auto big = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16 & 0xff), static_cast<char>(v >> 8 & 0xff),
                       static_cast<char>(v & 0xff)};
  };
  // The header chunk's 13 bytes are width, height, bit depth, colour type and three zeros; four
  // more zeros fill the checksum's place. Cutting the file to 20 bytes leaves the width but no
  // height.
  return std::string("\x89PNG\r\n\x1a\n", 8) + big(13) + "IHDR" + big(width) + big(height) + "\x08\x06" +
         std::string(3, '\0') + std::string(4, '\0');
}

TEST(PictureFault, APictureMayDeclareNoMoreThan4096PixelsASide) {
  // Each side is checked by itself, so 4097x1 fails despite its few pixels. 0xFFFFFFFF has to be
  // read as unsigned: as a signed number it would be -1 and slip under the limit. A side of 0 gets
  // the same message as one too large.
  const std::pair<std::string, std::string> cases[] = {
      {Png(512, 1024), ""},
      {Png(4096, 4096), ""},
      {Png(16384, 16384), "it declares 16384x16384 pixels, beyond 4096x4096"},
      {Png(4097, 1), "it declares 4097x1 pixels, beyond 4096x4096"},
      {Png(1, 0xFFFFFFFF), "it declares 1x4294967295 pixels, beyond 4096x4096"},
      {Png(0, 10), "it declares 0x10 pixels, beyond 4096x4096"},
      {Png(10, 10).substr(0, 20), "not a PNG file"},
      {"GIF89a" + Png(10, 10).substr(6), "not a PNG file"},
  };
  for (const auto& [file, fault] : cases) EXPECT_EQ(PictureFault(file), fault) << fault;
}

}  // namespace
