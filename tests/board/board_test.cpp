/*
 * Plays the equation puzzle in the real scene: a test writes a small level pack into the
 * resources, opens one level and drags sticks from slot to slot with a simulated pointer. The
 * question becomes a row of clusters, one per character from the left, and the checks look at the
 * sticks, open slots, move count, captions and completion panel that a drag leaves behind. Open
 * has to come first in a test, since the other helpers reach the clusters through the board
 * pointer it sets. Some steps call the board directly instead of using the pointer, to change
 * level, restart or fit the camera.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "app/scene.h"
#include "board/game_shades_controller.h"
#include "board/scalable_camera.h"
#include "board/shade.h"
#include "board/shade_cluster.h"
#include "board/stick.h"
#include "ingame/game_complete_controller.h"
#include "menus/main_manager.h"
#include "tests/support/level_pack.h"
#include "tests/support/test_scene.h"

using namespace engine;

namespace {

// The real scene, opened on one level of a small pack, played with the pointer.
struct BoardTest : testing::Test {
  TestScene t;
  // Belongs to the scene and is null until Open has run.
  GameShadesController* board = nullptr;

  // The pack must be in the resources before BuildScene reads the level. Pack and level are
  // counted from 1 here, so pack 1 is pack_0.xml and level 1 is the first entry of levels.
  void Open(int level, std::vector<std::pair<int, std::string>> levels) {
    t.resources.files["Xml/Standard/pack_0.xml"] = LevelPack(levels);
    t.scene.screenSize = {1280, 720};
    app::BuildScene(t.scene, app::LevelChoice{1, level});
    t.Frames(1);
    board = t.scene.world().Find("Board")->GetComponent<GameShadesController>();
  }
  ShadeCluster& Cluster(int c) { return *board->shadeClusters.at(c); }
  // The list of sticks is not in slot order, so the stick is sought by its pos; null means the
  // slot is empty. In a digit, slot 0 is the top, 1 the upper left, 2 the upper right, 3 the
  // middle, 4 the lower left and 5 the lower right. In a plus, 0 is the flat bar and 1 the
  // upright.
  Stick* StickAt(int c, int pos) {
    for (Stick* s : Cluster(c).sticks)
      if (s->pos == pos) return s;
    return nullptr;
  }
  Vec2 SlotOnScreen(int c, int pos) { return t.scene.ScreenCentre(Cluster(c).shades.at(pos)->gameObject()); }
  // The slot must hold a stick, as the result of StickAt is used unchecked.
  Vec2 StickOnScreen(int c, int pos) { return t.scene.ScreenCentre(StickAt(c, pos)->gameObject()); }
  // Goes there in quarters, then moves once more at the end point, so the stick gets a second
  // update in its final place before the release. With release false the stick stays held.
  void Drag(Vec2 from, Vec2 to, bool release = true) {
    t.Press(from);
    for (int i = 1; i <= 4; ++i) t.MoveTo(from + (to - from) * (i / 4.0f));
    t.MoveTo(to);
    if (release) t.Release(to);
  }
  void DragStick(int c, int pos, int toC, int toPos) { Drag(StickOnScreen(c, pos), SlotOnScreen(toC, toPos)); }
  // Reads the completion panel rather than the board, so it also proves that the board passed the
  // result on.
  bool Solved() { return board->mainManager->gameCompleteController->panel->activeInHierarchy(); }
};

TEST_F(BoardTest, BuildsOneClusterPerCharacterCentredOnTheBoard) {
  Open(1, {{1, "5+4=6"}, {1, "12=12"}, {1, "1+1="}});
  ASSERT_EQ(board->shadeClusters.size(), 5u);
  // Clusters stand 1.25 apart and the row is centred on 0, so n of them start at -(n - 1) * 1.25 /
  // 2: -2.5 for five and -1.875 for the four further down.
  const float expected[] = {-2.5f, -1.25f, 0, 1.25f, 2.5f};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Cluster(i).gameObject().localPosition.x, expected[i]);
  EXPECT_EQ(Cluster(0).sticks.size(), 5u);
  EXPECT_EQ(Cluster(1).sticks.size(), 2u);  // the plus: its fixed bar and its movable upright
  EXPECT_EQ(board->instructionText->text, "Move one stick to fix the equation");
  EXPECT_EQ(board->movesText->text, "Moves: 0 / 1");
  EXPECT_FLOAT_EQ(board->gameCamera->orthographicSize, 2);
  // Only empty slots take a stick: every slot of the equals and the plus's flat bar stay closed.
  EXPECT_FALSE(Cluster(3).shades[0]->colliderOn());
  EXPECT_FALSE(Cluster(3).shades[1]->colliderOn());
  EXPECT_FALSE(Cluster(1).shades[0]->colliderOn());
  EXPECT_TRUE(Cluster(4).shades[2]->colliderOn());

  // Unlike the level given to Open, currentLevel counts from 0, so 2 is the third entry, "1+1=".
  board->mainManager->currentLevel = 2;
  board->ShowPanel();
  EXPECT_EQ(board->shadeClusters.size(), 4u);
  EXPECT_FLOAT_EQ(Cluster(0).gameObject().localPosition.x, -1.875f);
  t.Frames(1);
  EXPECT_EQ(board->gameObject().children().size(), 4u);  // none of the old row is left
}

TEST_F(BoardTest, OneMoveWithinADigitSolvesTheLevel) {
  Open(1, {{1, "5+4=6"}});
  DragStick(4, 4, 4, 2);  // the 6 becomes a 9
  EXPECT_TRUE(Solved());
  EXPECT_EQ(board->movesText->text, "Moves: 1 / 1");
  EXPECT_EQ(StickAt(4, 2)->gameObject().localPosition, Cluster(4).shades[2]->gameObject().localPosition);
  t.Frames(8);  // the panel records the level a quarter of a second later
  // A new player has 20 coins and the first completion adds one. The pack is saved under 0
  // although it was opened as 1, and its value is the number of levels done.
  EXPECT_NE(t.store.GetString("Tolvermane").find(R"("standardPackProgress":{"0":1},"coins":21)"), std::string::npos)
      << t.store.GetString("Tolvermane");
}

TEST_F(BoardTest, AFailedDropIsUndoneWithBothDropAreasRestored) {
  Open(1, {{1, "5+4=6"}});
  Stick* upright = StickAt(1, 1);
  // The plus without its upright is a minus, and the 6 with its upper right filled is an 8.
  DragStick(1, 1, 4, 2);  // 5-4=8 is false
  EXPECT_FALSE(Solved());
  EXPECT_EQ(upright->cluster, 1);
  EXPECT_EQ(upright->pos, 1);
  // The stick has to return to its old parent in the scene as well as to the cluster's list.
  EXPECT_EQ(&upright->gameObject().parent()->GetComponent<ShadeCluster>()->gameObject(), &Cluster(1).gameObject());
  EXPECT_EQ(Cluster(1).sticks.size(), 2u);
  EXPECT_FALSE(Cluster(1).shades[1]->colliderOn());
  EXPECT_TRUE(Cluster(4).shades[2]->colliderOn());
  EXPECT_EQ(board->move, 0);
  EXPECT_EQ(board->movesText->text, "Moves: 0 / 1");
  EXPECT_EQ(upright->gameObject().localEulerAngles.z, 0);
  EXPECT_EQ(upright->gameObject().localPosition, Cluster(1).shades[1]->gameObject().localPosition);
}

TEST_F(BoardTest, TwoMoveLevelCountsTheFirstDropAndShowsRestart) {
  Open(1, {{2, "6+2=6"}});
  EXPECT_EQ(board->instructionText->text, "Move two sticks to fix the equation");
  DragStick(2, 4, 2, 5);  // 6+3=6: counted, not judged
  EXPECT_EQ(board->movesText->text, "Moves: 1 / 2");
  EXPECT_TRUE(board->restartButton->activeSelf());
  EXPECT_FALSE(Solved());
  // This would be the second and last move, so it is judged: 9 + 3 is 12, not 6. Only this drop is
  // taken back; the first stays on the board and in the count.
  DragStick(0, 4, 0, 2);  // 9+3=6 is false: undone, still one move
  EXPECT_EQ(board->move, 1);
  EXPECT_NE(StickAt(0, 4), nullptr);
  DragStick(4, 4, 4, 2);  // 6+3=9
  EXPECT_TRUE(Solved());
  EXPECT_EQ(board->movesText->text, "Moves: 2 / 2");
  EXPECT_FALSE(board->restartButton->activeSelf());
}

TEST_F(BoardTest, TheFirstDropOfATwoMoveLevelCountsEvenWhenItLeavesNoDigit) {
  Open(1, {{2, "6+2=6"}});
  DragStick(0, 0, 0, 2);  // the 6 loses its top to the upper right: no digit has that shape
  EXPECT_EQ(board->move, 1);
  EXPECT_EQ(board->movesText->text, "Moves: 1 / 2");
  EXPECT_NE(StickAt(0, 2), nullptr);
  EXPECT_EQ(StickAt(0, 0), nullptr);
  // CheckNumber adds what the cluster shows to the text it is given, and a shape that is no digit
  // adds "?".
  EXPECT_EQ(Cluster(0).CheckNumber(""), "?");
}

TEST_F(BoardTest, TwoEqualsSignsAreNeverSolvedEvenWhenTheSidesWouldAgree) {
  // 1=0=1 read as 1 against 01 would be true: only the second equals sign stops it.
  Open(1, {{1, "1=6=1"}});
  // Moves the middle bar to the upper right.
  DragStick(2, 3, 2, 2);  // the 6 becomes a 0
  EXPECT_FALSE(Solved());
  EXPECT_EQ(board->move, 0);
  EXPECT_NE(StickAt(2, 3), nullptr);
  EXPECT_EQ(StickAt(2, 2), nullptr);
}

TEST_F(BoardTest, AStickDroppedIntoAMinusUprightMakesAPlus) {
  Open(1, {{1, "9-3=8"}});
  ASSERT_EQ(Cluster(1).CheckAdd(""), "-");
  // The minus keeps its upright slot open, unlike the equals sign, whose slots are all closed.
  EXPECT_TRUE(Cluster(1).shades[1]->colliderOn());
  // Taking the upper right from the 9 leaves a 5, so one stick changes both the number and the
  // sign. Afterwards the slot it left is open and the one it filled is closed.
  DragStick(0, 2, 1, 1);  // 5+3=8
  EXPECT_TRUE(Solved());
  EXPECT_EQ(Cluster(1).CheckAdd(""), "+");
  EXPECT_EQ(Cluster(1).sticks.size(), 2u);
  EXPECT_FALSE(Cluster(1).shades[1]->colliderOn());
  EXPECT_TRUE(Cluster(0).shades[2]->colliderOn());
}

TEST_F(BoardTest, ADropWithinOneClusterKeepsTheSticksPlaceInItsList) {
  Open(1, {{1, "5+4=6"}});
  // The first case fails in the first digit and leaves the level open for the second, which solves
  // it in the last digit. The list must keep its order both when a drop stands and when it is
  // undone.
  for (auto [from, to, solves] : {std::tuple{1, 2, false} /* 3+4=6, undone */, std::tuple{4, 2, true} /* 5+4=9 */}) {
    const int c = solves ? 4 : 0;
    const std::vector<Stick*> before = Cluster(c).sticks;
    Stick* moved = StickAt(c, from);
    // Taking the last stick out and adding it again at the end would leave the list unchanged, so
    // such a stick could not show the difference.
    ASSERT_NE(moved, before.back()) << "a stick from the end of the list would prove nothing";
    DragStick(c, from, c, to);
    EXPECT_EQ(Solved(), solves);
    EXPECT_EQ(Cluster(c).sticks, before);
    EXPECT_EQ(moved->pos, solves ? to : from);
  }
}

TEST_F(BoardTest, AMoveCountOtherThanOneOrTwoKeepsTheInstructionShownBefore) {
  Open(1, {{1, "5+4=6"}, {3, "5+4=6"}, {2, "6+2=6"}, {0, "5+4=6"}});
  const char* one = "Move one stick to fix the equation";
  const char* two = "Move two sticks to fix the equation";
  // The order matters: the three-move level must keep "one" from the level Open showed, the
  // two-move level changes it, and the level with no moves must then keep "two". The levels count
  // from 0 here.
  for (auto [level, instruction] : {std::pair{1, one}, std::pair{2, two}, std::pair{3, two}}) {
    SCOPED_TRACE(level);
    board->mainManager->currentLevel = level;
    board->ShowPanel();
    EXPECT_EQ(board->instructionText->text, instruction);
  }
  EXPECT_EQ(board->movesText->text, "Moves: 0 / 0");
}

TEST_F(BoardTest, RestartPutsEveryStickBack) {
  Open(1, {{2, "6+2=6"}});
  // A two-move level lets the first drop stand, so there is something for the restart to put back.
  DragStick(2, 4, 2, 5);
  board->SetContent();
  EXPECT_EQ(board->move, 0);
  EXPECT_NE(StickAt(2, 4), nullptr);
  EXPECT_EQ(StickAt(2, 5), nullptr);
  EXPECT_FALSE(board->restartButton->activeSelf());
}

TEST_F(BoardTest, ReleasingOverItsOwnSlotOrNoSlotPutsTheStickBack) {
  Open(1, {{1, "5+4=6"}});
  Stick* stick = StickAt(4, 4);
  const Vec3 home = stick->gameObject().localPosition;
  const Vec2 start = StickOnScreen(4, 4);
  // Four pixels are too few to leave the slot, so this release counts as no move.
  Drag(start, start + Vec2{4, 4});  // over its own slot
  Drag(start, {640, 300});          // over no slot
  EXPECT_EQ(stick->pos, 4);
  EXPECT_EQ(stick->gameObject().localPosition, home);
  EXPECT_EQ(board->move, 0);
  // Neither release was recorded as a move, so there is nothing to undo.
  EXPECT_EQ(board->lastMove.stick, nullptr);
  // At rest the box collider is on and the circle collider off, as both must be again after a drag
  // that came to nothing.
  EXPECT_FALSE(stick->circleCollider->enabled);
  EXPECT_TRUE(stick->boxCollider->enabled);
}

TEST_F(BoardTest, AReleaseOverTheInterfaceIsNotSeen) {
  Open(1, {{1, "5+4=6"}});
  t.Frames(30);  // the top bar has slid in and takes the pointer
  Stick* stick = StickAt(4, 4);
  const Vec2 topBar{640, 40};
  Drag(StickOnScreen(4, 4), topBar);
  EXPECT_TRUE(stick->isTouched());  // still lifted where it was last dragged
  const Vec3 lifted = stick->gameObject().localPosition;
  t.MoveTo(SlotOnScreen(4, 2));
  EXPECT_EQ(stick->gameObject().localPosition, lifted);  // not held: it waits
  // The press lands on the empty slot, not on the stick. A stick that is still touched follows any
  // held pointer outside the interface, and the release then drops it as usual.
  t.Press(SlotOnScreen(4, 2));
  t.MoveTo(SlotOnScreen(4, 2));  // held outside the interface: it follows again
  t.Release(SlotOnScreen(4, 2));
  EXPECT_FALSE(stick->isTouched());
  EXPECT_TRUE(Solved());
}

TEST_F(BoardTest, HoverTintsTheSlotUnderTheDraggedStick) {
  Open(1, {{1, "5+4=6"}});
  Shade& target = *Cluster(4).shades[2];
  Drag(StickOnScreen(4, 4), SlotOnScreen(4, 2), false);
  // Half-clear white marks the slot under the stick; the faint black checked below is its colour
  // once the stick has left.
  EXPECT_EQ(target.sprite().color, (Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(StickAt(4, 4)->gameObject().localEulerAngles.z, 0);
  t.MoveTo({640, 300});
  t.MoveTo({640, 300});
  EXPECT_EQ(target.sprite().color, (Color{0, 0, 0, 0.09375f}));
  // -1 stands for no slot under the stick.
  EXPECT_EQ(StickAt(4, 4)->collidedPos, -1);
}

TEST_F(BoardTest, AQuestionTheBoardCannotDrawBuildsNothing) {
  // One character that cannot be drawn leaves out the whole row, not just its own cluster.
  Open(1, {{1, "5+4?6"}});
  EXPECT_TRUE(board->shadeClusters.empty());
}

TEST_F(BoardTest, ReadBackIgnoresStickOrderAndEmptiedDigitsJoinTheirNeighbours) {
  Open(1, {{1, "1+8=12"}});
  // Empty the 8 by hand, as moves would: 1 + (nothing) gives "1+".
  for (Stick* s : Cluster(2).sticks) t.scene.Destroy(s->gameObject());
  // The list holds plain pointers and does not follow the destroyed objects, so it has to be
  // emptied as well.
  Cluster(2).sticks.clear();
  EXPECT_EQ(Cluster(2).CheckNumber("1+"), "1+");
  // A digit is recognised by which slots are filled, so the order of the list must not matter.
  std::reverse(Cluster(4).sticks.begin(), Cluster(4).sticks.end());
  EXPECT_EQ(Cluster(4).CheckNumber(""), "1");
  EXPECT_EQ(Cluster(1).CheckAdd("1"), "1+");
}

struct CameraFit {
  Vec2 screen;
  int clusters;
  float size;
  float ratio;  // the screen's width over its height, as the camera last saw it
};

TEST_F(BoardTest, CameraFitsTheRowToTheScreen) {
  Open(1, {{1, "5+4=6"}});
  // Five clusters need size 2 and seven need 2.8. A screen at least 1.6 times as wide as high
  // keeps that size; a narrower one scales it by 1.6 over its ratio so that the row still fits
  // across: 1080 by 1920 gives 2 * 1.6 / 0.5625, about 5.69.
  for (CameraFit c : {CameraFit{{1920, 1080}, 5, 2, 1920 / 1080.0f}, CameraFit{{1080, 1920}, 5, 2 * 1.6f / 0.5625f, 0.5625f},
                      CameraFit{{1600, 1000}, 7, 2.8f, 1.6f}}) {
    t.scene.screenSize = c.screen;
    board->scalableCamera->SetCamera(c.clusters);
    EXPECT_NEAR(board->gameCamera->orthographicSize, c.size, 1e-4);
    EXPECT_FLOAT_EQ(board->scalableCamera->desiredRatio, 1.6f);
    EXPECT_FLOAT_EQ(board->scalableCamera->currentRatio, c.ratio);
  }
  // Hiding the board also sets the camera to size 5, whatever the last fit was.
  board->HidePanel();
  EXPECT_FLOAT_EQ(board->gameCamera->orthographicSize, 5);
  EXPECT_FALSE(board->gameObject().activeSelf());
}

}  // namespace
