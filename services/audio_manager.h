#pragma once
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/services.h"

// One entry of the scene's sound list.
struct Sound {
  std::string name;  // compared exactly, letter case included
  std::string clip;  // a file under the sounds folder, without ".wav"
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  // This entry's own player, made by AudioManager::Prepare; playing again restarts it.
  engine::AudioDevice::Voice source = -1;
};

// Plays the game's sounds by name; the music runs from start-up to the end, its switch moving only the volume.
class AudioManager : public engine::Behaviour<AudioManager> {
 public:
  static AudioManager* instance;
  // The scene that made it owns it; a later scene must not reach a freed one.
  ~AudioManager() override {
    if (instance == this) instance = nullptr;
  }
  static constexpr const char* MUSIC = "Theme";

  std::vector<Sound> sounds;

  void Prepare();
  // Starts the effect from the beginning while the sound switch is on.
  void Play(const std::string& name);
  // A short shake of the device, beside an effect: silent too while the sound switch is off.
  void Vibrate(int milliseconds);
  // Starts the entry from the beginning, silent while the music switch is off.
  void PlayMusic(const std::string& name);
  void TurnOnMusic();
  void TurnOffMusic();

 private:
  // The first entry of that name; null when there is none.
  Sound* Find(const std::string& name);
  engine::AudioDevice& audio() const;
};
