/*
 * Times two jobs over the packs in STICKFIX_LEVELS_DIR: solving the longest question with two
 * moves, and checking the packs. Each gives up with an error when its data is unusable.
 */
#include <benchmark/benchmark.h>

#include "board/rules/moves.h"
#include "tools/levels/check.h"

namespace {

// Levels that did not load are passed over, and on a tie the first one found stays. With no level
// at all the result is empty.
std::string LongestShippedQuestion() {
  std::string longest;
  for (int pack = 0; pack < levels::PACKS; ++pack)
    for (const auto& level : levels::ReadPack(std::filesystem::path(STICKFIX_LEVELS_DIR) / levels::PackFileName(pack)).levels)
      if (level && level->question.size() > longest.size()) longest = level->question;
  return longest;
}

void SolveTwoMovesOnTheLongestQuestion(benchmark::State& state) {
  const std::string question = LongestShippedQuestion();
  // Parsed before the loop, so only the solving is timed.
  const auto row = board::RowFromQuestion(question);
  if (!row) return state.SkipWithError("no shipped question");
  state.SetLabel(question);
  for (auto _ : state) benchmark::DoNotOptimize(board::Solve(*row, 2));
}
BENCHMARK(SolveTwoMovesOnTheLongestQuestion)->Unit(benchmark::kMicrosecond);

void CheckAllShippedLevels(benchmark::State& state) {
  for (auto _ : state) {
    const levels::CheckReport report = levels::CheckPacks(STICKFIX_LEVELS_DIR);
    if (!report.problems.empty()) return state.SkipWithError(report.problems.front().c_str());
    benchmark::DoNotOptimize(report.levels.size());
  }
}
BENCHMARK(CheckAllShippedLevels)->Unit(benchmark::kMillisecond);

}  // namespace
