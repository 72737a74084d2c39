#pragma once
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/services.h"

namespace engine {

// Keeps what each voice was told, so a test can see what would be heard.
class NullAudio : public AudioDevice {
 public:
  struct VoiceState {
    std::string clip;
    float volume = 0;
    bool loop = false;
    bool playing = false;
    int starts = 0;
  };
  Voice CreateVoice() override {
    voices.emplace_back();
    return static_cast<Voice>(voices.size() - 1);
  }
  void Play(Voice v, const std::string& clip, float volume, float, bool loop) override {
    auto& s = voices.at(v);
    s.clip = clip, s.volume = volume, s.loop = loop, s.playing = true, ++s.starts;
  }
  void SetVolume(Voice v, float volume) override { voices.at(v).volume = volume; }
  void Stop(Voice v) override { voices.at(v).playing = false; }
  bool IsPlaying(Voice v) const override { return voices.at(v).playing; }

  std::vector<VoiceState> voices;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(LocalTime now = LocalTime{}) : now(now) {}
  LocalTime Now() const override { return now; }
  LocalTime now;
};

// Deterministic draws from a seed; the distributions are written out so every library gives the same numbers.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(unsigned seed = 1) : engine_(seed) {}
  float Range(float min, float max) override {
    const double unit = static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(min + (max - min) * unit);
  }
  int Range(int min, int max) override {
    if (max <= min) return min;
    return min + static_cast<int>(engine_() % static_cast<unsigned>(max - min));
  }

 private:
  std::mt19937 engine_;
};

class RecordingPlatform : public Platform {
 public:
  bool OpenUrl(const std::string& url) override {
    if (url.rfind(unopenable, 0) == 0 && !unopenable.empty()) return false;
    opened.push_back(url);
    return true;
  }
  void Quit(int status) override { quitRequested = true, exitStatus = status; }
  void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
  bool Share(const std::string& text) override {
    shared.push_back(text);
    return true;
  }
  std::vector<std::string> opened;
  std::vector<std::string> shared;
  std::vector<int> vibrations;
  std::string unopenable;  // addresses starting so have no handler here, as "market:" on a desktop
  bool quitRequested = false;
  int exitStatus = 0;
};

// Text resources held in memory, keyed by path and extension ("Xml/Standard/pack_0.xml").
class MemoryResources : public Resources {
 public:
  std::optional<std::string> LoadText(const std::string& path, const std::string& extension) const override {
    auto it = files.find(path + extension);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  std::map<std::string, std::string> files;
};

}  // namespace engine
