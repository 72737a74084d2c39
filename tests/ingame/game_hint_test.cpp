#include <gtest/gtest.h>

#include "board/shade_cluster.h"
#include "board/stick.h"
#include "tests/ingame/in_game_scene.h"

namespace {

// A starting balance and its outcome, on either side of the price: 5 pays and leaves 0, 4 is
// refused and stays 4.
struct Price {
  int balance;
  bool canBuy;
  int after;
};

TEST(GameHint, TheAnswerCostsFiveCoinsAndNeedsThemAll) {
  for (const Price& p : {Price{5, true, 0}, Price{4, false, 4}}) {
    SCOPED_TRACE(p.balance);
    InGameScene s;
    SaveVariables::instance->coins = p.balance;
    s.Click("HintButton");
    s.t.Frames(30);
    EXPECT_EQ(s.hint().showButton->interactable, p.canBuy);
    const int clicks = s.clicks();
    s.hint().ShowButtonClicked();  // a press that arrives anyway
    EXPECT_EQ(s.coins(), p.after);
    // A refused press makes no click sound either.
    EXPECT_EQ(s.clicks(), clicks + (p.canBuy ? 1 : 0));
    EXPECT_EQ(s.hint().answerBox->activeSelf(), p.canBuy);
    EXPECT_EQ(s.hint().optionsBox->activeSelf(), !p.canBuy);
    if (p.canBuy) { EXPECT_NE(s.record().find("\"coins\":0,"), std::string::npos) << s.record(); }
  }
}

TEST(GameHint, AnAnswerIsBoughtOncePerStartOfTheLevel) {
  // Both levels have the same equation, so paying again on the second cannot be put down to a
  // different answer.
  InGameScene s(1, {{2, "5+4=6"}, {1, "5+4=6"}});
  // The frames let the panel finish opening before anything on it is clicked.
  auto reopen = [&] {
    s.Click("HintButton");
    s.t.Frames(30);
  };
  reopen();
  s.Click("ShowAnswerButton");
  EXPECT_EQ(s.coins(), 15);
  EXPECT_EQ(s.hint().answerText->text, "5+4=6");  // as the level file has it
  s.Click("HintCloseButton");
  s.t.Frames(30);

  reopen();
  EXPECT_TRUE(s.shown("AnswerText")) << "bought already";
  s.Click("HintCloseButton");
  s.t.Frames(30);

  s.board().RestartButtonClicked();  // the board's own restart keeps it
  reopen();
  EXPECT_TRUE(s.shown("AnswerText"));
  EXPECT_EQ(s.coins(), 15);
  s.Click("HintCloseButton");

  s.main->gameCompleteController->RestartButtonClicked();  // a fresh start of the level forgets it
  s.t.Frames(30);
  reopen();
  EXPECT_TRUE(s.shown("ShowAnswerButton"));
  s.Click("ShowAnswerButton");
  EXPECT_EQ(s.coins(), 10);
  s.Click("HintCloseButton");

  s.main->gameCompleteController->NextLevelButtonClicked();
  s.t.Frames(30);
  reopen();
  EXPECT_TRUE(s.shown("ShowAnswerButton"));
  EXPECT_EQ(s.coins(), 10);
}

TEST(GameHint, TheWatchButtonWaitsForAVideo) {
  InGameScene s;
  // Turned off before the panel opens, so the button's state is right from its first showing.
  s.ads->enabled = false;
  s.Click("HintButton");
  EXPECT_FALSE(s.hint().watchButton->interactable);
  s.hint().WatchButtonClicked();
  s.t.Frames(2);
  EXPECT_FALSE(s.ads->showing());
  EXPECT_TRUE(s.hint().optionsBox->activeInHierarchy());
}

// The glowing sticks, as cluster and slot numbers from 1, as scripts name them.
std::vector<std::pair<int, int>> Glowing(InGameScene& s) {
  std::vector<std::pair<int, int>> lit;
  for (const ShadeCluster* cluster : s.main->gameShadesController->shadeClusters)
    for (const Stick* stick : cluster->sticks)
      if (stick->markedAsClue()) lit.push_back({cluster->cluster + 1, stick->pos + 1});
  return lit;
}

// 2+2=7 is solved by 2+5=7: the second 2's upper right and lower left go to its upper left and lower right.
TEST(GameHint, AClueLightsTheStickStillToMoveUntilTheLevelStartsAgain) {
  using Lit = std::vector<std::pair<int, int>>;
  InGameScene s(app::LevelChoice{1, 1}, LevelPack({{2, "2+2=7"}}, {"2+5=7"}));
  auto buy = [&] {
    s.Click("HintButton");
    s.t.Frames(30);
    s.Click("ShowClueButton");
    s.t.Frames(5);
  };
  buy();
  EXPECT_EQ(s.coins(), 18);
  EXPECT_FALSE(s.shown("HintPanel")) << "closed on the board it lights";
  EXPECT_EQ(Glowing(s), (Lit{{3, 3}}));

  s.Drag("Cluster3/Slot3", "Cluster3/Slot2");
  s.t.Frames(5);
  EXPECT_EQ(s.main->gameShadesController->move, 1);
  EXPECT_EQ(Glowing(s), (Lit{{3, 5}})) << "after the first move, the other one";

  s.Click("HintButton");
  s.t.Frames(30);
  EXPECT_TRUE(s.shown("ClueOnBoard"));
  s.Click("ShowClueButton");  // bought already: it only closes the panel
  s.t.Frames(5);
  EXPECT_EQ(s.coins(), 18);
  EXPECT_FALSE(s.shown("HintPanel"));

  s.board().RestartButtonClicked();  // the board's own restart keeps it, on the board laid out again
  s.t.Frames(5);
  EXPECT_EQ(Glowing(s), (Lit{{3, 3}}));

  s.Drag("Cluster3/Slot3", "Cluster3/Slot2");
  s.t.Frames(5);
  s.Drag("Cluster3/Slot5", "Cluster3/Slot6");
  s.t.Frames(5);
  ASSERT_EQ(s.main->gameShadesController->move, 2);
  EXPECT_EQ(Glowing(s), Lit{}) << "solved, every stick lights alike";

  s.t.Frames(40);
  s.main->gameCompleteController->RestartButtonClicked();  // a fresh start of the level forgets it
  s.t.Frames(30);
  EXPECT_EQ(Glowing(s), Lit{});
  s.Click("HintButton");
  s.t.Frames(30);
  EXPECT_TRUE(s.shown("ShowClueButton"));
  EXPECT_FALSE(s.shown("ClueOnBoard"));
}

}  // namespace
