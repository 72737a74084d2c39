/*
 * Tests the level of the day from the calendar up to the command that prints it. Dates are parsed
 * and turned into day numbers and weekdays, a date yields a level, and that level is analysed
 * afresh and held against the same rules as the packs. The expected values for the command come
 * from the generator itself, so they follow it when its choices change.
 */
#include <gtest/gtest.h>

#include "board/rules/analysis.h"
#include "daily/daily_level.h"
#include "tools/levels/check.h"
#include "tools/levels/cli.h"
#include "tools/levels/daily_days.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace {

using daily::Date;

// Both digits of month and day are required and nothing may follow them. The year 2000 has a 29
// February because 400 divides it, while 2100 has none. Dates before 1970 are refused, so a parsed
// date never has a negative day number.
TEST(ParseDate, TakesOnlyRealDaysInOneShape) {
  const struct {
    const char* text;
    std::optional<Date> date;
  } cases[] = {
      {"2027-01-05", Date{2027, 1, 5}}, {"2028-02-29", Date{2028, 2, 29}}, {"2000-02-29", Date{2000, 2, 29}},
      {"2100-02-29", std::nullopt},     {"2027-02-29", std::nullopt},      {"2027-13-01", std::nullopt},
      {"2027-04-31", std::nullopt},     {"2027-1-05", std::nullopt},       {"2027-01-05x", std::nullopt},
      {"20x7-01-05", std::nullopt},     {"1969-12-31", std::nullopt},      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(daily::ParseDate(c.text), c.date) << c.text;
  EXPECT_EQ(daily::DateText({2027, 1, 5}), "2027-01-05");
}

TEST(Calendar, CountsDaysAndWeekdays) {
  EXPECT_EQ(daily::DayNumber({1970, 1, 1}), 0);
  // 57 years of 365 days make 20805, and the 14 leap days from 1972 to 2024 bring it to 20819.
  EXPECT_EQ(daily::DayNumber({2027, 1, 1}), 20819);
  EXPECT_EQ(daily::Weekday({1970, 1, 1}), 3);  // a Thursday
  EXPECT_EQ(daily::Weekday({2027, 1, 4}), 0);  // a Monday
  EXPECT_EQ(daily::Weekday({2027, 1, 10}), 6);
  // Converts there and back from 2024 into 2052. Steps of 37 days fall on changing days of the
  // month and of the week.
  for (int day = 20000; day < 30000; day += 37) EXPECT_EQ(daily::DayNumber(daily::DateOfDay(day)), day);
  EXPECT_EQ(daily::DateOfDay(daily::DayNumber({2028, 2, 29}) + 1), (Date{2028, 3, 1}));
}

TEST(DailyLevelOf, TheSameDateTheSameLevelAndTheWeekRises) {
  // Monday 2027-01-04 to Sunday 2027-01-10.
  std::set<std::string> questions;
  for (int d = 4; d <= 10; ++d) {
    const Date date{2027, 1, d};
    const daily::DailyLevel day = daily::DailyLevelOf(date);
    const daily::DailyLevel again = daily::DailyLevelOf(date);
    EXPECT_EQ(day.level.question, again.level.question);
    EXPECT_EQ(day.level.answer, again.level.answer);
    // Monday to Wednesday, the 4th to the 6th, take one move and the rest of the week takes two.
    EXPECT_EQ(day.level.move, d <= 6 ? 1 : 2) << daily::DateText(date);
    EXPECT_TRUE(daily::IsProven(day.level.question, day.level.move, levels::Analyse(day.level.question, day.level.move)));
    EXPECT_EQ(levels::DailyProblems(day), std::vector<std::string>{}) << daily::DateText(date);
    questions.insert(day.level.question);
  }
  // A set drops duplicates, so seven entries mean that no question came twice in the week.
  EXPECT_EQ(questions.size(), 7u);
}

TEST(IsProven, RejectsWhatCheckRejects) {
  const struct {
    const char* question;
    int moves;
    bool proven;
  } cases[] = {
      {daily::STAND_IN_QUESTION, 1, true},
      {"6+4=4", 2, false},  // solvable with one move
      {"1+1=8", 1, false},  // no answer
      {"5+3=8", 1, false},  // already true
      {"8+8=8", 1, false},
  };
  for (const auto& c : cases) {
    const levels::LevelAnalysis analysis = levels::Analyse(c.question, c.moves);
    EXPECT_EQ(daily::IsProven(c.question, c.moves, analysis), c.proven) << c.question;
    if (c.proven) {
      // Easiest() is dereferenced only for proven cases, as a question without solutions has none
      // to give. Its text serves as the answer, and index 0 picks a pack where the habit shapes
      // are refused too.
      const Level level{c.moves, c.question, analysis.Easiest()->text};
      EXPECT_EQ(levels::LevelProblems(level, analysis, 0), std::vector<std::string>{}) << c.question;
    }
  }
}

TEST(DailyCommand, PrintsAndProvesOrRefuses) {
  std::ostringstream out, err;
  ASSERT_EQ(levels::RunCommand({"daily", "2027-01-04", "--days", "2"}, out, err), 0) << out.str();
  const daily::DailyLevel monday = daily::DailyLevelOf({2027, 1, 4});
  const std::string printed = out.str();
  // The first line holds date, weekday, number of moves, question, answer, kind and boards, parted
  // by single spaces. The moves can be written as a fixed 1 because the date is a Monday.
  EXPECT_EQ(printed.substr(0, printed.find('\n')),
            "2027-01-04 Mon 1 " + monday.level.question + " " + monday.level.answer + " " + monday.kind.Name() + " " +
                std::to_string(monday.boards));
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 2);
  // The type is spelled out because a range-based for cannot deduce one from nested braces.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"daily"}, {"daily", "2027-02-30"}, {"daily", "2027-01-04", "--days", "0"}, {"daily", "2027-01-04", "--days"}}) {
    std::ostringstream o, e;
    EXPECT_EQ(levels::RunCommand(bad, o, e), 2) << bad.size();
    EXPECT_NE(e.str(), "");
  }
}

}  // namespace
