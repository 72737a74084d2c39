/*
 * Checks the rank correlation and the pacing rules for packs of levels. GoodPacks builds five
 * packs that break no rule, and the rule tests start from it: one expects no problems, the other
 * spoils a fresh copy in one way per case and looks for the message that should follow. A change
 * to GoodPacks therefore shifts the numbers that the cases and their messages count on.
 */
#include "tools/levels/pacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using levels::LevelTraits;
using levels::MoveKind;

TEST(RankCorrelation, Values) {
  EXPECT_DOUBLE_EQ(levels::RankCorrelation({1, 2, 3, 4}, {10, 20, 35, 90}), 1.0);
  EXPECT_DOUBLE_EQ(levels::RankCorrelation({1, 2, 3, 4}, {4, 3, 2, 1}), -1.0);
  // Four of the five ranks are off by one, so 1 - 6 * 4 / (5 * 24) = 0.8.
  EXPECT_NEAR(levels::RankCorrelation({1, 2, 3, 4, 5}, {2, 1, 4, 3, 5}), 0.8, 1e-12);
  // The two equal values both rank 1.5, which gives 1.5 / sqrt(2 * 1.5) = 0.866.
  EXPECT_NEAR(levels::RankCorrelation({1, 2, 3}, {1, 1, 2}), 0.8660254, 1e-6);  // ties share a rank
  // Without any spread the formula would divide by zero; the result is 0 instead.
  EXPECT_EQ(levels::RankCorrelation({1, 2, 3}, {5, 5, 5}), 0.0);
}

// Five packs that meet every goal: grades rise with a breather after each harder two-move
// level, kinds cycle, a quarter plus bar, two-move levels from 10 % to 58 % spread over all but
// the first twenty levels, and a first pack that starts short and simple.
std::vector<std::vector<LevelTraits>> GoodPacks() {
  std::vector<std::vector<LevelTraits>> packs(5);
  for (int p = 0; p < 5; ++p) {
    for (int i = 0; i < 100; ++i) {
      LevelTraits level;
      // The share in percent and, as a pack has 100 levels, also the exact number of two-move
      // levels.
      const int twoMoves = 10 + 12 * p;
      // Picks a level when the running product over 80 reaches a new whole number, which spreads
      // the picks evenly. With twoMoves 10, level 27 gives 80 / 80 = 1 against 70 / 80 = 0 and is
      // the first; every eighth level follows, up to 99.
      level.move = i >= 20 && (i - 19) * twoMoves / 80 > (i - 20) * twoMoves / 80 ? 2 : 1;
      level.grade = p + i / 50.0 + (level.move == 2 ? 2 : 0);
      level.kind = static_cast<MoveKind>(i % 4);
      level.length = 5 + i / 10;
      level.solutions = 1 + i % 3;
      level.timesOrDivide = i % 5 == 0;
      packs[p].push_back(level);
    }
    // The first twenty levels go through three kinds only, without the fourth that i % 4 gives.
    if (p == 0)
      for (int i = 0; i < 20; ++i) packs[p][i].kind = static_cast<MoveKind>(i % 3);
  }
  return packs;
}

TEST(PacingProblems, GoodPacksPass) {
  EXPECT_TRUE(levels::PacingProblems(GoodPacks()).empty());
  auto packs = GoodPacks();
  // Levels 59 and 64 are set to one move so that the run is exactly 60 to 63, whatever lies around
  // it.
  for (int i = 59; i < 65; ++i) packs[2][i].move = i > 59 && i < 64 ? 2 : 1;  // four in a row is still fine
  EXPECT_TRUE(levels::PacingProblems(packs).empty());
}

TEST(PacingProblems, EachMissedGoalIsNamed) {
  const struct {
    std::function<void(std::vector<std::vector<LevelTraits>>&)> spoil;
    std::string problem;
  } cases[] = {
      {[](auto& packs) { std::reverse(packs[1].begin(), packs[1].end()); }, "pack_1.xml: levels 20-39 average grade"},
      {[](auto& packs) { for (int i = 80; i < 100; ++i) packs[3][i].grade = packs[3][60].grade; },
       "pack_3.xml: levels 80-99 average grade"},
      {[](auto& packs) { for (int i = 59; i < 66; ++i) packs[2][i].move = i > 59 && i < 65 ? 2 : 1; },
       "pack_2.xml: level 64: more than 4 two-move levels in a row"},
      {[](auto& packs) { std::swap(packs[2], packs[3]); }, "pack_3.xml: median grade"},
      {[](auto& packs) { for (int i = 50; i < 54; ++i) packs[4][i].kind = MoveKind::ACROSS_EQUALS; },
       "pack_4.xml: level 53: more than 3 across-equals levels in a row"},
      {[](auto& packs) { for (auto& l : packs[2]) if (l.kind == MoveKind::PLUS_BAR) l.kind = MoveKind::WITHIN_DIGIT; },
       "pack_2.xml: plus-bar share 0%"},
      {[](auto& packs) { for (int i = 21; i < 100; i += 3) packs[0][i].move = 2; }, "pack_0.xml: two-move share 3"},
      {[](auto& packs) { for (auto& l : packs[4]) l.move = 1; }, "pack_4.xml: two-move share 0% is below 50%"},
      {[](auto& packs) { for (auto& l : packs[3]) l.move = 1; }, "pack_3.xml: two-move share 0% falls below"},
      {[](auto& packs) { packs[0][7].move = 2; }, "pack_0.xml: level 7: a teaching level"},
      {[](auto& packs) { packs[0][3].kind = MoveKind::PLUS_BAR; }, "pack_0.xml: level 3: a teaching level"},
      {[](auto& packs) { packs[0][19].length = 9; }, "pack_0.xml: level 19: a teaching level"},
      {[](auto& packs) { for (auto& l : packs[1]) l.timesOrDivide = false; }, "pack_1.xml: no level multiplies"},
  };
  for (const auto& c : cases) {
    auto packs = GoodPacks();
    c.spoil(packs);
    const std::vector<std::string> problems = levels::PacingProblems(packs);
    bool found = false;
    // Matched by part of the text, as one spoiling may miss several goals and a message can go on:
    // the first pack spoiled to 33 two-move levels matches "two-move share 3".
    for (const std::string& problem : problems) found = found || problem.find(c.problem) != std::string::npos;
    EXPECT_TRUE(found) << c.problem;
  }
}

}  // namespace
