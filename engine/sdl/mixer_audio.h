#pragma once
#include <SDL_mixer.h>

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/services.h"

namespace engine::sdl {

// Voices on SDL_mixer channels, two each, taken in turn: a sound started again (or stopped) while it plays fades
// out over a few milliseconds on one while it starts afresh on the other, so a replay never cuts a waveform.
// Clips are <sounds>/<clip>.ogg where there is one (the page ships its sounds so), else <sounds>/<clip>.wav,
// loaded once.
// A looping clip is music: it is streamed from its file rather than held in memory, on the
// mixer's one music stream, so only one voice at a time plays that way.
// Pitch is not applied: SDL_mixer plays every clip at its own rate.
class MixerAudio : public AudioDevice {
 public:
  // Null when no audio device can be opened.
  static std::unique_ptr<MixerAudio> Open(std::filesystem::path soundsFolder);
  ~MixerAudio() override;

  Voice CreateVoice() override;
  void Play(Voice voice, const std::string& clip, float volume, float pitch, bool loop) override;
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  // Holds everything where it is, as while the window is minimised, or lets it go on.
  void Pause(bool paused);

 private:
  explicit MixerAudio(std::filesystem::path soundsFolder) : folder_(std::move(soundsFolder)) {}
  std::string SoundFile(const std::string& name) const;
  Mix_Chunk* Clip(const std::string& name);
  // Opens the clip as a stream; false when it cannot be streamed.
  bool PlayMusic(Voice voice, const std::string& clip, float volume);
  bool Valid(const std::string& name) const;
  bool Known(Voice voice) const { return voice >= 0 && voice < voices_; }
  int Channel(Voice voice) const { return 2 * voice + turns_[voice]; }
  // Fades out what the voice's channel plays, if anything, and turns the voice to its other channel.
  void FadeOut(Voice voice);

  std::filesystem::path folder_;
  std::map<std::string, Mix_Chunk*> clips_;  // null for a clip that could not be loaded
  int voices_ = 0;
  std::deque<int> turns_;  // which of its two channels each voice plays on now
  std::deque<int> fades_;  // each channel's frames of fading still to go, read by the mixer while it fades
  Mix_Music* music_ = nullptr;
  std::string musicBytes_;  // the file music_ streams from
  Voice musicVoice_ = -1;  // the voice that owns the stream
  bool paused_ = false;
};

}  // namespace engine::sdl
