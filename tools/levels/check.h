#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "board/rules/analysis.h"
#include "tools/levels/level_file.h"
#include "tools/levels/pacing.h"

namespace levels {

// The first packs must not punish the shapes players draw out of habit.
constexpr int PACKS_WITHOUT_MISDRAWN_SHAPES = 3;
constexpr std::size_t MIN_QUESTION_LENGTH = 5, MAX_QUESTION_LENGTH = 11;  // a phone shows no longer row
constexpr std::size_t MAX_SOLUTIONS = 3;

struct CheckedLevel {
  int pack = 0, id = 0;
  Level level;
  LevelAnalysis analysis;
};

struct CheckReport {
  std::vector<std::string> problems;
  std::vector<CheckedLevel> levels;  // every level found, pack by pack in id order
};

// What is wrong with one level on its own, each a short phrase.
std::vector<std::string> LevelProblems(const Level& level, const LevelAnalysis& analysis, int pack);

// Everything `check DIR` judges: the files, each level, repeats across packs, the pacing.
CheckReport CheckPacks(const std::filesystem::path& dir);

LevelTraits TraitsOf(const CheckedLevel& level);

}  // namespace levels
