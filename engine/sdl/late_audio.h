#pragma once
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/services.h"
#include "engine/sdl/mixer_audio.h"

namespace engine::sdl {

// The game's sound, there from the first frame while the device is opened beside it, since finding
// one (or finding there is none) can take longer than drawing the first frame. Until the device is
// there, voices keep their clip and volume and a looping clip counts as playing, so the theme starts
// the moment it is; a short sound asked for before then is not heard.
class LateAudio : public AudioDevice {
 public:
  explicit LateAudio(std::filesystem::path soundsFolder) : folder_(std::move(soundsFolder)) {}
  // Waits for an opening under way, then closes the device.
  ~LateAudio() override;
  LateAudio(const LateAudio&) = delete;
  LateAudio& operator=(const LateAudio&) = delete;

  // Starts opening the device on a thread of its own; without threads, the first Attach opens it.
  void Open();
  // Takes the device once it is open, handing it what was asked for so far; cheap once done.
  void Attach();
  // Holds everything where it is, as while the window is minimised, or lets it go on.
  void Pause(bool paused);

  Voice CreateVoice() override;
  void Play(Voice voice, const std::string& clip, float volume, float pitch, bool loop) override;
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;

 private:
  struct Waiting {
    std::string clip;
    float volume = 0, pitch = 1;
    bool looping = false;  // a looping clip was started and not stopped
  };
  bool Known(Voice voice) const { return voice >= 0 && static_cast<size_t>(voice) < waiting_.size(); }

  std::filesystem::path folder_;
  std::future<std::unique_ptr<MixerAudio>> opening_;
  bool attached_ = false;  // the opening has ended, with a device or without
  std::unique_ptr<MixerAudio> mixer_;
  std::vector<Waiting> waiting_;  // each voice's sound until the device is there
  bool paused_ = false;
};

}  // namespace engine::sdl
