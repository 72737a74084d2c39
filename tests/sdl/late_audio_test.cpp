/*
 * Checks sound that is asked for before the audio device is open. Voices are created and played on
 * a LateAudio first; Attach then hands what still matters to the device, and the tests ask
 * SDL_mixer itself whether volume, pause and music arrived. Other tests cover a device that cannot
 * be opened and an object destroyed while Open is still at work.
 */
#include "engine/sdl/late_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::sdl::LateAudio;

// A second of 16-bit stereo silence at 44.1 kHz.
void WriteSilence(const fs::path& file) {
  const uint32_t rate = 44100, bytes = rate * 4;
  std::ofstream out(file, std::ios::binary);
  // Numbers go out in the machine's own byte order, which is the one WAV uses on a little-endian
  // machine.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size counts all that follows it: 36 bytes of headers and 176400 of samples.
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16), u16(1), u16(2), u32(rate), u32(rate * 4), u16(4), u16(16);
  out << "data";
  u32(bytes);
  out << std::string(bytes, '\0');
}

// Sounds in a folder of their own, played through SDL's silent audio driver, or through none.
class LateAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(0), 0);
    // The process id keeps test runs going on side by side out of each other's folder.
    sounds_ = fs::temp_directory_path() / ("stickfix_late_audio-" + std::to_string(getpid()));
    fs::create_directories(sounds_);
    WriteSilence(sounds_ / "theme.wav");
    WriteSilence(sounds_ / "click.wav");
  }
  void TearDown() override {
    // Each test's LateAudio is a local and already gone, so SDL can shut down and the files can
    // go.
    SDL_Quit();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    fs::remove_all(sounds_);
  }
  fs::path sounds_;
};

TEST_F(LateAudioTest, WhatWasAskedBeforeTheDeviceIsHandedToItTheThemeStartingAtOnce) {
  // Override priority makes the hint win over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  LateAudio audio(sounds_);
  // Made in this order, so hushed has the highest number and the last check can count on from it.
  const auto click = audio.CreateVoice(), theme = audio.CreateVoice(), hushed = audio.CreateVoice();
  audio.Play(theme, "theme", 1, 1, true);
  audio.SetVolume(theme, 0.5f);
  audio.Play(click, "click", 1, 1, false);
  audio.Play(hushed, "theme", 1, 1, true);
  audio.Stop(hushed);
  EXPECT_TRUE(audio.IsPlaying(theme));
  EXPECT_FALSE(audio.IsPlaying(click)) << "a short sound before the device is not heard";
  EXPECT_FALSE(audio.IsPlaying(hushed));

  audio.Attach();  // no thread was started: opens the device here
  ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the device is open";
  EXPECT_TRUE(audio.IsPlaying(theme));
  // -1 asks without setting; the 0.5 given before the device was there comes out as 64 of 128.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  EXPECT_FALSE(audio.IsPlaying(hushed));
  audio.Play(click, "click", 1, 1, false);
  EXPECT_TRUE(audio.IsPlaying(click)) << "the same voices, now on the device";
  EXPECT_EQ(audio.CreateVoice(), hushed + 1);
}

TEST_F(LateAudioTest, APausedGameStaysPausedWhenTheDeviceComes) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  LateAudio audio(sounds_);
  const auto theme = audio.CreateVoice();
  audio.Play(theme, "theme", 1, 1, true);
  audio.Pause(true);
  audio.Attach();
  EXPECT_EQ(Mix_PausedMusic(), 1);
  audio.Pause(false);
  EXPECT_EQ(Mix_PausedMusic(), 0);
}

TEST_F(LateAudioTest, WithoutADeviceTheGameGoesOnSilently) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  LateAudio audio(sounds_);
  const auto theme = audio.CreateVoice();
  audio.Open();
  // Calls Attach over and over as a game loop would, for at least a second, so that the opening
  // has time to fail.
  for (int i = 0; i < 500; ++i) {
    audio.Attach();
    SDL_Delay(2);
  }
  audio.Play(theme, "theme", 1, 1, true);
  EXPECT_TRUE(audio.IsPlaying(theme));
  audio.Stop(theme);
  EXPECT_FALSE(audio.IsPlaying(theme));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(LateAudioTest, AnOpeningUnderWayIsWaitedForOnTheWayOut) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  {
    // The block ends right after Open, so the destructor may meet an opening still running; it has
    // to wait and then close the device.
    LateAudio audio(sounds_);
    audio.Open();
  }
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "closed again";
}

}  // namespace
