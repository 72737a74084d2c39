/*
 * Builds five packs of a hundred levels that PacingProblems accepts, then spoils a fresh copy in
 * one way per case and looks for the matching complaint. The accepted packs are the baseline for
 * the spoiled ones: if they drew a complaint of their own, a case could pass without its change
 * having any effect. RankCorrelation is checked separately on lists small enough to work out by
 * hand.
 */
#include "tools/levels/pacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using levels::Kind;
using levels::LevelTraits;
using levels::Path;
using levels::StickMove;

TEST(RankCorrelation, Values) {
  EXPECT_DOUBLE_EQ(levels::RankCorrelation({1, 2, 3, 4}, {10, 20, 35, 90}), 1.0);
  EXPECT_DOUBLE_EQ(levels::RankCorrelation({1, 2, 3, 4}, {4, 3, 2, 1}), -1.0);
  // The ranks differ by 1, 1, 1, 1 and 0, so the squares add up to 4 and the result is 1 -
  // 6x4/(5x24) = 0.8.
  EXPECT_NEAR(levels::RankCorrelation({1, 2, 3, 4, 5}, {2, 1, 4, 3, 5}), 0.8, 1e-12);
  EXPECT_NEAR(levels::RankCorrelation({1, 2, 3}, {1, 1, 2}), 0.8660254, 1e-6);  // ties share a rank
  // A list of equal values has no spread to correlate with; the expected result is 0, not the NaN
  // that dividing by zero would give.
  EXPECT_EQ(levels::RankCorrelation({1, 2, 3}, {5, 5, 5}), 0.0);
}

// A one-move kind repeats its move in both places, so the second entry never holds an unrelated
// move.
Kind One(StickMove move) { return Kind{1, {move, move}, Path::ONE_MOVE}; }
Kind Two(StickMove a, StickMove b, Path path) { return Kind{2, {a, b}, path}; }

// Five packs that meet every goal: grades rise with a breather after each harder two-move
// level, one-move kinds cycle through every family, two-move levels from 10 % to 58 % spread
// over all but the first twenty levels, each pack brings a move or a path of its own and pairs
// it with an older one, and a first pack that starts short and simple.
std::vector<std::vector<LevelTraits>> GoodPacks() {
  using M = StickMove;
  const std::vector<std::vector<M>> cycles = {
      {M::RESHAPE, M::SAME_SIDE, M::RESHAPE, M::ACROSS_EQUALS},
      {M::SAME_SIDE, M::PLUS_GIVES_BAR, M::ACROSS_EQUALS, M::RESHAPE, M::MINUS_TAKES_BAR},
      {M::SAME_SIDE, M::PLUS_GIVES_BAR, M::ACROSS_EQUALS, M::RESHAPE, M::MINUS_TAKES_BAR, M::OPERATORS_SWAP},
  };
  // One entry per pack, as in newPath below: packs 1 and 2 each bring a new move, and packs 3 and
  // 4 keep the last move but bring a new path.
  const M newest[] = {M::SAME_SIDE, M::MINUS_TAKES_BAR, M::OPERATORS_SWAP, M::OPERATORS_SWAP, M::OPERATORS_SWAP};
  const Path newPath[] = {Path::NEARER, Path::NEARER, Path::NEARER, Path::DETOUR, Path::NO_SYMBOL};
  std::vector<std::vector<LevelTraits>> packs(5);
  for (int p = 0; p < 5; ++p) {
    int twoMoveLevels = 0;
    for (int i = 0; i < 100; ++i) {
      LevelTraits level;
      const int twoMoves = 10 + 12 * p;
      // The whole-number quotient steps up once for each two-move level, which spreads them evenly
      // over levels 20 to 99. In pack 0, with 10 of them, it first steps at level 27, where
      // 8x10/80 = 1 and 7x10/80 = 0, and then at every eighth level.
      level.move = i >= 20 && (i - 19) * twoMoves / 80 > (i - 20) * twoMoves / 80 ? 2 : 1;
      // The grade climbs by almost 2 within a pack and starts 1 higher in the next; a two-move
      // level adds 2, so the one-move level after it is the breather. Level 99 of pack 0 gets 0 +
      // 1.98 + 2 = 3.98.
      level.grade = p + i / 50.0 + (level.move == 2 ? 2 : 0);
      if (level.move == 1) {
        // Pack 0 switches cycles at level 20, which keeps PLUS_GIVES_BAR out of its teaching
        // levels. The conditional yields a copy, and the reference keeps that copy alive to the
        // end of the block.
        const auto& cycle = p == 0 && i >= 20 ? std::vector<M>{M::RESHAPE, M::SAME_SIDE, M::PLUS_GIVES_BAR,
                                                               M::ACROSS_EQUALS}
                                              : cycles[std::min(p, 2)];
        level.kind = One(cycle[i % cycle.size()]);
      } else {
        // Counts the two-move levels of this pack, not all levels, so that paths and pairs rotate
        // evenly however far apart those levels lie.
        const int k = twoMoveLevels++;
        const Path path = k % 2 ? Path::NEARER : newPath[p];
        const Kind pairs[] = {Two(M::RESHAPE, newest[p], path), Two(M::SAME_SIDE, M::ACROSS_EQUALS, path),
                              Two(M::PLUS_GIVES_BAR, M::MINUS_TAKES_BAR, path), Two(M::RESHAPE, M::RESHAPE, path)};
        // Pack 0 uses the first two pairs only, because the third contains MINUS_TAKES_BAR, which
        // pack 1 is to introduce.
        level.kind = pairs[p == 0 ? k % 2 : k % 4];
      }
      // Everything the kind needs counts as shared, so the level can introduce its kind; a case
      // below sets this to 0 to take that away.
      level.sharedNeeds = level.kind.Needs();
      // Lengths run 5, 6, 7 in blocks of seven levels, the same in each pack, so length does not
      // follow the pack number.
      level.length = 5 + i / 7 % 3;
      level.solutions = 1 + i % 3;
      level.timesOrDivide = i % 5 == 0;
      packs[p].push_back(level);
    }
  }
  return packs;
}

TEST(PacingProblems, GoodPacksPass) {
  const auto problems = levels::PacingProblems(GoodPacks());
  for (const std::string& problem : problems) ADD_FAILURE() << problem;
  auto packs = GoodPacks();
  // Levels 60 to 63 become two-move, with a one-move level set on either side, so the run is
  // exactly four. The case below stretches it to level 64, where the fifth is reported.
  for (int i = 59; i < 65; ++i) packs[2][i].move = i > 59 && i < 64 ? 2 : 1;  // four in a row is still fine
  EXPECT_TRUE(levels::PacingProblems(packs).empty());
}

TEST(PacingProblems, EachMissedGoalIsNamed) {
  using M = StickMove;
  const auto every = [](std::vector<LevelTraits>& pack, auto change) {
    for (LevelTraits& level : pack) change(level);
  };
  // Each case names a fragment of the expected message, with packs and levels counted from zero.
  // Some numbers depend on GoodPacks: reshaping levels 0, 2, 5 and 9 of pack 2 gives 5 because its
  // cycle already reshapes level 3.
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
      {[](auto& packs) { for (int i = 50; i < 54; ++i) packs[4][i].kind = One(M::ACROSS_EQUALS); },
       "pack_4.xml: level 53: more than 3 across-equals levels in a row"},
      {[&](auto& packs) { every(packs[2], [](LevelTraits& l) { if (l.kind.MovesABar()) l.kind = One(M::RESHAPE); }); },
       "pack_2.xml: operator-bar share 0%"},
      {[](auto& packs) { for (int i = 21; i < 100; i += 3) packs[0][i].move = 2; }, "pack_0.xml: two-move share 3"},
      {[](auto& packs) { for (auto& l : packs[4]) l.move = 1; }, "pack_4.xml: two-move share 0% is below 50%"},
      {[](auto& packs) { for (auto& l : packs[3]) l.move = 1; }, "pack_3.xml: two-move share 0% falls below"},
      {[](auto& packs) { packs[0][7].move = 2; }, "pack_0.xml: level 7: a teaching level"},
      {[](auto& packs) { packs[0][3].kind = One(M::PLUS_GIVES_BAR); }, "pack_0.xml: level 3: a teaching level"},
      {[](auto& packs) { packs[0][19].length = 9; }, "pack_0.xml: level 19: a teaching level"},
      {[](auto& packs) { for (auto& l : packs[1]) l.timesOrDivide = false; }, "pack_1.xml: no level multiplies"},
      {[](auto& packs) { for (int i : {0, 2, 5, 9}) packs[2][i].kind = One(M::RESHAPE); },
       "pack_2.xml: 5 of levels 0-9 reshape one digit"},
      {[&](auto& packs) {
         // Bars still move from level 20 on, so the pack's overall share does not hide that its
         // opening lacks them.
         for (int i = 0; i < 20; ++i)
           if (packs[3][i].kind.MovesABar()) packs[3][i].kind = One(M::RESHAPE);
       },
       "pack_3.xml: no operator's bar moves in levels 0-19"},
      // A new path whose first level has another way out is not introduced.
      {[](auto& packs) { for (auto& l : packs[4]) if (l.kind.path == Path::NO_SYMBOL) l.sharedNeeds = 0; },
       "pack_4.xml: brings no kind new to the game"},
      {[](auto& packs) { for (auto& l : packs[3]) if (l.kind.path == Path::DETOUR) l.kind.path = Path::NEARER; },
       "pack_3.xml: brings no kind new to the game"},
      // The pack's new move, never paired with an older one.
      {[&](auto& packs) {
         // MINUS_TAKES_BAR stays in the pack's one-move levels, so what goes missing is its
         // pairing with an older move, not the move itself.
         every(packs[1], [](LevelTraits& l) {
           if (l.move == 2) l.kind = Two(M::SAME_SIDE, M::ACROSS_EQUALS, Path::NEARER);
         });
       },
       "pack_1.xml: brings no kind new to the game"},
      {[](auto& packs) { for (int i = 40; i < 47; ++i) packs[1][i] = packs[1][i % 2 ? 0 : 2]; },
       "pack_1.xml: one family of moves solves 8 of 10 levels in a row"},
      {[](auto& packs) { for (int i = 50; i < 60; ++i) packs[2][i].kind = One(i % 2 ? M::SAME_SIDE : M::RESHAPE); },
       "pack_2.xml: a window of 10 levels holds only 2 kinds"},
      {[](auto& packs) { for (int i = 90; i < 100; ++i) packs[4][i].kind = packs[4][i % 3].kind; },
       "pack_4.xml: the last 10 levels mix only 3 kinds"},
      {[](auto& packs) {
         // Ties length to the pack number inside one family of moves, 5 in pack 0 up to 9 in pack
         // 4, and leaves the other families alone.
         for (int p = 0; p < 5; ++p)
           for (auto& l : packs[p])
             if (l.kind == One(M::SAME_SIDE)) l.length = 5 + p;
       },
       "within same-side levels the pack follows the question's length"},
      {[](auto& packs) { for (int p = 0; p < 5; ++p) for (auto& l : packs[p]) l.grade += l.surface = p; },
       "length makes"},
  };
  for (const auto& c : cases) {
    auto packs = GoodPacks();
    c.spoil(packs);
    const std::vector<std::string> problems = levels::PacingProblems(packs);
    bool found = false;
    // Searches all the problems, since one change may break several goals at once.
    for (const std::string& problem : problems) found = found || problem.find(c.problem) != std::string::npos;
    EXPECT_TRUE(found) << c.problem << (problems.empty() ? "" : "\n got: " + problems.front());
  }
}

}  // namespace
