/*
 * Four sounds are registered with an AudioManager that plays into a fake speaker, and the tests
 * read back each voice's clip, volume and count of starts. The SaveVariables on the same object
 * holds the music and sound switches: music changes the theme's volume, while sound decides
 * whether an effect starts. Start fills the store, then prepares the save and then the audio,
 * because the theme begins during the audio's Prepare at a volume that follows the saved switch.
 */
#include "services/audio_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save_variables.h"
#include "tests/support/test_scene.h"

namespace {

// The values are positions in the list Start assigns to audio.sounds, so the two must keep the
// same order.
enum Voice { CLICK, COINS, THEME, SUCCESS };

struct AudioManagerTest : testing::Test {
  TestScene t;
  engine::GameObject& services = t.scene.world().AddChild("Services");
  SaveVariables& save = services.AddComponent<SaveVariables>();
  AudioManager& audio = services.AddComponent<AudioManager>();

  void Start(const std::string& stored) {
    t.store.SetString("Tolvermane", stored);
    audio.sounds = {
        {"Click", "click", 0.8f, 1, false},
        {"Coins", "coins", 0.7f, 1, false},
        {"Theme", "theme", 0.45f, 1, true},
        {"Success", "success", 0.9f, 1.2f, false},
    };
    save.Prepare();
    audio.Prepare();
  }
  // The lookup goes through the sound's own source, so it does not assume that voices are numbered
  // like sounds. Before Prepare has created the voices, at() throws.
  const engine::NullAudio::VoiceState& voice(Voice v) const { return t.audio.voices.at(audio.sounds.at(v).source); }
  std::vector<int> Starts() const {
    std::vector<int> starts;
    for (const auto& v : t.audio.voices) starts.push_back(v.starts);
    return starts;
  }
};

TEST_F(AudioManagerTest, PrepareGivesEachSoundItsOwnPlayerAndStartsTheTheme) {
  Start("");
  EXPECT_EQ(AudioManager::instance, &audio);
  ASSERT_EQ(t.audio.voices.size(), 4u);
  EXPECT_EQ(voice(THEME).clip, "theme");
  EXPECT_TRUE(voice(THEME).playing);
  EXPECT_TRUE(voice(THEME).loop);
  EXPECT_FLOAT_EQ(voice(THEME).volume, 0.45f);
  EXPECT_EQ(Starts(), (std::vector<int>{0, 0, 1, 0}));
}

TEST_F(AudioManagerTest, TheMusicSwitchMovesOnlyTheVolumeAndNeverRestartsTheTheme) {
  Start(R"({"musicOn":false})");
  EXPECT_TRUE(voice(THEME).playing);
  EXPECT_FLOAT_EQ(voice(THEME).volume, 0);

  // Each SetMusic flips the switch. From the saved off state the volume goes 0.45, 0, 0.45, while
  // the count of starts stays at the one from Prepare.
  save.SetMusic();
  EXPECT_FLOAT_EQ(voice(THEME).volume, 0.45f);
  save.SetMusic();
  EXPECT_FLOAT_EQ(voice(THEME).volume, 0);
  EXPECT_TRUE(voice(THEME).playing);
  save.SetMusic();
  EXPECT_FLOAT_EQ(voice(THEME).volume, 0.45f);
  EXPECT_EQ(voice(THEME).starts, 1);
}

// Every volume a voice is given, in order, from its start on.
struct VolumeLog : engine::NullAudio {
  std::vector<std::vector<float>> heard;
  void Play(Voice v, const std::string& clip, float volume, float pitch, bool loop) override {
    // Voices can be added after the last call, so the log grows to match. Resizing keeps what was
    // already heard.
    heard.resize(voices.size());
    heard.at(v).push_back(volume);
    NullAudio::Play(v, clip, volume, pitch, loop);
  }
  void SetVolume(Voice v, float volume) override {
    heard.resize(voices.size());
    heard.at(v).push_back(volume);
    NullAudio::SetVolume(v, volume);
  }
};

TEST(AudioManagerStart, TheThemeIsNeverAudibleWithTheMusicOff) {
  for (bool musicOn : {false, true}) {
    TestScene t;
    VolumeLog speaker;
    // A second scene is needed so that the sound goes to speaker. It shares the store and the
    // other services of t.
    engine::Scene scene{{speaker, t.store, t.clock, t.random, t.platform, t.resources}};
    engine::GameObject& services = scene.world().AddChild("Services");
    SaveVariables& save = services.AddComponent<SaveVariables>();
    AudioManager& audio = services.AddComponent<AudioManager>();
    audio.sounds = {{"Theme", "theme", 0.45f, 1, true}};
    t.store.SetString("Tolvermane", musicOn ? R"({"musicOn":true})" : R"({"musicOn":false})");
    save.Prepare();
    audio.Prepare();
    // The whole list is compared, so the right volume must be the first and only one given.
    // Starting at 0.45 and then turning down to 0 would log {0.45, 0} and fail, though it ends
    // silent.
    EXPECT_EQ(speaker.heard.at(0), std::vector<float>{musicOn ? 0.45f : 0.0f}) << musicOn;
  }
}

TEST_F(AudioManagerTest, TheSoundSwitchDecidesWhetherEffectsStart) {
  Start("");
  audio.Play("Success");
  EXPECT_EQ(voice(SUCCESS).starts, 1);
  EXPECT_FLOAT_EQ(voice(SUCCESS).volume, 0.9f);
  EXPECT_FALSE(voice(SUCCESS).loop);

  save.SetSound();
  audio.Play("Click");
  EXPECT_EQ(voice(CLICK).starts, 0);
  EXPECT_TRUE(voice(SUCCESS).playing) << "turning sound off stops nothing already playing";

  save.SetSound();
  audio.Play("Click");
  EXPECT_EQ(voice(CLICK).starts, 1);
  EXPECT_EQ(voice(THEME).starts, 1);
}

TEST_F(AudioManagerTest, PlayingASoundAgainRestartsItsOnePlayer) {
  Start("");
  audio.Play("Coins");
  audio.Play("Coins");
  EXPECT_EQ(t.audio.voices.size(), 4u);
  // Both plays of "Coins" count on the same voice, giving 2. The 1 is the theme's start in
  // Prepare.
  EXPECT_EQ(Starts(), (std::vector<int>{0, 2, 1, 0}));
}

TEST_F(AudioManagerTest, AnUnknownOrWrongCaseNamePlaysNothing) {
  Start("");
  // Names match exactly: a different case, a trailing space or an empty name finds no sound.
  for (const char* name : {"click", "CLICK", "Click ", "Boom", ""}) {
    audio.Play(name);
    audio.PlayMusic(name);
  }
  // "theme" is the clip's name, while the sound is called "Theme", so this starts nothing either.
  audio.PlayMusic("theme");
  EXPECT_EQ(Starts(), (std::vector<int>{0, 0, 1, 0}));
}

TEST_F(AudioManagerTest, TheFirstOfTwoEntriesWithOneNameIsTheOnePlayed) {
  // Neither entry is called "Theme", so the two music calls further down also run with no theme to
  // act on.
  audio.sounds = {{"Click", "click", 0.8f, 1, false}, {"Click", "other", 0.8f, 1, false}};
  save.Prepare();
  audio.Prepare();
  audio.Play("Click");
  audio.TurnOnMusic();
  audio.TurnOffMusic();
  EXPECT_EQ(Starts(), (std::vector<int>{1, 0}));
}

}  // namespace
