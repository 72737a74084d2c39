#include <string>
#include <vector>

#include "board/rules/moves.h"
#include "daily/daily_level.h"
#include "game_run.h"

namespace {

using nlohmann::json;

// The drags that take the day's question to its answer, as the level tool makes them: so a run that solves the
// board proves the game made the same level from the same date.
std::string SolveDay(const daily::Date& date) {
  const Level level = daily::DailyLevelOf(date).level;
  std::string drags;
  board::ForEachRearrangement(*board::RowFromQuestion(level.question), level.move, board::ReadDigit,
                              [&](const board::Rearrangement& board) {
                                if (!drags.empty() || board.text != level.answer) return;
                                std::vector<std::string> from, to;
                                for (const board::ClusterChange& change : board.changes)
                                  for (int slot = 0; slot < 8; ++slot) {
                                    const std::string name = "@Cluster" + std::to_string(change.cluster + 1) +
                                                             "/Slot" + std::to_string(slot + 1);
                                    if (change.vacated & (1u << slot)) from.push_back(name);
                                    if (change.filled & (1u << slot)) to.push_back(name);
                                  }
                                for (std::size_t i = 0; i < from.size(); ++i)
                                  drags += "drag " + from[i] + " " + to[i] + "\nwait 10\n";
                              });
  return drags + "wait 40\n";
}

const std::string OPEN = "wait 3\nclick @StartButton\nwait 40\nclick @DailyButton\nwait 40\n";
const std::string AGAIN = "click @DailyMenuButton\nwait 40\nclick @DailyButton\nwait 40\n";

class DailyRoad : public GameRun {
 protected:
  // One run on `date`: the record's coins and the streak as stored.
  void Day(const daily::Date& date, const std::string& script, int coins, const json& solved) {
    SCOPED_TRACE(daily::DateText(date));
    const Session run = Play(script, "--size 480x270 --date " + daily::DateText(date));
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(Member(run, "coins"), coins) << run.text;
    std::ifstream in(data() / "store.json");
    const json store = json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.value("Tolvermane.daily", json()).is_string()) << store.dump();
    EXPECT_EQ(json::parse(store["Tolvermane.daily"].get<std::string>())["solved"], solved);
  }
};

TEST_F(DailyRoad, AStreakOverFakedDaysPaysOnceADayAndSurvivesAClockMovedAheadAndBack) {
  const daily::Date monday{2027, 1, 4}, tuesday{2027, 1, 5}, thursday{2027, 1, 7}, friday{2027, 1, 8},
      nextMonday{2027, 1, 11};
  Day(monday, OPEN + SolveDay(monday) + "click @ShareButton\nwait 5\n", 21, json::parse(R"([["2027-01-04","2027-01-04"]])"));
  // Solved twice in a day: paid once.
  Day(tuesday, OPEN + SolveDay(tuesday) + AGAIN + SolveDay(tuesday), 22,
      json::parse(R"([["2027-01-04","2027-01-05"]])"));
  // Wednesday skipped: a new run begins.
  Day(thursday, OPEN + SolveDay(thursday), 23, json::parse(R"([["2027-01-04","2027-01-05"],["2027-01-07","2027-01-07"]])"));
  // The clock ahead to next Monday, then back to Friday: Thursday's run goes on, and Monday pays no more when it comes.
  Day(nextMonday, OPEN + SolveDay(nextMonday), 24,
      json::parse(R"([["2027-01-04","2027-01-05"],["2027-01-07","2027-01-07"],["2027-01-11","2027-01-11"]])"));
  Day(friday, OPEN + SolveDay(friday), 25,
      json::parse(R"([["2027-01-04","2027-01-05"],["2027-01-07","2027-01-08"],["2027-01-11","2027-01-11"]])"));
  Day(nextMonday, OPEN + SolveDay(nextMonday), 25,
      json::parse(R"([["2027-01-04","2027-01-05"],["2027-01-07","2027-01-08"],["2027-01-11","2027-01-11"]])"));
}

}  // namespace
