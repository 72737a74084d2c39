#include "engine/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::sdl::MixerAudio;

// A second of mono 16-bit sound at 44.1 kHz: rising from silence over 10 ms, then held at half scale, so any
// cut in it shows as one large step.
void WriteSwell(const fs::path& file) {
  const uint32_t rate = 44100, frames = rate;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + frames * 2);
  out << "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(frames * 2);
  for (uint32_t n = 0; n < frames; ++n) u16(static_cast<uint16_t>(std::lround(16384.0 * std::min(1.0, n / 441.0))));
}

// What the device is sent, its first channel, as SDL's silent driver runs the mixer in real time.
struct Heard {
  std::mutex lock;
  std::vector<int> samples;
  int channels = 2;
  static void Take(void* self, Uint8* stream, int bytes) {
    auto& heard = *static_cast<Heard*>(self);
    const std::lock_guard<std::mutex> hold(heard.lock);
    const auto* s = reinterpret_cast<const Sint16*>(stream);
    for (int i = 0; i < bytes / 2; i += heard.channels) heard.samples.push_back(s[i]);
  }
  size_t Count() {
    const std::lock_guard<std::mutex> hold(lock);
    return samples.size();
  }
  // Waits until that many more samples have been heard, for at most a few seconds.
  void Await(size_t more) {
    const size_t until = Count() + more;
    for (int i = 0; i < 500 && Count() < until; ++i) SDL_Delay(10);
  }
};

TEST(MixerAudio, ASoundStartedAgainFadesOutWhileItStartsAfreshAndNeverStepsSharply) {
  ASSERT_EQ(SDL_Init(0), 0);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const fs::path sounds = fs::temp_directory_path() / ("stickfix_mixer_audio-" + std::to_string(getpid()));
  fs::create_directories(sounds);
  WriteSwell(sounds / "swell.wav");
  {
    const std::unique_ptr<MixerAudio> audio = MixerAudio::Open(sounds);
    ASSERT_TRUE(audio);
    Heard heard;
    Mix_QuerySpec(nullptr, nullptr, &heard.channels);
    Mix_SetPostMix(Heard::Take, &heard);
    const auto voice = audio->CreateVoice();
    audio->Play(voice, "swell", 1, 1, false);
    heard.Await(8820);
    const size_t replay = heard.Count();
    audio->Play(voice, "swell", 1, 1, false);
    EXPECT_TRUE(audio->IsPlaying(voice));
    heard.Await(8820);
    Mix_SetPostMix(nullptr, nullptr);

    ASSERT_GT(heard.samples.size(), replay + 4410);
    int step = 0, lowest = 32767;
    for (size_t n = 1; n < heard.samples.size(); ++n) step = std::max(step, std::abs(heard.samples[n] - heard.samples[n - 1]));
    for (size_t n = replay; n < heard.samples.size(); ++n) lowest = std::min(lowest, heard.samples[n]);
    EXPECT_NEAR(*std::max_element(heard.samples.begin(), heard.samples.end()), 16384, 64) << "held at half scale";
    EXPECT_LT(lowest, 16384 * 3 / 4) << "the replay started the sound again";
    EXPECT_LT(step, 1000) << "the old sound was cut, not faded";
  }
  SDL_Quit();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  fs::remove_all(sounds);
}

}  // namespace
