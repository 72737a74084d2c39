#pragma once
#include <filesystem>
#include <optional>

#include "engine/scene.h"

namespace engine::sdl {

// The window as the player last left it, kept in `window.json` beside the save.
struct WindowShape {
  int width = 0, height = 0;
  bool fullscreen = false;
};

inline constexpr int MIN_WINDOW_SIDE = 200, MAX_WINDOW_SIDE = MAX_SCREEN_SIDE;

// Nothing when the file is missing, damaged, not a regular file, or holds a size no window could have or
// larger than `display`; each refusal but a missing file is logged.
std::optional<WindowShape> LoadWindowShape(const std::filesystem::path& folder, const WindowShape& display);
// The first display's size in pixels, or the largest side when SDL cannot tell.
WindowShape DisplaySize();
// `wanted` made just small enough, its shape kept, to fit `width` x `height`; as it is when it fits.
WindowShape FitWithin(const WindowShape& wanted, int width, int height);
// Replaced whole, as every kept file is; false on failure.
bool SaveWindowShape(const std::filesystem::path& folder, const WindowShape& shape);

}  // namespace engine::sdl
