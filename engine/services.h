#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Local wall-clock time, to the second, with no time zone attached.
using LocalTime = std::chrono::local_seconds;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() const = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  // Uniform in [min, max], both ends included.
  virtual float Range(float min, float max) = 0;
  // Uniform in [min, max).
  virtual int Range(int min, int max) = 0;
};

// Plays clips; one voice per player, so playing again restarts it.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  using Voice = int;
  virtual Voice CreateVoice() = 0;
  virtual void Play(Voice voice, const std::string& clip, float volume, float pitch, bool loop) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // False when nothing here can open it, such as a store address on a desktop.
  virtual bool OpenUrl(const std::string& url) = 0;
  // Ends the run after this frame; the program exits with `status`, 0 for a normal end.
  virtual void Quit(int status) = 0;
  // A short shake of the device, where it has a motor; nothing elsewhere.
  virtual void Vibrate(int milliseconds) = 0;
  // Hands a short text to the system's share sheet, or else puts it on the clipboard; false when neither took it.
  virtual bool Share(const std::string& text) = 0;
};

// Text resources by path without extension, such as "Xml/Standard/pack_0".
class Resources {
 public:
  virtual ~Resources() = default;
  virtual std::optional<std::string> LoadText(const std::string& path, const std::string& extension) const = 0;
};

}  // namespace engine
