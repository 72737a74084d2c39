#pragma once
#include <filesystem>
#include <optional>
#include <vector>

namespace engine::sdl {

struct AssetsSearch {
  std::optional<std::filesystem::path> found;
  std::vector<std::filesystem::path> tried;
};

// The game's data folder: the one given on the command line if any (and then only that one),
// else an installed copy's beside the program, else the source tree's, else the configured
// install prefix's. A folder counts only if it holds Xml/Standard.
AssetsSearch FindAssets(const std::optional<std::filesystem::path>& given);

}  // namespace engine::sdl
