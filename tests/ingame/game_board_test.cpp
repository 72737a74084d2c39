#include <gtest/gtest.h>

#include "engine/scene.h"
#include "tests/ingame/in_game_scene.h"

using engine::Vec2;

namespace {

TEST(GameBoard, TheTopBarSlidesInFromAboveAndTakesPressesOnlyOnceInPlace) {
  InGameScene s;
  engine::GameObject& topbar = *s.board().topbar;
  auto* group = topbar.GetComponent<engine::CanvasGroup>();
  s.main->currentLevel = 99;
  s.board().ShowPanel();
  EXPECT_EQ(topbar.rect->anchorMin, (Vec2{0, 1}));
  EXPECT_EQ(topbar.rect->anchorMax, (Vec2{1, 1.15f}));
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_EQ(s.board().levelText->text, "Level 100");

  s.t.Frames(3);
  EXPECT_LT(topbar.rect->anchorMin.y, 1);  // moving
  EXPECT_GT(topbar.rect->anchorMin.y, 0.85f);
  EXPECT_FALSE(group->blocksRaycasts);
  const int hints = s.clicks();
  s.Click("HintButton");
  EXPECT_FALSE(s.hint().panel->activeSelf()) << "pressed while sliding";
  EXPECT_EQ(s.clicks(), hints);

  // Leaving mid-slide stops it where it is; the next start puts it back above the screen.
  s.board().BackButtonClicked();
  s.t.Frames(3);
  EXPECT_GT(topbar.rect->anchorMin.y, 0.85f);
  EXPECT_FALSE(group->blocksRaycasts);
  s.board().ShowPanel();
  EXPECT_EQ(topbar.rect->anchorMin, (Vec2{0, 1}));
  EXPECT_EQ(group->alpha, 0);

  s.t.Frames(30);
  EXPECT_EQ(topbar.rect->anchorMin, (Vec2{0, 0.85f}));
  EXPECT_EQ(topbar.rect->anchorMax, (Vec2{1, 1}));
  EXPECT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->blocksRaycasts);
}

TEST(GameBoard, ACoinChangeShowsItsSignAndTheNewBalanceAtOnceAndHidesAfterHalfASecond) {
  InGameScene s;
  engine::GameObject& label = s.board().coinUpdateText->gameObject();
  SaveVariables::instance->ReduceCoins(5);
  s.board().ShowReduceCoin(5);
  EXPECT_TRUE(label.activeSelf());
  EXPECT_EQ(s.board().coinUpdateText->text, "-5");
  EXPECT_EQ(s.board().coinText->text, "15");
  const float startY = label.rect->anchorMin.y;
  s.t.Frames(14);
  EXPECT_LT(label.rect->anchorMin.y, startY);  // a loss falls
  EXPECT_TRUE(label.activeSelf());
  s.t.Frames(2);
  EXPECT_FALSE(label.activeSelf());

  SaveVariables::instance->AddCoins(10);
  s.board().ShowAddCoin(10);
  EXPECT_EQ(s.board().coinUpdateText->text, "+10");
  EXPECT_EQ(s.board().coinText->text, "25");
  const float lowY = label.rect->anchorMin.y;
  s.t.Frames(5);
  EXPECT_GT(label.rect->anchorMin.y, lowY);  // a gain rises

  // Back stops the refresh, so the label stays on inside the hidden screen until the next level starts.
  s.Click("BoardBackButton");
  s.t.Frames(30);
  EXPECT_FALSE(s.board().panel->activeSelf());
  EXPECT_TRUE(label.activeSelf());
  s.board().ShowPanel();
  EXPECT_FALSE(label.activeSelf());
}

TEST(GameBoard, BackLeavesTheBoardForTheMenusColour) {
  InGameScene s;
  EXPECT_EQ(s.t.scene.camera().backgroundColor, GameBoardController::BOARD_COLOUR);
  s.Click("BoardBackButton");
  EXPECT_FALSE(s.board().panel->activeSelf());
  EXPECT_FALSE(s.main->gameShadesController->gameObject().activeSelf());
  EXPECT_EQ(s.t.scene.camera().backgroundColor, GameBoardController::MENU_COLOUR);
}

}  // namespace
