/*
 * Reads and writes the remembered window shape as a small JSON file, and scales a shape to fit a
 * given area. Loading trusts nothing in the file: each check either passes the value on or ends in
 * Refused, and the caller gets no shape. Saving applies the same side limits, so it does not write
 * a size that loading would call implausible.
 */
#include "engine/sdl/window_memory.h"

#include <SDL.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/disk.h"
#include "engine/log.h"

namespace engine::sdl {
namespace {

constexpr const char* FILE_NAME = "window.json";
// Handed to the disk as the most to read, so an oversized file is refused rather than loaded
// whole.
constexpr std::size_t MAX_FILE_BYTES = 4096;

bool Plausible(long long side) { return side >= MIN_WINDOW_SIDE && side <= MAX_WINDOW_SIDE; }

// Returns the empty result itself, so that each check can log and give up in one statement.
std::optional<WindowShape> Refused(const std::string& why) {
  Log(std::string(FILE_NAME) + ": " + why + "; the window opens at its usual size");
  return std::nullopt;
}

}  // namespace

std::optional<WindowShape> LoadWindowShape(const std::filesystem::path& folder, const WindowShape& display) {
  PosixDisk disk;
  std::string text;
  if (auto error = disk.Read(folder / FILE_NAME, MAX_FILE_BYTES, text)) {
    // No file is the normal state before the first save, so it is not logged.
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;
    return Refused("not read (" + error.message() + ")");
  }
  // With exceptions off, bad JSON gives a discarded value, which is no object and fails the next
  // check.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return Refused("not a JSON object");
  const auto width = json.find("width"), height = json.find("height"), fullscreen = json.find("fullscreen");
  if (width == json.end() || height == json.end() || !width->is_number_integer() || !height->is_number_integer())
    return Refused("no whole width and height");
  // Read as long long so that a size too big for int is refused instead of wrapping into range; an
  // unsigned number too big even for that turns negative and is refused too.
  const auto w = width->get<long long>(), h = height->get<long long>();
  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  if (!Plausible(w) || !Plausible(h)) return Refused(size + " is no window's size");
  if (w > display.width || h > display.height)
    return Refused(size + " is larger than the display (" + std::to_string(display.width) + "x" +
                   std::to_string(display.height) + ")");
  WindowShape shape{static_cast<int>(w), static_cast<int>(h), false};
  // Optional: when absent or not a boolean, the window is simply not full screen.
  if (fullscreen != json.end() && fullscreen->is_boolean()) shape.fullscreen = fullscreen->get<bool>();
  return shape;
}

WindowShape DisplaySize() {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(0, &bounds) != 0) return {MAX_WINDOW_SIDE, MAX_WINDOW_SIDE, false};
  return {bounds.w, bounds.h, false};
}

WindowShape FitWithin(const WindowShape& wanted, int width, int height) {
  if (wanted.width <= width && wanted.height <= height) return wanted;
  // The smaller ratio fits both sides: 1600x1000 into 1200x800 gives 0.75 and 0.8, so 0.75 is used
  // and the result is 1200x750.
  const double scale = std::min(static_cast<double>(width) / wanted.width, static_cast<double>(height) / wanted.height);
  WindowShape fitted = wanted;
  // The minimum wins over both the area and the proportions, so a very small area can yield a
  // shape larger than itself.
  fitted.width = std::max(MIN_WINDOW_SIDE, static_cast<int>(wanted.width * scale));
  fitted.height = std::max(MIN_WINDOW_SIDE, static_cast<int>(wanted.height * scale));
  return fitted;
}

bool SaveWindowShape(const std::filesystem::path& folder, const WindowShape& shape) {
  if (!Plausible(shape.width) || !Plausible(shape.height)) return false;
  const nlohmann::json json = {{"width", shape.width}, {"height", shape.height}, {"fullscreen", shape.fullscreen}};
  PosixDisk disk;
  if (disk.CreateFolder(folder)) return false;
  const Replacement replaced = ReplaceFile(disk, folder / FILE_NAME, json.dump() + "\n");
  // By the folder sync the new file is already in place, so a failure there still counts as saved.
  if (replaced.error && replaced.step != "sync the folder") {
    Log(std::string(FILE_NAME) + ": not saved, cannot " + std::string(replaced.step) + " (" +
        replaced.error.message() + ")");
    return false;
  }
  return true;
}

}  // namespace engine::sdl
