#include <gtest/gtest.h>

#include "board/shade.h"
#include "board/shade_cluster.h"
#include "board/stick.h"
#include "board/stick_cursor.h"
#include "engine/render.h"
#include "in_game_scene.h"

using engine::Key;
using engine::KeyPress;

namespace {

// "5+4=6" on the board; the keys play it.
struct StickKeys : InGameScene {
  using InGameScene::InGameScene;
  StickCursor& cursor() { return *main->gameShadesController->stickCursor; }
  Shade& SlotAt(int cluster, int pos) { return *main->gameShadesController->shadeClusters.at(cluster)->shades.at(pos); }
  void Press(KeyPress press, int frames = 1) {
    t.scene.input().keys.push_back(press);
    t.Frames(frames);
  }
  // Tab steps through the movable sticks cluster by cluster, slot by slot.
  void CursorTo(int cluster, int pos) {
    for (int i = 0; i < 40 && !(cursor().stick()->cluster == cluster && cursor().stick()->pos == pos); ++i)
      Press({Key::TAB});
    ASSERT_EQ(cursor().stick()->cluster, cluster);
    ASSERT_EQ(cursor().stick()->pos, pos);
  }
  void Back() {
    t.scene.input().backReleased = true;
    t.Frames(1);
  }
  bool ringShown() { return cursor().gameObject().GetComponent<engine::SpriteRenderer>()->enabled; }
};

TEST(StickKeysTest, EnterPicksUpTheArrowsCarryOverEmptySlotsAndEnterDropsForTheSameJudgement) {
  StickKeys s;
  EXPECT_TRUE(s.ringShown());
  EXPECT_FALSE(s.shown("KeysHint"));
  s.CursorTo(4, 4);  // the 6's lower left
  EXPECT_TRUE(s.shown("KeysHint")) << "the first key on the board says how the keys go";
  Stick& stick = *s.cursor().stick();
  s.Press({Key::RETURN});
  EXPECT_TRUE(stick.isTouched() && stick.heldByKeys());
  EXPECT_GT(stick.gameObject().Find("Picture")->localScale.x, 1) << "lifted as in a drag";

  s.Press({Key::UP});  // the nearest empty slot up the way: the 6's upper right
  EXPECT_EQ(stick.collidedCluster, 4);
  EXPECT_EQ(stick.collidedPos, 2);
  EXPECT_EQ(s.SlotAt(4, 2).sprite().color, Stick::HOVER_TINT);
  EXPECT_EQ(stick.gameObject().localEulerAngles.z, s.SlotAt(4, 2).gameObject().localEulerAngles.z);
  s.Press({Key::RIGHT});  // nothing lies right of the last cluster
  EXPECT_EQ(stick.collidedCluster, 4);
  EXPECT_EQ(stick.collidedPos, 2);

  const int coins = s.coins();
  s.Press({Key::RETURN}, 40);
  EXPECT_TRUE(s.shown("CompletePanel"));
  EXPECT_EQ(stick.pos, 2);
  EXPECT_EQ(s.main->gameShadesController->move, 1);
  EXPECT_EQ(s.coins(), coins + 1);
  EXPECT_EQ(s.SlotAt(4, 2).sprite().color, Stick::REST_TINT);
  EXPECT_FALSE(s.ringShown()) << "the panel over the board has the keys now";
}

TEST(StickKeysTest, AWrongDropByKeysIsUndoneAsAMouseDropIs) {
  StickKeys s;
  s.CursorTo(4, 4);
  Stick& stick = *s.cursor().stick();
  s.Press({Key::RETURN});
  s.Press({Key::DOWN});  // the 6's bottom is filled, and nothing lies under it
  EXPECT_EQ(stick.collidedPos, -1);
  s.Press({Key::LEFT});  // the 4's lower left
  ASSERT_EQ(stick.collidedCluster, 2);
  const int target = stick.collidedPos;
  s.Press({Key::RETURN}, 40);
  EXPECT_FALSE(stick.isTouched() || stick.heldByKeys());
  EXPECT_EQ(stick.cluster, 4);
  EXPECT_EQ(stick.pos, 4);
  EXPECT_EQ(s.main->gameShadesController->move, 0);
  EXPECT_FALSE(s.SlotAt(4, 4).colliderOn());
  EXPECT_TRUE(s.SlotAt(2, target).colliderOn());
  EXPECT_EQ(s.SlotAt(2, target).sprite().color, Stick::REST_TINT);
  EXPECT_FALSE(s.shown("CompletePanel"));
}

TEST(StickKeysTest, EscapePutsAHeldStickBackAndOnlyThenLeavesAndTheMouseTakesOver) {
  StickKeys s;
  s.CursorTo(4, 4);
  Stick& stick = *s.cursor().stick();
  const engine::Vec3 rest = stick.gameObject().localPosition;
  s.Press({Key::RETURN});
  s.Press({Key::UP});
  s.t.Press({10, 700});  // the pointer leaves a stick held by the keys alone...
  s.t.MoveTo({600, 400});
  EXPECT_EQ(stick.collidedPos, 2);
  s.t.Release({600, 400});
  s.Back();
  EXPECT_FALSE(stick.isTouched());
  EXPECT_EQ(stick.gameObject().localPosition, rest);
  EXPECT_EQ(s.SlotAt(4, 2).sprite().color, Stick::REST_TINT);
  EXPECT_TRUE(s.shown("GameBoardPanel")) << "one back puts the stick down";
  EXPECT_EQ(s.main->gameShadesController->move, 0);

  s.Press({Key::RETURN});
  s.Press({Key::UP});
  s.t.scene.input().pointerMoved = true;  // ...but a mouse that moves puts it back and takes the lead
  s.t.Frames(1);
  EXPECT_FALSE(stick.isTouched());
  EXPECT_EQ(stick.gameObject().localPosition, rest);
  EXPECT_FALSE(s.ringShown());
  s.Press({Key::RETURN});
  EXPECT_FALSE(stick.isTouched()) << "the first key only brings the cursor back";
  EXPECT_TRUE(s.ringShown());
  s.t.scene.input().pointerMoved = true;
  s.t.Frames(1);
  s.Press({Key::H}, 20);
  EXPECT_TRUE(s.shown("HintPanel")) << "H needs no cursor";
  s.Back();
  s.t.Frames(20);

  s.Back();
  s.t.Frames(40);
  EXPECT_FALSE(s.shown("GameBoardPanel"));
}

TEST(StickKeysTest, HOpensTheHintAndRRestartsOnlyHalfWayThroughATwoMoveLevel) {
  // "2+2=7" wants two moves: the second 2 becomes a 5.
  StickKeys s(1, {{2, "2+2=7"}});
  s.Press({Key::R});
  EXPECT_EQ(s.clicks(), 0) << "nothing to take back yet";
  s.CursorTo(2, 2);  // the second 2's upper right
  s.Press({Key::RETURN});
  s.Press({Key::LEFT});
  s.Press({Key::RETURN});
  ASSERT_EQ(s.main->gameShadesController->move, 1);
  ASSERT_TRUE(s.shown("RestartButton"));
  s.Press({Key::PAD_X}, 2);
  EXPECT_EQ(s.main->gameShadesController->move, 0);
  EXPECT_FALSE(s.shown("RestartButton"));
  EXPECT_FALSE(s.shown("KeysHint")) << "said once: a new board does without it";

  s.Press({Key::H}, 20);
  EXPECT_TRUE(s.shown("HintPanel"));
  Stick* before = s.cursor().stick();
  s.Press({Key::RIGHT});
  s.Press({Key::RETURN}, 5);
  EXPECT_EQ(s.cursor().stick(), before) << "the keys are the hint panel's";
  EXPECT_FALSE(before->isTouched());
}

}  // namespace
