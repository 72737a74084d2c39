/*
 * Opens the day's puzzle from the packs screen, follows it through answer, sharing and the way
 * back, and checks separately how the streak is worded. The scene test compares the board with a
 * level worked out again from the date, while the wording test needs no scene, only a streak and a
 * day number.
 */
#include <gtest/gtest.h>

#include "daily/daily_level.h"
#include "ingame/game_complete_controller.h"
#include "menus/main_packs_controller.h"
#include "tests/menus/menu_scene.h"

namespace {

// The day's puzzle on the board: a level of its own, whose answer and back lead where a player expects.
TEST(DailyPuzzle, PlaysOutsideThePacksWithItsOwnAnswerAndBackToThePacks) {
  MenuScene t;
  t.Start();
  t.OpenPacks();
  EXPECT_EQ(t.Shown("StreakText").GetComponent<engine::Text>()->text, "Solve it to start a streak");
  t.ClickOn("DailyButton");
  t.Frames(40);
  // Stops here if no daily level was opened, since the lines below dereference it.
  ASSERT_TRUE(t.main->dailyLevel);
  const Level expected = daily::DailyLevelOf({2024, 3, 15}).level;
  EXPECT_EQ(t.main->dailyLevel->question, expected.question);
  EXPECT_EQ(t.main->LevelInPlay(), &*t.main->dailyLevel);
  EXPECT_FALSE(t.IsShown("PacksPanel"));
  EXPECT_FALSE(t.IsShown("LevelsPanel"));

  t.ClickOn("HintButton");
  t.Frames(30);
  t.ClickOn("ShowAnswerButton");
  t.Frames(10);
  EXPECT_EQ(t.Shown("AnswerText").GetComponent<engine::Text>()->text, expected.answer);
  t.ClickOn("HintCloseButton");
  t.Frames(20);

  // Solved, the line to share names the day, the moves and the streak.
  SaveVariables::instance->SolveDailyPuzzle(SaveVariables::instance->Today());
  t.main->gameCompleteController->ShareButtonClicked();
  ASSERT_EQ(t.platform.shared.size(), 1u);
  EXPECT_EQ(t.platform.shared[0], "stickfix daily 2024-03-15 \u00b7 solved in " + std::to_string(expected.move) +
                                      (expected.move == 1 ? " move" : " moves") + " \u00b7 day 1 in a row");

  t.ClickOn("BoardBackButton");
  t.Frames(40);
  EXPECT_TRUE(t.IsShown("DailyButton"));
  EXPECT_FALSE(t.IsShown("LevelsPanel"));
  EXPECT_EQ(SaveVariables::instance->standardPackProgress.size(), 0u) << "no pack's record is touched";
}

TEST(DailyPuzzle, TheStreakLineSaysWhatTodayBringsOrKeeps) {
  daily::Streak streak;
  const int today = daily::DayNumber({2027, 1, 5});
  EXPECT_EQ(MainPacksController::StreakLine(streak, today), "Solve it to start a streak");
  // Days are plain numbers, so these are the 3rd and 4th of January. The run of 2 still stands on
  // the 5th before that day is solved, and solving it makes 3.
  streak.Solve(today - 2);
  streak.Solve(today - 1);
  EXPECT_EQ(MainPacksController::StreakLine(streak, today), "Day 2 in a row");
  streak.Solve(today);
  EXPECT_EQ(MainPacksController::StreakLine(streak, today), "Solved today \u00b7 day 3 in a row");
}

}  // namespace
