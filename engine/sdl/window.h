#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>

#include "engine/math.h"
#include "engine/sdl/game.h"
#include "engine/sdl/window_memory.h"

namespace engine::sdl {

// SDL with its text and picture libraries, started for as long as this lives.
class SdlLibraries {
 public:
  SdlLibraries();
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

// The game's one window and the renderer drawing into it.
class GameWindow {
 public:
  // Null, having said why, when no window can be opened.
  static std::unique_ptr<GameWindow> Open(const WindowShape& shape, RendererChoice choice,
                                          const std::filesystem::path& assets);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // In the renderer's pixels, which a high-density screen makes more than the window's units.
  Vec2 OutputSize() const;
  void ToggleFullscreen();
  // Makes the window, with its frame, fit inside its display's usable area (without the panels and docks),
  // its shape kept; a window that fits stays as it is.
  void FitUsableArea();
  // Takes the window's size into the shape to remember, unless it is full screen, maximised or
  // minimised, so the shape keeps the last size the player gave it by hand.
  void FollowSize();
  // A window made larger than MAX_SCREEN_SIDE pixels a side, by the window manager or anyone, is brought
  // back within it, with a log line; false when it cannot be (a full screen larger than that).
  bool KeepWithinLimit();
  const WindowShape& shape() const { return shape_; }

 private:
  GameWindow(SDL_Window* window, SDL_Renderer* renderer, const WindowShape& shape)
      : window_(window), renderer_(renderer), shape_(shape) {}
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  WindowShape shape_;
  bool saidOverLimit_ = false;  // since the window was last within the limit
};

// The dummy and offscreen video drivers: no screen, and no input that could wake a wait.
bool HeadlessDriver();

}  // namespace engine::sdl
