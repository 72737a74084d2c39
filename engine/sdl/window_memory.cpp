#include "engine/sdl/window_memory.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace engine::sdl {
namespace {

constexpr const char* FILE_NAME = "window.json";
constexpr std::streamsize MAX_FILE_BYTES = 4096;

bool Plausible(int side) { return side >= MIN_WINDOW_SIDE && side <= MAX_WINDOW_SIDE; }

}  // namespace

std::optional<WindowShape> LoadWindowShape(const std::filesystem::path& folder) {
  std::ifstream in(folder / FILE_NAME, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(MAX_FILE_BYTES + 1, '\0');
  in.read(text.data(), MAX_FILE_BYTES + 1);
  if (in.gcount() > MAX_FILE_BYTES) return std::nullopt;
  text.resize(static_cast<size_t>(in.gcount()));
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  const auto width = json.find("width"), height = json.find("height"), fullscreen = json.find("fullscreen");
  if (width == json.end() || height == json.end() || !width->is_number_integer() || !height->is_number_integer())
    return std::nullopt;
  const auto w = width->get<long long>(), h = height->get<long long>();
  if (w < MIN_WINDOW_SIDE || w > MAX_WINDOW_SIDE || h < MIN_WINDOW_SIDE || h > MAX_WINDOW_SIDE) return std::nullopt;
  WindowShape shape{static_cast<int>(w), static_cast<int>(h), false};
  if (fullscreen != json.end() && fullscreen->is_boolean()) shape.fullscreen = fullscreen->get<bool>();
  return shape;
}

bool SaveWindowShape(const std::filesystem::path& folder, const WindowShape& shape) {
  if (!Plausible(shape.width) || !Plausible(shape.height)) return false;
  const nlohmann::json json = {{"width", shape.width}, {"height", shape.height}, {"fullscreen", shape.fullscreen}};
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path file = folder / FILE_NAME, temporary = folder / "window.json.tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << json.dump() << "\n";
    if (!out.flush()) return false;
  }
  std::filesystem::rename(temporary, file, error);
  if (!error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}

}  // namespace engine::sdl
