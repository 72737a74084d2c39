#include <gtest/gtest.h>

#include "board/shade_cluster.h"
#include "board/stick.h"
#include "engine/scene.h"
#include "tests/ingame/in_game_scene.h"

using engine::Vec2;

namespace {

TEST(GameBoard, TheTopBarSlidesInFromAboveAndTakesPressesOnlyOnceInPlace) {
  InGameScene s;
  engine::GameObject& topbar = *s.board().topbar;
  auto* group = topbar.GetComponent<engine::CanvasGroup>();
  // The level index counts from 0 while the text counts from 1, so 99 must read "Level 100". It is
  // set before ShowPanel because the text is read without a frame in between.
  s.main->currentLevel = 99;
  s.board().ShowPanel();
  EXPECT_EQ(topbar.rect->anchorMin, (Vec2{0, 1}));
  // Anchors are fractions of the parent's height: 1 to 1.15 is wholly above the screen, and has
  // the same 0.15 height as the resting place from 0.85 to 1.
  EXPECT_EQ(topbar.rect->anchorMax, (Vec2{1, 1.15f}));
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_EQ(s.board().levelText->text, "Level 100");

  s.t.Frames(3);
  EXPECT_LT(topbar.rect->anchorMin.y, 1);  // moving
  EXPECT_GT(topbar.rect->anchorMin.y, 0.85f);
  EXPECT_FALSE(group->blocksRaycasts);
  // The number of click sounds is compared as well as the panel, so a press that made a sound
  // without opening the hint would also fail.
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

  // Thirty frames are enough for the whole slide; only at its end may the bar be opaque and take
  // presses.
  s.t.Frames(30);
  EXPECT_EQ(topbar.rect->anchorMin, (Vec2{0, 0.85f}));
  EXPECT_EQ(topbar.rect->anchorMax, (Vec2{1, 1}));
  EXPECT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->blocksRaycasts);
}

TEST(GameBoard, ACoinChangeShowsItsSignAndTheNewBalanceAtOnceAndHidesAfterHalfASecond) {
  InGameScene s;
  engine::GameObject& label = s.board().coinUpdateText->gameObject();
  // The balance starts at 20, so this leaves 15. No frame runs between showing the change and
  // reading both texts, which is what proves "at once".
  SaveVariables::instance->ReduceCoins(5);
  s.board().ShowReduceCoin(5);
  EXPECT_TRUE(label.activeSelf());
  EXPECT_EQ(s.board().coinUpdateText->text, "-5");
  EXPECT_EQ(s.board().coinText->text, "15");
  const float startY = label.rect->anchorMin.y;
  // The half second is bracketed: after 14 frames the label is still up, after 16 it is gone.
  s.t.Frames(14);
  EXPECT_LT(label.rect->anchorMin.y, startY);  // a loss falls
  EXPECT_TRUE(label.activeSelf());
  s.t.Frames(2);
  EXPECT_FALSE(label.activeSelf());

  SaveVariables::instance->AddCoins(10);
  s.board().ShowAddCoin(10);
  EXPECT_EQ(s.board().coinUpdateText->text, "+10");
  EXPECT_EQ(s.board().coinText->text, "25");
  // Read after ShowAddCoin, so the rise is measured from where this showing starts and not from
  // where the loss ended.
  const float lowY = label.rect->anchorMin.y;
  s.t.Frames(5);
  EXPECT_GT(label.rect->anchorMin.y, lowY);  // a gain rises

  // Back stops the refresh, so the label stays on inside the hidden screen until the next level starts.
  s.Click("BoardBackButton");
  // Far more than half a second, so only a stopped refresh explains the label's own flag still
  // being set under the hidden panel.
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

// A video that covers the board at a level's start: the back key near it is the video's, never the board's.
TEST(GameBoard, ABackPressedOnAnAdOrLetGoAsItClosesNeverLeavesTheLevel) {
  enum Way { RELEASED_AS_IT_ENDS, PRESSED_ON_IT_RELEASED_AFTER };
  for (Way way : {RELEASED_AS_IT_ENDS, PRESSED_ON_IT_RELEASED_AFTER}) {
    SCOPED_TRACE(way);
    InGameScene s;
    engine::Input& input = s.t.scene.input();
    s.ads->Show("video");
    s.t.Frames(30);
    if (way == PRESSED_ON_IT_RELEASED_AFTER) input.KeyDown({engine::Key::ESCAPE});
    int frames = 0;
    while (s.ads->showing() && frames++ < 300) s.t.Frames(1);
    ASSERT_FALSE(s.ads->showing());
    if (way == PRESSED_ON_IT_RELEASED_AFTER) s.t.Frames(20);  // held down a while after the card went
    input.KeyUp(engine::Key::ESCAPE);
    s.t.Frames(1);
    EXPECT_TRUE(s.board().panel->activeInHierarchy()) << "still on the level";
    s.t.Frames(20);
    input.KeyDown({engine::Key::ESCAPE});  // a back of its own, well after the card
    s.t.Frames(1);
    input.KeyUp(engine::Key::ESCAPE);
    s.t.Frames(1);
    EXPECT_FALSE(s.board().panel->activeInHierarchy());
  }
}

// Every picture of the row lies inside what the board's camera shows.
void ExpectRowInView(InGameScene& s, const std::string& size) {
  const engine::Camera& camera = s.t.scene.camera();
  const Vec2 screen = s.t.scene.screenSize;
  const float halfHeight = camera.orthographicSize, halfWidth = halfHeight * screen.x / screen.y;
  const engine::Vec3 eye = camera.gameObject().WorldPosition();
  for (ShadeCluster* cluster : s.main->gameShadesController->shadeClusters)
    for (Stick* stick : cluster->sticks) {
      const engine::Bounds b = stick->gameObject().Find("Picture")->GetComponent<engine::SpriteRenderer>()->bounds();
      EXPECT_GE(b.min.x, eye.x - halfWidth) << size << " " << cluster->gameObject().name;
      EXPECT_LE(b.max.x, eye.x + halfWidth) << size << " " << cluster->gameObject().name;
      EXPECT_GE(b.min.y, eye.y - halfHeight) << size << " " << cluster->gameObject().name;
      EXPECT_LE(b.max.y, eye.y + halfHeight) << size << " " << cluster->gameObject().name;
    }
}

TEST(GameBoard, TheRowStaysInViewWhenTheWindowChangesSizeEvenWithAStickHeld) {
  // Portrait, square and very wide shapes are mixed, so both a limit on width and a limit on
  // height get tried.
  const Vec2 sizes[] = {{1024, 768}, {800, 1280}, {720, 1280}, {2560, 1080}, {1920, 1080}, {600, 600}};
  for (const char* question : {"5+4=6", "10+18=27", "3x12/4=81-79"}) {
    for (const Vec2 size : sizes) {
      const std::string name = std::string(question) + " at " + std::to_string(static_cast<int>(size.x)) + "x" +
                               std::to_string(static_cast<int>(size.y));
      // A new scene for each pair. It is built at 1280x720 and resized afterwards, so the fit must
      // react to a change and not only be right at the start.
      InGameScene s(1, {{1, question}});
      s.t.scene.screenSize = size;
      s.t.Frames(1);
      ExpectRowInView(s, name);

      // Mid-drag: the camera refits and the held stick stays under the pointer.
      s.t.scene.screenSize = {1280, 720};
      s.t.Frames(1);
      Stick* held = nullptr;
      // There is no break, so the last movable stick of the first cluster is the one taken.
      for (Stick* st : s.main->gameShadesController->shadeClusters[0]->sticks)
        if (st->isMoveable) held = st;
      ASSERT_NE(held, nullptr) << name;
      const Vec2 grab = s.t.scene.ScreenCentre(held->gameObject());
      s.t.Press(grab);
      ASSERT_TRUE(held->isTouched()) << name;
      s.t.MoveTo(grab + Vec2{5, 5});
      // The size changes while the stick is held, between two pointer moves, so the grab was made
      // in the old window's pixels and the next move is in the new one's.
      s.t.scene.screenSize = size;
      // A point inside every listed size, such as (300, 200) for 600x600.
      const Vec2 pointer = Vec2{size.x / 2, size.y / 3};
      s.t.MoveTo(pointer);
      ExpectRowInView(s, name + " mid-drag");
      const Vec2 at = s.t.scene.ScreenCentre(held->gameObject());
      // Half a pixel is allowed for rounding between screen and world coordinates.
      EXPECT_NEAR(at.x, pointer.x, 0.5f) << name;
      EXPECT_NEAR(at.y, pointer.y, 0.5f) << name;
      s.t.Release(pointer);
    }
  }
}

// Pack 1's first level, unsolved, shows its move: 5+4=6 to 5+4=9 takes the 6's lower left to its upper right. A
// see-through stick rests there after its first glide, is gone in the pause, rests there again a glide later,
// and is gone for good at the first stick taken; the instruction stays as it is.
TEST(GameBoard, TheFirstLevelShowsItsMoveUntilAStickIsTaken) {
  const std::string pack = LevelPack({{1, "5+4=6"}, {1, "5+4=6"}}, {"5+4=9", "5+4=9"});
  InGameScene s(app::LevelChoice{1, 1}, pack);  // 65 frames in: the first glide has ended
  engine::GameObject* ghost = s.t.scene.FindVisible("GhostStick");
  ASSERT_NE(ghost, nullptr);
  auto opacity = [&] { return ghost->GetComponent<engine::SpriteRenderer>()->color.a; };
  auto atTarget = [&] {
    const engine::Vec3 at = ghost->WorldPosition(), slot = s.t.scene.FindVisible("Cluster5/Slot3")->WorldPosition();
    return std::abs(at.x - slot.x) < 1e-3f && std::abs(at.y - slot.y) < 1e-3f;
  };
  EXPECT_TRUE(atTarget());
  EXPECT_GT(opacity(), 0.5f);
  EXPECT_EQ(s.main->gameShadesController->instructionText->text, "Move one stick to fix the equation");
  s.t.Frames(35);
  EXPECT_EQ(opacity(), 0) << "between two showings";
  s.t.Frames(85);
  EXPECT_TRUE(atTarget()) << "and again";
  EXPECT_GT(opacity(), 0.5f);

  const engine::Vec2 stick = s.t.scene.ScreenCentre(*s.t.scene.FindVisible("Cluster1/Slot1"));
  s.t.Press(stick);
  s.t.Release(stick);
  s.t.Frames(130);
  EXPECT_EQ(s.t.scene.FindVisible("GhostStick"), nullptr);

  InGameScene second(app::LevelChoice{1, 2}, pack);
  EXPECT_EQ(second.t.scene.FindVisible("GhostStick"), nullptr) << "the first level's alone";
}

}  // namespace
