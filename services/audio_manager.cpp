/*
 * Looks sounds up by name in the scene's list and plays each on its own voice, as the saved
 * switches allow. Prepare comes first, since playing needs the voices it makes. An unknown name is
 * passed over in silence.
 */
#include "services/audio_manager.h"

#include "data/save_variables.h"
#include "engine/scene.h"

AudioManager* AudioManager::instance = nullptr;

void AudioManager::Prepare() {
  instance = this;
  // Voices come before the music, which starts on its entry's voice at once. The loop goes by
  // reference so that the voice lands in the list itself, not in a copy.
  for (Sound& sound : sounds) sound.source = audio().CreateVoice();
  PlayMusic(MUSIC);
}

void AudioManager::Play(const std::string& name) {
  Sound* sound = Find(name);
  if (sound && SaveVariables::instance->soundOn)
    audio().Play(sound->source, sound->clip, sound->volume, sound->pitch, sound->loop);
}

void AudioManager::Vibrate(int milliseconds) {
  if (SaveVariables::instance->soundOn) scene().platforms().platform.Vibrate(milliseconds);
}

void AudioManager::PlayMusic(const std::string& name) {
  Sound* sound = Find(name);
  if (!sound) return;
  // At its switch's volume from the first sample: turned down after starting, a slice would sound.
  const float volume = SaveVariables::instance->musicOn ? sound->volume : 0;
  audio().Play(sound->source, sound->clip, volume, sound->pitch, sound->loop);
}

void AudioManager::TurnOnMusic() {
  // Only the volume moves, so the music is heard from wherever it has got to.
  if (Sound* music = Find(MUSIC)) audio().SetVolume(music->source, music->volume);
}

void AudioManager::TurnOffMusic() {
  if (Sound* music = Find(MUSIC)) audio().SetVolume(music->source, 0);
}

Sound* AudioManager::Find(const std::string& name) {
  for (Sound& sound : sounds)
    if (sound.name == name) return &sound;
  return nullptr;
}

engine::AudioDevice& AudioManager::audio() const { return scene().platforms().audio; }
