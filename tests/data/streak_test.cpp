#include "daily/streak.h"

#include <gtest/gtest.h>

#include "daily/calendar.h"
#include "data/streak_record.h"

namespace {

using daily::Streak;

// A day of January 2027 by its date.
int Jan(int day) { return daily::DayNumber({2027, 1, day}); }

TEST(Streak, CountsDaysInARowAndSurvivesAClockSetForwardAndBack) {
  Streak streak;
  EXPECT_EQ(streak.InARow(Jan(5)), 0);
  EXPECT_TRUE(streak.Solve(Jan(5)));
  EXPECT_FALSE(streak.Solve(Jan(5)));  // twice in a day: counted once
  EXPECT_TRUE(streak.Solve(Jan(6)));
  EXPECT_EQ(streak.InARow(Jan(6)), 2);
  EXPECT_EQ(streak.InARow(Jan(7)), 2);  // today's still to solve
  EXPECT_EQ(streak.InARow(Jan(8)), 0);  // a day skipped
  EXPECT_TRUE(streak.Solve(Jan(8)));
  EXPECT_EQ(streak.InARow(Jan(8)), 1);
  EXPECT_EQ(streak.Best(Jan(8)), 2);

  // The clock moved ahead to the 20th and a solve there, then back to the 9th.
  EXPECT_TRUE(streak.Solve(Jan(20)));
  EXPECT_EQ(streak.InARow(Jan(20)), 1);
  EXPECT_EQ(streak.InARow(Jan(9)), 1);  // nothing lost
  EXPECT_EQ(streak.Best(Jan(9)), 2);
  EXPECT_TRUE(streak.Solve(Jan(9)));
  EXPECT_EQ(streak.InARow(Jan(9)), 2);
  EXPECT_EQ(streak.Best(Jan(9)), 2);    // nothing gained from the 20th before it comes
  EXPECT_FALSE(streak.Solve(Jan(20)));  // already paid when it comes
  for (int d = 10; d <= 19; ++d) streak.Solve(Jan(d));
  EXPECT_EQ(streak.InARow(Jan(20)), 13);  // the 8th to the 20th
  EXPECT_EQ(streak.Best(Jan(20)), 13);
}

TEST(Streak, ForgetsTheOldestRunsButNotTheirBest) {
  Streak streak;
  for (int d = 0; d < 10; ++d) streak.Solve(1000 + d);
  for (std::size_t run = 0; run < Streak::MAX_RUNS; ++run) streak.Solve(2000 + 2 * static_cast<int>(run));
  EXPECT_EQ(streak.runs().size(), Streak::MAX_RUNS);
  EXPECT_EQ(streak.Best(3000), 10);
}

TEST(StreakRecord, ReadsBackWhatItWritesAndADamagedPartCostsOnlyItself) {
  Streak streak;
  for (int d : {3, 4, 5, 9}) streak.Solve(Jan(d));
  const std::string text = WriteStreak(streak);
  EXPECT_EQ(text, R"({"solved":[["2027-01-03","2027-01-05"],["2027-01-09","2027-01-09"]],"best":0})");
  Streak read;
  EXPECT_EQ(ReadStreak(text, read), std::vector<std::string>{});
  EXPECT_EQ(read, streak);

  const struct {
    const char* text;
    int inARowOn9th, best, faults;
  } cases[] = {
      {R"({"solved":[["2027-01-03","2027-01-09"],["2027-02-30","2027-03-01"]],"best":2})", 7, 7, 1},
      {R"({"solved":[["2027-01-07","2027-01-08"],"x",[1,2]],"best":"many"})", 2, 2, 3},
      {R"({"solved":{"a":1},"best":40})", 0, 40, 1},
      {R"({"solved":[["2027-01-08","2027-01-07"]],"best":-1})", 0, 0, 2},
      {"not json", 0, 0, 1},
      {"[]", 0, 0, 1},
  };
  for (const auto& c : cases) {
    Streak s;
    EXPECT_EQ(static_cast<int>(ReadStreak(c.text, s).size()), c.faults) << c.text;
    EXPECT_EQ(s.InARow(Jan(9)), c.inARowOn9th) << c.text;
    EXPECT_EQ(s.Best(Jan(9)), c.best) << c.text;
  }
}

}  // namespace
