#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/ui.h"
#include "menus/level_button.h"
#include "tests/ingame/in_game_scene.h"

namespace {

struct Ending {
  int level;  // counted from 1
  const char* box;
  bool offersNext;
};

TEST(GameComplete, ThePacksLastLevelEndsInThePackEndBox) {
  for (const Ending& e : {Ending{99, "CompleteBox", true}, Ending{100, "PackEndPanel", false}}) {
    SCOPED_TRACE(e.level);
    std::vector<std::pair<int, std::string>> levels(100, {1, "5+4=6"});
    InGameScene s(e.level, levels);
    s.Solve();
    s.t.Frames(40);
    EXPECT_TRUE(s.shown(e.box));
    EXPECT_EQ(s.shown("NextButton"), e.offersNext);
    EXPECT_TRUE(s.shown(e.offersNext ? "CoinRewardedText" : "CoinRewardedAllText"));
    EXPECT_TRUE(s.complete().stars->gameObject().activeSelf());
  }
}

TEST(GameComplete, TheFirstCompletionEarnsACoinAndAReplayNothing) {
  InGameScene s;
  s.Solve();
  s.t.Frames(7);  // the quarter-second pause
  EXPECT_EQ(s.coins(), 20);
  EXPECT_EQ(s.Starts("success"), 0);
  s.t.Frames(2);
  EXPECT_EQ(s.Starts("success"), 1);
  EXPECT_EQ(s.coins(), 21);
  EXPECT_NE(s.record().find(R"("standardPackProgress":{"0":1},"coins":21)"), std::string::npos) << s.record();
  s.t.Frames(30);
  EXPECT_EQ(s.complete().completeBox->localScale.x, 1);
  EXPECT_EQ(s.board().coinUpdateText->text, "+1");

  s.Click("CompleteRestartButton");
  s.t.Frames(40);
  s.Solve();
  s.t.Frames(40);
  EXPECT_FALSE(s.shown("CoinRewardedText"));
  EXPECT_EQ(s.coins(), 21);
  EXPECT_NE(s.record().find(R"("standardPackProgress":{"0":1},"coins":21)"), std::string::npos) << s.record();
}

TEST(GameComplete, BackDuringThePauseStillRecordsTheLevelAndItsCoin) {
  InGameScene s;
  s.Solve();
  ASSERT_TRUE(s.complete().panel->activeSelf());
  s.t.scene.input().KeyUp(engine::Key::ESCAPE);
  s.t.Frames(1);
  EXPECT_FALSE(s.complete().panel->activeSelf());
  EXPECT_FALSE(s.board().panel->activeSelf());
  EXPECT_EQ(s.coins(), 20);
  s.t.Frames(10);
  EXPECT_EQ(s.coins(), 21);
  EXPECT_NE(s.record().find(R"("standardPackProgress":{"0":1},"coins":21)"), std::string::npos) << s.record();
  EXPECT_FALSE(s.complete().panel->activeSelf());
}

// Leaving inside the pause shows the levels and the sidebar before the level is recorded; the
// recording must reach them, or they show a state the save no longer holds.
TEST(GameComplete, LeavingInsideThePauseShowsTheLevelsAndSidebarAsRecorded) {
  InGameScene s(1, {{1, "5+4=6"}, {1, "8-3=3"}});
  s.Solve();
  s.t.scene.input().KeyUp(engine::Key::ESCAPE);
  s.t.Frames(1);
  ASSERT_TRUE(s.shown("LevelsPanel"));
  ASSERT_EQ(s.coins(), 20) << "left before the level was recorded";
  s.t.Frames(40);
  ASSERT_EQ(s.coins(), 21);
  auto text = [&](const char* name) { return s.t.scene.FindVisible(name)->GetComponent<engine::Text>()->text; };
  EXPECT_EQ(text("ProgressText"), "1%");
  EXPECT_EQ(text("CoinText"), "21");
  EXPECT_FALSE(s.t.scene.FindVisible("Level2")->GetComponent<LevelButton>()->isLocked);
  EXPECT_TRUE(s.t.scene.FindVisible("Level3")->GetComponent<LevelButton>()->isLocked);
}

TEST(GameComplete, NextLevelOpensTheFollowingLevelOfThePack) {
  InGameScene s(1, {{1, "5+4=6"}, {1, "8-3=3"}});
  s.Solve();
  s.t.Frames(40);
  s.Click("NextButton");
  EXPECT_EQ(s.main->currentLevel, 1);
  EXPECT_FALSE(s.complete().panel->activeSelf());
  EXPECT_FALSE(s.complete().stars->gameObject().activeSelf());
  EXPECT_EQ(s.board().levelText->text, "Level 2");
  EXPECT_EQ(s.main->gameShadesController->shadeClusters.size(), 5u);
}

// Nothing on the panel may read as a score: the stars are a burst that flies out as the box opens and is gone.
TEST(GameComplete, TheStarsBurstWhenTheBoxOpensFadeAndEnd) {
  InGameScene s;
  std::function<void(const engine::GameObject&)> noRating = [&](const engine::GameObject& o) {
    const auto* image = o.GetComponent<engine::Image>();
    EXPECT_FALSE(image && image->sprite == "star") << o.name << " is a fixed star";
    for (const auto& child : o.children()) noRating(*child);
  };
  noRating(*s.complete().panel);

  const engine::ParticleEffect& stars = *s.complete().stars;
  s.Solve();
  s.t.Frames(6);
  EXPECT_FALSE(stars.playing()) << "not before the box opens";
  s.t.Frames(3);
  ASSERT_TRUE(stars.playing());
  const size_t burst = stars.particles().size();
  EXPECT_GE(burst, 20u);
  const engine::Vec2 first = stars.particles().front().position;
  s.t.Frames(20);
  ASSERT_TRUE(stars.playing());
  EXPECT_NE(stars.particles().front().position, first) << "they fly";
  float faded = 1;
  for (const auto& p : stars.particles()) faded = std::min(faded, p.opacity());
  EXPECT_LT(faded, 1) << "they fade";
  s.t.Frames(30);
  EXPECT_FALSE(stars.playing()) << "and end by themselves";
  EXPECT_EQ(s.complete().completeBox->localScale.x, 1);
}

}  // namespace
