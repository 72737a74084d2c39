#include "tools/levels/analysis.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using levels::MoveKind;

const levels::Solution* Find(const levels::LevelAnalysis& analysis, const std::string& text) {
  for (const levels::Solution& s : analysis.solutions)
    if (s.text == text) return &s;
  return nullptr;
}
// A solution found in a temporary analysis would point into freed memory.
const levels::Solution* Find(levels::LevelAnalysis&&, const std::string&) = delete;

TEST(Analyse, KindOfEachSolution) {
  const struct {
    const char* question;
    int moves;
    const char* solution;
    MoveKind kind;
    int effort;
  } cases[] = {
      {"6+4=4", 1, "0+4=4", MoveKind::WITHIN_DIGIT, 1},
      {"6+4=4", 1, "8-4=4", MoveKind::PLUS_BAR, 4},
      {"8-5=0", 1, "6-6=0", MoveKind::BETWEEN_DIGITS, 2},
      {"7+7=9", 1, "1+7=8", MoveKind::ACROSS_EQUALS, 3},
      // Two moves pair up the cheapest way: both within their own digit.
      {"6+6=9", 2, "0+9=9", MoveKind::WITHIN_DIGIT, 2},
  };
  for (const auto& c : cases) {
    const levels::LevelAnalysis analysis = levels::Analyse(c.question, c.moves);
    const levels::Solution* s = Find(analysis, c.solution);
    ASSERT_TRUE(s) << c.question << " -> " << c.solution;
    EXPECT_EQ(s->kind, c.kind) << c.solution;
    EXPECT_EQ(s->effort, c.effort) << c.solution;
  }
}

TEST(Analyse, GotchasAreFlagged) {
  // Each analysis stays alive while its solutions are looked at.
  const levels::LevelAnalysis twoMoves = levels::Analyse("1+17=2", 2);
  const levels::Solution* emptied = Find(twoMoves, "1+7=8");
  ASSERT_TRUE(emptied);
  EXPECT_TRUE(emptied->emptiesDigit);
  EXPECT_FALSE(emptied->leadingZero || emptied->dividesByZero);

  const levels::LevelAnalysis zeroFirst = levels::Analyse("65=5", 1);
  const levels::Solution* leading = Find(zeroFirst, "05=5");
  ASSERT_TRUE(leading);
  EXPECT_TRUE(leading->leadingZero);

  const levels::LevelAnalysis byZero = levels::Analyse("6/9=3/0", 1);
  const levels::Solution* infinite = Find(byZero, "6/0=3/0");
  ASSERT_TRUE(infinite);
  EXPECT_TRUE(infinite->dividesByZero);

  const levels::LevelAnalysis ordinary = levels::Analyse("6+4=4", 1);
  const levels::Solution* plain = Find(ordinary, "0+4=4");
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->IsGotcha());
}

TEST(Analyse, HabitShapesThatWouldBeTrue) {
  const struct {
    const char* question;
    const char* drawn;
  } cases[] = {
      {"4+5=3", "4+5=9"},  // the 3's bottom stick up to the left: a 9 without its tail
      {"5+2=8", "6+2=8"},  // the 5's top stick down to the left: a 6 without its top
      {"4+1=8", "7+1=8"},  // the 4's middle stick to the top: a 7 with four sticks
      {"6+4=4", "5+4=9"},  // a stick from the 6 to the top of the last 4
  };
  for (const auto& c : cases) {
    const levels::LevelAnalysis analysis = levels::Analyse(c.question, 1);
    EXPECT_NE(std::find(analysis.misdrawn.begin(), analysis.misdrawn.end(), c.drawn), analysis.misdrawn.end())
        << c.question;
    EXPECT_FALSE(Find(analysis, c.drawn)) << c.drawn;
  }
  EXPECT_TRUE(levels::Analyse("1+0=7", 1).misdrawn.empty());
}

TEST(Analyse, FewerMovesAndGrade) {
  const levels::LevelAnalysis two = levels::Analyse("6+4=4", 2);
  EXPECT_FALSE(two.fewer.empty());
  const levels::LevelAnalysis one = levels::Analyse("6+4=4", 1);
  EXPECT_TRUE(one.fewer.empty());
  EXPECT_EQ(one.grade.kind, MoveKind::WITHIN_DIGIT);
  // Longer, multi-digit, single-solution and two-move questions all grade higher.
  EXPECT_LT(levels::Analyse("6+4=4", 1).grade.value, levels::Analyse("16+4=14", 1).grade.value);
  EXPECT_LT(levels::Analyse("6+4=4", 1).grade.value, levels::Analyse("9-5=8", 2).grade.value);
  EXPECT_FALSE(levels::Analyse("1?1=2", 1).readable);
}

TEST(Text, Helpers) {
  EXPECT_TRUE(levels::HasLeadingZero("05=5"));
  EXPECT_TRUE(levels::HasLeadingZero("1+01=2"));
  EXPECT_FALSE(levels::HasLeadingZero("10+0=10"));
  EXPECT_TRUE(levels::DividesByZero("6/0=3"));
  EXPECT_TRUE(levels::DividesByZero("6/00=3"));
  EXPECT_FALSE(levels::DividesByZero("6/10=3"));
  EXPECT_TRUE(levels::RunsFitInt32("2147483647=1"));
  EXPECT_FALSE(levels::RunsFitInt32("1=2147483648"));
  for (const char* good : {"1+2=3", "12x3-4=5/6", "5=5"}) EXPECT_TRUE(levels::IsWellFormed(good)) << good;
  for (const char* bad : {"1+2", "1=2=3", "=5", "5=", "1++2=3", "-1=1", "1+2=3-", "1?=1"})
    EXPECT_FALSE(levels::IsWellFormed(bad)) << bad;
}

TEST(SwappedOperands, OnlyWholeOperandsOfPlusAndTimes) {
  const struct {
    const char* question;
    std::vector<std::string> swapped;
  } cases[] = {
      {"3+5=9", {"5+3=9"}},
      {"2x7=15", {"7x2=15"}},
      {"8-3=6", {}},
      {"6/2=4", {}},
      {"4+4=9", {}},
      {"2+3x4=15", {"2+4x3=15"}},  // 2 + 3 is not a whole operand pair
      {"8/2x4=16", {}},
      {"5-2+3=7", {}},
      {"1+2+3=7", {"2+1+3=7", "1+3+2=7"}},
      {"9=3+5", {"9=5+3"}},
  };
  for (const auto& c : cases) EXPECT_EQ(levels::SwappedOperands(c.question), c.swapped) << c.question;
}

}  // namespace
