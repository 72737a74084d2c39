#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/level.h"

namespace levels {

constexpr int PACKS = 5;
constexpr int LEVELS_PER_PACK = 100;


// One level file as read: entry i is the level whose id is i, if the file has one.
struct PackFile {
  std::array<std::optional<Level>, LEVELS_PER_PACK> levels;
  std::vector<std::string> problems;  // "level 7: ..." or a whole-file problem
};

std::string PackFileName(int pack);

// Reads a level file; never throws: what is wrong ends up in `problems`.
PackFile ReadPack(const std::filesystem::path& path);

// Writes the levels in id order; false (with a reason) when the file cannot be written.
bool WritePack(const std::filesystem::path& path, const std::vector<Level>& levels, std::string& error);

}  // namespace levels
