#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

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
    t.scene.input().KeyDown(press);
    t.Frames(frames);
  }
  std::pair<int, int> At() { return {cursor().stick()->cluster, cursor().stick()->pos}; }
  // The movable sticks cluster by cluster, slot by slot, as the board holds them.
  std::vector<std::pair<int, int>> MovableInOrder() {
    std::vector<std::pair<int, int>> order;
    for (ShadeCluster* cluster : main->gameShadesController->shadeClusters)
      for (const Stick* stick : cluster->sticks)
        if (stick->isMoveable) order.emplace_back(stick->cluster, stick->pos);
    std::sort(order.begin(), order.end());
    return order;
  }
  // Tab steps through the movable sticks cluster by cluster, slot by slot, round from the last to the first.
  void CursorTo(int cluster, int pos) {
    const std::vector<std::pair<int, int>> order = MovableInOrder();
    for (int i = 0; i < 40 && At() != std::pair{cluster, pos}; ++i) {
      const auto here = std::find(order.begin(), order.end(), At());
      ASSERT_NE(here, order.end());
      Press({Key::TAB});
      ASSERT_EQ(At(), here + 1 == order.end() ? order.front() : *(here + 1)) << "Tab goes to the next stick";
    }
    ASSERT_EQ(At(), (std::pair{cluster, pos}));
  }
  void Back() {
    t.scene.input().KeyUp(engine::Key::ESCAPE);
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
  // A position of -1 means that the stick is over no slot.
  EXPECT_EQ(stick.collidedPos, -1);
  s.Press({Key::LEFT});  // the 4's lower left
  ASSERT_EQ(stick.collidedCluster, 2);
  const int target = stick.collidedPos;
  s.Press({Key::RETURN}, 40);
  EXPECT_FALSE(stick.isTouched() || stick.heldByKeys());
  EXPECT_EQ(stick.cluster, 4);
  EXPECT_EQ(stick.pos, 4);
  EXPECT_EQ(s.main->gameShadesController->move, 0);
  // A filled slot has its collider off and an empty one has it on, so undoing the drop must set
  // both slots back, or later drops would find the wrong ones.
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
  // A press and a move of the pointer's position alone do not disturb the stick; the pointerMoved
  // flag set further down is what hands over to the mouse.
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

  // Picked up a second time without a new Tab: the cursor stayed on the stick that Back put down.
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
  // The first Back is spent on the hint panel, and the next one leaves the board.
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
  s.Press({Key::TAB});
  EXPECT_EQ(s.At(), s.MovableInOrder().at(1)) << "the key reached the new board";
  EXPECT_FALSE(s.shown("KeysHint")) << "said once: a new board does without it";

  s.Press({Key::H}, 20);
  EXPECT_TRUE(s.shown("HintPanel"));
  Stick* before = s.cursor().stick();
  s.Press({Key::RIGHT});
  s.Press({Key::RETURN}, 5);
  EXPECT_EQ(s.cursor().stick(), before) << "the keys are the hint panel's";
  EXPECT_FALSE(before->isTouched());
}

// Tab and Shift+Tab go round the movable sticks in cluster and slot order, whichever way the sticks lie.
TEST(StickKeysTest, TabGoesToTheNextMovableStickInClusterAndSlotOrderAndShiftTabBack) {
  StickKeys s;
  const std::vector<std::pair<int, int>> order = s.MovableInOrder();
  ASSERT_GE(order.size(), 10u);
  ASSERT_EQ(s.At(), order.front());
  for (size_t i = 1; i <= order.size(); ++i) {
    s.Press({Key::TAB});
    ASSERT_EQ(s.At(), order[i % order.size()]) << "Tab " << i;
  }
  for (size_t i = order.size(); i-- > 0;) {
    s.Press({Key::TAB, true});
    ASSERT_EQ(s.At(), order[i]) << "Shift+Tab back to " << i;
  }
}

// From a digit's top, middle or bottom the arrows reach its uprights, the nearest sticks that way; on "5+4=6"
// (clusters 0 to 4) the 6 has no upper right.
TEST(StickKeysTest, TheArrowsReachTheNearestMovableStickThatWayUprightsIncluded) {
  const struct {
    std::pair<int, int> from;
    Key key;
    std::pair<int, int> to;
  } cases[] = {
      {{4, 0}, Key::DOWN, {4, 1}},  // the 6's top to its upper left, not its middle
      {{4, 3}, Key::UP, {4, 1}},    // its middle to its upper left, not its top
      {{4, 3}, Key::DOWN, {4, 4}},  // its middle to its lower left, of the two lower uprights the first
      {{4, 6}, Key::UP, {4, 4}},    // its bottom to its lower left
      {{4, 4}, Key::RIGHT, {4, 5}}, // across the 6's lower half
      {{4, 5}, Key::UP, {4, 3}},    // its lower right to its middle, the nearest that way
      {{2, 5}, Key::UP, {2, 3}},    // the 4's lower right to its middle
      {{2, 3}, Key::UP, {2, 1}},    // and on to its upper left
  };
  for (const auto& c : cases) {
    StickKeys s;
    s.CursorTo(c.from.first, c.from.second);
    s.Press({c.key});
    EXPECT_EQ(s.At(), c.to) << "from " << c.from.first << ":" << c.from.second << " key " << static_cast<int>(c.key);
  }
}

// The line about the keys shows on the first board where a key reaches the sticks, hides while a panel covers
// the board, and is not said again that run.
TEST(StickKeysTest, TheKeysLineShowsOnTheFirstBoardAKeyReachesAndHidesUnderAnyPanel) {
  StickKeys s(1, {{1, "5+4=6"}, {2, "5+4=6"}});
  s.t.Frames(5);
  EXPECT_FALSE(s.shown("KeysHint")) << "no key yet";
  s.Back();  // the back key is not a key on the board
  s.t.Frames(40);
  s.Click("Level1");
  s.t.Frames(65);
  EXPECT_FALSE(s.shown("KeysHint"));
  s.Press({Key::TAB});
  EXPECT_TRUE(s.shown("KeysHint")) << "the first board a key reaches";
  s.Press({Key::H}, 30);
  ASSERT_TRUE(s.shown("HintPanel"));
  EXPECT_FALSE(s.shown("KeysHint")) << "hidden under the hint panel";
  s.Back();
  s.t.Frames(30);
  EXPECT_TRUE(s.shown("KeysHint")) << "back once the panel has gone";
  s.CursorTo(4, 4);
  s.Press({Key::RETURN});
  s.Press({Key::UP});
  s.Press({Key::RETURN}, 60);
  ASSERT_TRUE(s.shown("CompletePanel"));
  EXPECT_FALSE(s.shown("KeysHint")) << "hidden under the Solved panel";
  s.Click("NextButton");
  s.t.Frames(65);
  s.Press({Key::TAB});
  EXPECT_EQ(s.At(), s.MovableInOrder().at(1));
  EXPECT_FALSE(s.shown("KeysHint")) << "said once a run";
}

// A key pressed as the board slides in is not lost: the first move counts once the board rests, as one pressed
// then would; after the mouse, the first key still only brings the ring back.
TEST(StickKeysTest, AMoveAskedWhileTheBoardSlidesInCountsOnceItRests) {
  const struct {
    const char* name;
    bool byMouse;  // the level opened by a click, so the mouse leads
    int slidFrames;  // frames of the slide gone by at the key
    int moves;       // how far the cursor goes
  } cases[] = {
      {"pressed once the board rests", false, 65, 1},
      {"pressed at once", false, 3, 1},
      {"pressed three times at once", false, -3, 1},
      {"pressed at once after the mouse", true, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StickKeys s(1, {{1, "5+4=6"}, {2, "5+4=6"}});
    s.Back();
    s.t.Frames(40);
    if (c.byMouse) {
      s.t.scene.input().pointerMoved = true;
      s.Click("Level1");
    } else {
      s.Press({Key::RETURN});  // the next level, where the ring stands
    }
    ASSERT_TRUE(s.board().slidingIn());
    const std::pair<int, int> first = s.MovableInOrder().front();
    const int presses = c.slidFrames < 0 ? 3 : 1;
    s.t.Frames(std::abs(c.slidFrames));
    for (int i = 0; i < presses; ++i) s.Press({Key::TAB});
    s.t.Frames(65);
    ASSERT_FALSE(s.board().slidingIn());
    EXPECT_EQ(s.At(), s.MovableInOrder().at(c.moves)) << "from " << first.first << ":" << first.second;
  }
}

}  // namespace
