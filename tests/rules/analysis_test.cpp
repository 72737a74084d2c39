#include "board/rules/analysis.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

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
    const char* kind;
  } cases[] = {
      {"6+4=4", 1, "0+4=4", "reshape"},
      {"8-5=0", 1, "6-6=0", "same-side"},
      {"7+7=9", 1, "1+7=8", "across-equals"},
      {"6+4=4", 1, "8-4=4", "plus-gives-bar"},
      {"2-4=8", 1, "2+4=6", "minus-takes-bar"},
      {"1-6+1=6", 1, "1+6-1=6", "operators-swap"},
      // Two moves pair up the easiest way, and the first move that leads somewhere names the path.
      {"17-1-3=2", 2, "11-7-2=2", "reshape+same-side nearer"},  // 11-7-3=2 is 1 off, not 11
      {"0+9=5", 2, "6+3=9", "reshape+across-equals detour"},    // 6+9=5 or 0+3=9: further off
      {"6+6=9", 2, "0+6=6", "reshape+reshape detour"},          // 0+6=9 is as far off as 6+6=9
      {"1-11=16", 2, "1+11=12", "reshape+minus-takes-bar no-symbol"},  // the 6 is no digit halfway
  };
  for (const auto& c : cases) {
    const levels::LevelAnalysis analysis = levels::Analyse(c.question, c.moves);
    const levels::Solution* s = Find(analysis, c.solution);
    ASSERT_TRUE(s) << c.question << " -> " << c.solution;
    EXPECT_EQ(s->kind.Name(), c.kind) << c.solution;
  }
}

TEST(Analyse, MarksOfTheAnswer) {
  using namespace levels;
  const struct {
    const char* question;
    unsigned marks;
  } cases[] = {
      {"39+9=102", TENS},
      {"5+8+1=21+1", BOTH_SIDES},
      {"13=9+9+2", ANSWER_ON_LEFT},
      {"3x3=6", TIMES_OR_DIVIDE},
      {"6+4=4", MIXED_SOLUTIONS},  // 0+4=4 reshapes, 8-4=4 takes the plus's bar
      {"2-4=8", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Analyse(c.question, 1).grade.marks, c.marks) << c.question;
}

TEST(Analyse, GradeIsTheInsightFirst) {
  // A longer question of the same kind grades a little higher; a harder kind a lot.
  const levels::Grade shortReshape = levels::Analyse("3+1=3", 1).grade;
  const levels::Grade longReshape = levels::Analyse("3-1-4=0", 1).grade;
  const levels::Grade acrossEquals = levels::Analyse("7+7=6", 1).grade;
  EXPECT_EQ(shortReshape.kind.Name(), longReshape.kind.Name());
  EXPECT_GT(longReshape.surface, shortReshape.surface);
  EXPECT_DOUBLE_EQ(longReshape.insight, shortReshape.insight);
  EXPECT_GT(acrossEquals.insight, longReshape.insight + 1);
  EXPECT_DOUBLE_EQ(longReshape.value, longReshape.insight + longReshape.surface);
  // Every solution of 2-4=8 needs the minus to take a bar; 6+4=4 also gives way to a reshape.
  EXPECT_TRUE(levels::Analyse("2-4=8", 1).grade.sharedNeeds & levels::InsightOf(levels::StickMove::MINUS_TAKES_BAR));
  EXPECT_FALSE(levels::Analyse("6+4=4", 1).grade.sharedNeeds & levels::InsightOf(levels::StickMove::PLUS_GIVES_BAR));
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
  EXPECT_EQ(one.grade.kind.Name(), "reshape");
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
