#include "board/rules/moves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <set>

#include "board/rules/equation.h"

namespace {

using board::ClusterType;

struct Slot {
  int cluster, bit;
};

// The definition spelled out the slow way: empty exactly N filled movable slots and fill
// exactly N slots that were empty, in every combination.
std::vector<std::string> SolveByBruteForce(const std::string& question, int sticks) {
  const auto start = *board::RowFromQuestion(question);
  std::vector<Slot> filled, empty;
  for (int c = 0; c < static_cast<int>(start.size()); ++c) {
    std::vector<int> movable;
    if (start[c].type == ClusterType::NUMBER) movable = {0, 1, 2, 3, 4, 5, 6};
    if (start[c].type == ClusterType::ADD) movable = {1};
    for (int bit : movable) ((start[c].lit >> bit) & 1 ? filled : empty).push_back({c, bit});
  }
  std::set<std::string> solutions;
  std::function<void(std::vector<board::ClusterState>&, std::size_t, int, std::size_t, int)> walk =
      [&](std::vector<board::ClusterState>& row, std::size_t from, int out, std::size_t to, int in) {
        if (out < sticks) {
          for (std::size_t i = from; i < filled.size(); ++i) {
            row[filled[i].cluster].lit ^= static_cast<board::SlotMask>(1 << filled[i].bit);
            walk(row, i + 1, out + 1, 0, 0);
            row[filled[i].cluster].lit ^= static_cast<board::SlotMask>(1 << filled[i].bit);
          }
          return;
        }
        if (in == sticks) {
          const std::string text = board::ReadRow(row);
          if (board::IsTrueEquation(text)) solutions.insert(text);
          return;
        }
        for (std::size_t j = to; j < empty.size(); ++j) {
          row[empty[j].cluster].lit ^= static_cast<board::SlotMask>(1 << empty[j].bit);
          walk(row, filled.size(), out, j + 1, in + 1);
          row[empty[j].cluster].lit ^= static_cast<board::SlotMask>(1 << empty[j].bit);
        }
      };
  auto row = start;
  walk(row, 0, 0, 0, 0);
  return {solutions.begin(), solutions.end()};
}

TEST(Solve, MatchesTheDefinition) {
  for (const char* question : {"6+4=4", "5+7=2", "9-5=8", "8+3-4=0", "10+7=2", "3x3=6", "8/4=9", "1=7-1", "0-1=9x1",
                               "58-3=46", "7+1=1-0"}) {
    for (int sticks = 1; sticks <= 2; ++sticks)
      EXPECT_EQ(board::Solve(*board::RowFromQuestion(question), sticks), SolveByBruteForce(question, sticks))
          << question << " with " << sticks;
  }
}

TEST(Solve, KnownSolutions) {
  EXPECT_EQ(board::Solve(*board::RowFromQuestion("6+4=4"), 1), (std::vector<std::string>{"0+4=4", "8-4=4"}));
  // No move at all leaves the question as it stands.
  EXPECT_EQ(board::Solve(*board::RowFromQuestion("1x1=1"), 0), (std::vector<std::string>{"1x1=1"}));
  // Emptying a digit cluster is a move like any other: its neighbours then run together.
  const auto solutions = board::Solve(*board::RowFromQuestion("1+17=2"), 2);
  EXPECT_NE(std::find(solutions.begin(), solutions.end(), "1+7=8"), solutions.end());
}

TEST(ForEachRearrangement, VisitsEveryBoardOnce) {
  // Reading every digit shape as readable lets each board through: a 1-1=1 row has six
  // filled and sixteen empty movable slots.
  const auto row = *board::RowFromQuestion("1-1=1");
  const board::DigitReading anyShape = [](board::SlotMask) { return '1'; };
  for (const auto& [sticks, expected] : {std::pair{0, 1}, {1, 6 * 16}, {2, 15 * 120}}) {
    int boards = 0;
    std::set<std::string> seen;  // each board as its clusters' slot masks
    board::ForEachRearrangement(row, sticks, anyShape, [&](const board::Rearrangement& board) {
      ++boards;
      int vacated = 0, filled = 0;
      std::string lit;
      for (const board::ClusterState& cluster : row) lit.push_back(static_cast<char>(cluster.lit));
      for (const board::ClusterChange& change : board.changes) {
        vacated += std::popcount(unsigned(change.vacated));
        filled += std::popcount(unsigned(change.filled));
        EXPECT_EQ(change.lit, (row[change.cluster].lit & ~change.vacated) | change.filled);
        lit[change.cluster] = static_cast<char>(change.lit);
      }
      EXPECT_EQ(vacated, sticks);
      EXPECT_EQ(filled, sticks);
      EXPECT_TRUE(seen.insert(lit).second);
    });
    EXPECT_EQ(boards, expected) << sticks;
  }
}

}  // namespace
