#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "engine/language.h"
#include "engine/sdl/frame_loop.h"
#include "engine/sdl/host.h"
#include "engine/sdl/window.h"

namespace engine::sdl {
namespace {

// At rest the loop waits this long for input between frames; clock-driven texts still move each second.
constexpr Uint32 REST_MS = 250;

// The frame loop's pace: frames on a fixed schedule of whole periods, so the rate holds to the
// millisecond fractions a single wait cannot give, and the thread sleeps in between.
class Pacer {
 public:
  // Under the headless drivers no input can wake a wait, and SDL would poll for it every millisecond.
  explicit Pacer(bool headless)
      : frequency_(static_cast<double>(SDL_GetPerformanceFrequency())), headless_(headless) {}
  void WaitForNextFrame(int frameRate) {
    const double period = 1.0 / frameRate, now = Now();
    deadline_ = deadline_ == 0 ? now + period : deadline_ + period;
    if (deadline_ < now - period) deadline_ = now + period;  // fell behind: start a new schedule
    const double wait = deadline_ - now;
    if (wait > 0) SDL_Delay(static_cast<Uint32>(std::ceil(wait * 1000)));
  }
  // Sleeps until the player does something, or for at most `ms`; the schedule then starts afresh.
  void Rest(Uint32 ms) {
    if (headless_)
      SDL_Delay(ms);
    else
      SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
    deadline_ = 0;
  }

 private:
  double Now() const { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency_; }
  double frequency_;
  bool headless_;
  double deadline_ = 0;
};

}  // namespace

int RunFrames(std::unique_ptr<GameRun> run, const GameSettings& settings) {
  FrameLoop& loop = run->loop();
  Pacer pacer(HeadlessDriver());
  for (;;) {
    if (const auto status = loop.RunFrame()) return run->End(*status);
    if (settings.automated() || loop.FrameRate() <= 0) continue;
    pacer.WaitForNextFrame(loop.FrameRate());
    if (loop.Still()) pacer.Rest(REST_MS);
  }
}

Disk& StoreDisk() {
  static PosixDisk disk;
  return disk;
}

bool LeavePage() { return false; }

bool OpenShareSheet(const std::string&) { return false; }

void Vibrate(int) {}

std::vector<std::string> PlayerLanguages() {
  return LocaleLanguages([](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  });
}

}  // namespace engine::sdl
