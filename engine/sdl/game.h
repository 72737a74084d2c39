#pragma once
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/ui.h"

namespace engine {
class Scene;
}

namespace engine::sdl {

enum class RendererChoice { AUTOMATIC, SOFTWARE, ACCELERATED };

struct GameSettings {
  int width = 1280, height = 720;
  bool fullscreen = false;
  // False takes the window's size and full-screen state from the last run, when there was one.
  bool shapeGiven = false;
  // Automatic: the accelerated renderer on a real graphics processor, SDL's own where OpenGL
  // would be rasterised in software anyway (and under the headless drivers).
  RendererChoice renderer = RendererChoice::AUTOMATIC;
  std::filesystem::path assets;
  std::optional<std::filesystem::path> dataDir;  // else the per-user data folder
  std::optional<int> frames;                     // quit after this many
  std::optional<std::filesystem::path> screenshot;  // the last frame, written on exit
  std::optional<std::filesystem::path> script;
  std::optional<unsigned> seed;
  std::optional<std::chrono::local_days> date;  // the clock's date replaced by this day, its time of day kept
  SafeArea safeArea;  // none on a desktop; a test stands in for a phone's notch

  // Frames, screenshots and scripts make a run repeatable: fixed frame time, fixed seed.
  bool automated() const { return frames || screenshot || script; }
};

// How long a frame lasts. A repeatable run fixes it from the very first frame, before start-up has set
// any frame rate; a live one takes what was measured since the last frame, within a tenth of a second.
inline float FrameTime(const GameSettings& settings, long frame, float measured) {
  constexpr float AUTOMATED = 1.0f / 30, MAX_FRAME_TIME = 0.1f;
  if (settings.automated()) return AUTOMATED;
  return frame == 1 ? 1.0f / 60 : std::clamp(measured, 0.0f, MAX_FRAME_TIME);
}

// Opens the window, builds the scene and runs frames until the game quits.
// The exit status: 0 on a normal end, 1 when the run failed, 2 for a script that cannot be read, else
// the status the game quit with. In a browser it returns 0 once the page's frame callback has the frames.
int RunGame(const GameSettings& settings, const std::function<void(Scene&)>& build);

}  // namespace engine::sdl
