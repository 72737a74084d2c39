#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "app/scene.h"
#include "daily/calendar.h"
#include "engine/scene.h"

namespace app {

// What the command line asked for.
struct Options {
  enum class Renderer { AUTOMATIC, SOFTWARE, ACCELERATED };
  int width = 1280, height = 720;
  bool sizeGiven = false;  // --size was given
  bool fullscreen = false;
  Renderer renderer = Renderer::AUTOMATIC;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> assets;
  std::optional<int> frames;
  std::optional<std::string> screenshot;
  std::optional<std::string> script;
  std::optional<LevelChoice> level;
  std::optional<unsigned> seed;
  std::optional<daily::Date> date;  // the day the game believes it is, in place of the clock's
  std::optional<std::string> language;  // a catalogue's code such as "de" or "pt_BR", or "en"
  // Window pixels kept clear at the left, top, right and bottom edges, as a phone's notch asks.
  std::array<int, 4> safeArea{};
  bool help = false;
};

inline constexpr int MAX_PACK = 5, MAX_LEVEL = 100, MAX_WINDOW_SIDE = engine::MAX_SCREEN_SIDE;

// The arguments after the program name, or a message saying which one is wrong.
std::variant<Options, std::string> ParseOptions(std::span<const char* const> args);

std::string Usage();

}  // namespace app
