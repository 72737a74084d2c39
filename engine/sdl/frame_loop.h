#pragma once
#include <SDL.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/sdl/event_pump.h"
#include "engine/sdl/game.h"

namespace engine {
class Scene;
class ScriptPlayer;
}  // namespace engine

namespace engine::sdl {

class GameWindow;
class LateAudio;
class SceneRenderer;
class SdlPlatform;

// One frame at a time: the window's news and the player's input (or the script's), the scene's step,
// a picture drawn only when it changed, and the screenshots asked for. Pacing is the caller's.
class FrameLoop {
 public:
  // Everything given must outlive the loop; `script` may be null.
  FrameLoop(const GameSettings& settings, GameWindow& window, Scene& scene, SceneRenderer& renderer,
            SdlPlatform& platform, LateAudio& audio, ScriptPlayer* script);

  // Runs the next frame; once it was the last, the run's exit status.
  std::optional<int> RunFrame();
  // The picture has not changed for a while and nothing is running, so the loop may rest.
  bool Still() const;
  // The scene's pace while something moves; 0 or less for as fast as frames come.
  int FrameRate() const;
  Scene& scene() { return scene_; }

 private:
  // Measures the renderer's size into the scene.
  void MeasureScreen();
  // The window's own events: closing, minimising, a new size; true when it was closed.
  bool FollowWindow(const WindowNews& news);
  // False, having said why, when one cannot be written.
  bool WriteScreenshots(const std::vector<std::filesystem::path>& files) const;

  const GameSettings& settings_;
  GameWindow& window_;
  Scene& scene_;
  SceneRenderer& renderer_;
  SdlPlatform& platform_;
  LateAudio& audio_;
  ScriptPlayer* script_;
  EventPump events_;
  double frequency_;
  Uint64 last_;
  long frame_ = 0;
  bool minimised_ = false;
  long stillFrames_ = 0;
};

}  // namespace engine::sdl
