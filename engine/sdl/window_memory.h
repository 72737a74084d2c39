#pragma once
#include <filesystem>
#include <optional>

namespace engine::sdl {

// The window as the player last left it, kept in `window.json` beside the save.
struct WindowShape {
  int width = 0, height = 0;
  bool fullscreen = false;
};

inline constexpr int MIN_WINDOW_SIDE = 200, MAX_WINDOW_SIDE = 16384;

// Nothing when the file is missing, damaged or holds sizes no window could have.
std::optional<WindowShape> LoadWindowShape(const std::filesystem::path& folder);
// Written to a temporary file and renamed, so a crash never leaves half a file; false on failure.
bool SaveWindowShape(const std::filesystem::path& folder, const WindowShape& shape);

}  // namespace engine::sdl
