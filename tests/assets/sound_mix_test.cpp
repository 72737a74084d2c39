// The committed sounds as the game plays them: each clip at its entry's volume on a stereo device.
#include <ebur128.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/scene.h"

namespace {

// Samples stay at the file's own rate, so their number divided by rate gives the length in
// seconds.
struct Clip {
  unsigned rate = 0;
  std::vector<double> samples;  // mono, -1 to 1
};

// Builds a little-endian number by taking the last byte first and shifting it up: the bytes 10 27
// (hex) give 0x2710, which is 10000. The cast to unsigned char stops a byte above 0x7F from being
// sign-extended over the others, and at() throws rather than reading past the end of a file cut
// short.
std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes.at(at + i));
  return v;
}

// A 16-bit mono WAV as the generator writes it.
Clip Read(const std::string& clip) {
  std::ifstream file(std::string(STICKFIX_ASSETS) + "/sounds/" + clip + ".wav", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  Clip out;
  // The chunks begin after the 12-byte RIFF header. A 4-byte tag and a 4-byte length come before
  // the data, so the next chunk lies 8 plus that length further on, and chunks with other tags are
  // stepped over.
  for (std::size_t at = 12; at + 8 <= bytes.size(); at += 8 + Little(bytes, at + 4, 4)) {
    const std::string tag = bytes.substr(at, 4);
    if (tag == "fmt ") {
      EXPECT_EQ(Little(bytes, at + 10, 2), 1u) << clip << ": mono";
      EXPECT_EQ(Little(bytes, at + 22, 2), 16u) << clip << ": 16-bit";
      out.rate = Little(bytes, at + 12, 4);
    } else if (tag == "data") {
      // Testing n + 1 keeps an odd last byte from being read as half a sample. The cast to int16
      // brings back the sign: 0x8000 is -32768 and becomes -1.0, while 32767 stays just under 1.
      for (std::size_t n = at + 8; n + 1 < at + 8 + Little(bytes, at + 4, 4); n += 2)
        out.samples.push_back(static_cast<std::int16_t>(Little(bytes, n, 2)) / 32768.0);
    }
  }
  // A file that cannot be opened yields no bytes and skips the loop, so it is reported here.
  EXPECT_GT(out.samples.size(), 0u) << clip;
  return out;
}

struct Played {
  double loudness;  // LUFS, both channels
  double truePeak;  // linear, on each channel
};

// At the entry's volume on both channels; a clip under 0.4 s played back to back for 3 s.
Played AsPlayed(const Clip& clip, double volume) {
  // Both modes must be asked for at the start, or the later queries have nothing to read. The
  // lambda is there because ebur128_destroy takes the address of the pointer, not the pointer
  // itself.
  std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
      ebur128_init(2, clip.rate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK),
      [](ebur128_state* state) { ebur128_destroy(&state); });
  std::vector<double> stereo;
  // Every mono sample goes in twice, as the left and right of one interleaved frame.
  for (double s : clip.samples) stereo.insert(stereo.end(), 2, s * volume);
  const std::size_t frames = clip.samples.size();
  // Integrated loudness is measured over blocks of 400 ms, so a shorter clip would not fill even
  // one. At 44100 Hz a clip of 13230 frames (0.3 s) is added ten times to reach 132300; the last
  // pass is cut short when the length does not divide evenly.
  std::size_t left = frames < 0.4 * clip.rate ? 3 * clip.rate : frames;
  for (; left > 0; left -= std::min(left, frames)) ebur128_add_frames_double(meter.get(), stereo.data(), std::min(left, frames));
  Played played{};
  ebur128_loudness_global(meter.get(), &played.loudness);
  // Channel 0 stands for both, as they carry the same samples.
  ebur128_true_peak(meter.get(), 0, &played.truePeak);
  return played;
}

// For amplitudes, not energies: a gain of 0.5 is about -6 dB.
double Decibels(double gain) { return 20 * std::log10(gain); }

// The share of a clip's energy between two frequencies, by its spectrum.
double EnergyShare(const Clip& clip, double lowHz, double highHz) {
  // The radix-2 transform below needs a power of two, so the clip is padded with zeros up to the
  // next one.
  std::size_t size = 1;
  while (size < clip.samples.size()) size *= 2;
  std::vector<std::complex<double>> x(size);
  std::copy(clip.samples.begin(), clip.samples.end(), x.begin());
  // Puts the samples in bit-reversed order, with j counting as i does but from the top bit down:
  // for size 8, 1 trades places with 4 and 3 with 6. Without i < j each pair would be swapped
  // twice and end up where it began.
  for (std::size_t i = 1, j = 0; i < size; ++i) {
    std::size_t bit = size >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  // Joins neighbouring transforms of half the length in place, doubling the length until one
  // covers the whole clip.
  for (std::size_t length = 2; length <= size; length *= 2) {
    const std::complex<double> turn = std::polar(1.0, -2 * M_PI / length);
    for (std::size_t start = 0; start < size; start += length) {
      std::complex<double> w = 1;
      for (std::size_t k = 0; k < length / 2; ++k, w *= turn) {
        const std::complex<double> a = x[start + k], b = x[start + k + length / 2] * w;
        x[start + k] = a + b;
        x[start + k + length / 2] = a - b;
      }
    }
  }
  double inBand = 0, total = 0;
  // Bin 0 is the constant offset, and the upper half of a real signal's spectrum mirrors the
  // lower, so both are left out. Bin k lies at k * rate / size Hz: at 44100 Hz and size 65536, bin
  // 1000 is about 673 Hz.
  for (std::size_t k = 1; k < size / 2; ++k) {
    const double hz = static_cast<double>(k) * clip.rate / size, energy = std::norm(x[k]);
    total += energy;
    if (hz >= lowHz && hz <= highHz) inBand += energy;
  }
  return inBand / total;
}

// Measures the whole sound list again before each test. played[i] belongs to sounds[i], so one
// index serves both.
struct Mix : testing::Test {
  const std::vector<Sound> sounds = app::SoundList();
  std::vector<Played> played;
  Played theme{};
  void SetUp() override {
    for (const Sound& sound : sounds) {
      played.push_back(AsPlayed(Read(sound.clip), sound.volume));
      std::printf("%-8s %6.2f LUFS  true peak %6.2f dBTP as played\n", sound.name.c_str(), played.back().loudness,
                  Decibels(played.back().truePeak));
      if (sound.name == AudioManager::MUSIC) theme = played.back();
    }
    // The peak is still 0 if no entry bore the music's name. A fatal failure in SetUp keeps the
    // test body from running against an empty theme.
    ASSERT_NE(theme.truePeak, 0) << "the list has the theme";
  }
};

TEST_F(Mix, TheThemeSitsAtMinus23AndEveryEffect3To6LuOverItAndWithin3LuOfTheOthers) {
  EXPECT_NEAR(theme.loudness, -23, 2);
  // Both start beyond the expected range, so the first effect replaces them. With the theme at -23
  // LUFS, effects must lie between -20 and -17.
  double quietest = 0, loudest = -100;
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    if (sounds[i].loop) continue;
    const double over = played[i].loudness - theme.loudness;
    EXPECT_GE(over, 3) << sounds[i].name;
    EXPECT_LE(over, 6) << sounds[i].name;
    quietest = std::min(quietest, played[i].loudness);
    loudest = std::max(loudest, played[i].loudness);
  }
  EXPECT_LE(loudest - quietest, 3);
}

// The worst alignment puts every peak on one instant with one sign: nothing can sum higher.
TEST_F(Mix, TheThemeWithAnyTwoEffectsAtTheirPeaksStaysUnderMinus1Dbfs) {
  for (std::size_t a = 0; a < sounds.size(); ++a)
    for (std::size_t b = a + 1; b < sounds.size(); ++b) {
      if (sounds[a].loop || sounds[b].loop) continue;
      // Peaks add as linear gains, so the change to decibels comes after the sum. The limit of -1
      // dB is about 0.891 of full scale.
      const double sum = theme.truePeak + played[a].truePeak + played[b].truePeak;
      EXPECT_LE(Decibels(sum), -1) << sounds[a].name << " + " << sounds[b].name;
    }
}

TEST(Sounds, EveryEffectHasHalfItsEnergyBetween400HzAnd4kHzAndSilenceAtBothEnds) {
  for (const Sound& sound : app::SoundList()) {
    if (sound.loop) continue;
    const Clip clip = Read(sound.clip);
    const double share = EnergyShare(clip, 400, 4000);
    std::printf("%-8s %3.0f %% of its energy between 400 Hz and 4 kHz\n", sound.name.c_str(), 100 * share);
    EXPECT_GE(share, 0.5) << sound.name;
    // A clip that began or ended away from zero would step out of or into silence, which is heard
    // as a click.
    EXPECT_EQ(clip.samples.front(), 0) << sound.name;
    EXPECT_EQ(clip.samples.back(), 0) << sound.name;
  }
}

TEST(Sounds, TheThemeRunsTwoMinutesAndStepsNoHigherAtItsSeamThanAroundIt) {
  const Clip theme = Read("theme");
  EXPECT_GE(theme.samples.size(), 120u * theme.rate);
  const std::vector<double>& s = theme.samples;
  const std::size_t size = s.size(), around = theme.rate / 200;  // 5 ms either side
  // The largest step between neighbouring samples just inside either end sets the limit for the
  // step from the last sample to the first. The theme need not touch zero there, as the effects
  // must, because it runs on into itself.
  double largest = 0;
  for (std::size_t n = 1; n < around; ++n)
    largest = std::max({largest, std::abs(s[n] - s[n - 1]), std::abs(s[size - n] - s[size - n - 1])});
  EXPECT_LE(std::abs(s.front() - s.back()), largest) << "a click where the loop wraps round";
}

}  // namespace
