/*
 * Drags and presses sticks on a running board and checks what the player sees, hears and feels in
 * return. The helpers turn a slot path into the stick lying there, and that stick into its
 * picture, because a movable stick's lift, glide and shake show on the picture while the stick
 * object keeps the real place. Tests note places, sounds and counts before the gesture, then step
 * frames one by one, so many expectations hold only at a given frame count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/answers.h"
#include "board/shade.h"
#include "board/shade_cluster.h"
#include "board/stick.h"
#include "tests/ingame/in_game_scene.h"

using engine::Vec2;

namespace {

// Finds the stick by where it lies now, so take the reference before the drag under test; it still
// names the same stick afterwards. If no stick matches, the test is marked failed and some other
// stick is returned to keep the reference valid.
Stick& StickAt(InGameScene& s, const char* slot) {
  engine::GameObject* found = s.t.scene.FindVisible(slot);
  EXPECT_NE(found, nullptr) << slot;
  const Shade& shade = *found->GetComponent<Shade>();
  // Slot paths count from 1 but clusters and positions from 0: "Cluster5/Slot3" is cluster 4, pos
  // 2.
  for (Stick* stick : s.main->gameShadesController->shadeClusters.at(shade.cluster)->sticks)
    if (stick->pos == shade.pos) return *stick;
  ADD_FAILURE() << "no stick in " << slot;
  return *s.main->gameShadesController->shadeClusters.front()->sticks.front();
}

engine::SpriteRenderer& SpriteOf(engine::GameObject& o) { return *o.GetComponent<engine::SpriteRenderer>(); }
engine::GameObject& PictureOf(Stick& stick) {
  engine::GameObject* picture = stick.gameObject().Find("Picture");
  EXPECT_NE(picture, nullptr);
  // Falls back to the stick itself so that a missing picture fails the test without a null
  // dereference.
  return picture ? *picture : stick.gameObject();
}
Vec2 Place(const engine::GameObject& o) {
  const engine::Vec3 p = o.WorldPosition();
  return {p.x, p.y};
}
float Length(Vec2 v) { return std::hypot(v.x, v.y); }

struct FailedDrop {
  const char* name;
  int moves;
  const char* firstFrom;  // a counted first move, or null
  const char* firstTo;
  const char* from;  // the judged drop, which leaves a broken 5
  const char* to;
};

// "5+4=6": taking the 5's top breaks it, wherever the stick goes.
TEST(MoveAnswers, AFailedJudgedDropShakesFlashesSoundsAndBuzzesOnlyWithSoundOnAndSavesNothing) {
  // In the second case the first move turns the 6 into a 9, which empties its lower left, and the
  // judged drop then aims at that freed slot.
  const FailedDrop drops[] = {
      {"one-move level", 1, nullptr, nullptr, "Cluster1/Slot1", "Cluster5/Slot3"},
      {"second drop of a two-move level", 2, "Cluster5/Slot5", "Cluster5/Slot3", "Cluster1/Slot1", "Cluster5/Slot5"},
  };
  for (const FailedDrop& d : drops) {
    for (const bool soundOn : {true, false}) {
      SCOPED_TRACE(std::string(d.name) + (soundOn ? ", sound on" : ", sound off"));
      InGameScene s(1, {{d.moves, "5+4=6"}});
      SaveVariables::instance->soundOn = soundOn;
      if (d.firstFrom) s.Drag(d.firstFrom, d.firstTo);
      // Looked up after the counted first move, as are the record and move count below, so the
      // later comparisons measure the failed drop alone.
      Stick& stick = StickAt(s, d.from);
      engine::SpriteRenderer& aimedAt = SpriteOf(*s.t.scene.FindVisible(d.to));
      const engine::Vec3 rest = stick.gameObject().localPosition;
      const std::string record = s.record();
      const int moves = s.main->gameShadesController->move;

      // Both points must be read before the drag: they are the two ends of the glide checked
      // below.
      const Vec2 letGo = Place(*s.t.scene.FindVisible(d.to)), home = Place(stick.gameObject());
      s.Drag(d.from, d.to);
      EXPECT_EQ(s.Starts("wrong"), soundOn ? 1 : 0);
      EXPECT_EQ(s.t.platform.vibrations.size(), soundOn ? 1u : 0u) << "a phone buzzes as the sound plays";
      EXPECT_EQ(s.main->gameShadesController->move, moves);
      engine::GameObject& picture = PictureOf(stick);
      // The stick is home at once; only its picture travels, from the drop point back, then to and fro.
      float away = Length(Place(picture) - home), widest = 0;
      // Half the distance is enough, which leaves room for a glide that has already begun.
      EXPECT_GT(away, 0.5f * Length(letGo - home)) << "the picture starts near where it was let go";
      for (int frame = 0; frame < 18; ++frame) {
        EXPECT_EQ(stick.gameObject().localPosition, rest);
        s.t.Frames(1);
        const Vec2 at = Place(picture);
        // Frames 0 to 3 are the glide, each strictly nearer home than the one before; the other 14
        // are the shake.
        if (frame < 4) {
          EXPECT_LT(Length(at - home), away) << "glides home, frame " << frame;
          away = Length(at - home);
        } else {
          EXPECT_NEAR(at.y, home.y, 1e-4f) << "shakes from side to side where it lies, frame " << frame;
          // Keeps the peak, since a single frame may catch the picture passing through the middle.
          widest = std::max(widest, std::abs(at.x - home.x));
        }
        if (frame == 1) {
          EXPECT_GT(aimedAt.color.r, 0.9f);
          EXPECT_LT(aimedAt.color.g, 0.5f) << "the slot it was aimed at flashes red";
        }
      }
      EXPECT_GT(widest, 0.03f) << "the stick shakes where it went back";
      // By now 38 frames have passed since the drop, and every offset, turn and tint must be back
      // to its exact resting value.
      s.t.Frames(20);
      EXPECT_EQ(stick.gameObject().localPosition, rest);
      EXPECT_EQ(picture.localPosition, (engine::Vec3{0, 0, 0}));
      EXPECT_EQ(picture.localEulerAngles, (engine::Vec3{0, 0, 0}));
      EXPECT_EQ(aimedAt.color, Stick::REST_TINT);
      EXPECT_EQ(s.record(), record);
      EXPECT_FALSE(s.complete().panel->activeSelf());
    }
  }
}

TEST(MoveAnswers, ADropOverNoSlotJustGoesHomeWithoutTheSigns) {
  InGameScene s;
  Stick& stick = StickAt(s, "Cluster1/Slot1");
  const engine::Vec3 rest = stick.gameObject().localPosition;
  const Vec2 start = s.t.scene.ScreenCentre(stick.gameObject());
  s.t.Press(start);
  // The pointer ends 160 along y from the 5's top, where no slot takes the stick, so nothing is
  // judged.
  s.t.MoveTo(start + Vec2{0, 150});
  s.t.MoveTo(start + Vec2{0, 160});
  s.t.Release(start + Vec2{0, 160});
  s.t.Frames(3);
  EXPECT_EQ(s.Starts("wrong"), 0);
  EXPECT_TRUE(s.t.platform.vibrations.empty());
  EXPECT_EQ(stick.gameObject().localPosition, rest);
}

TEST(MoveAnswers, AHeldStickIsLiftedOverTheInterfaceWithAShadowUntilItIsLetGo) {
  InGameScene s;
  Stick& stick = StickAt(s, "Cluster5/Slot5");
  engine::GameObject& picture = PictureOf(stick);
  engine::GameObject& shadow = *picture.Find("Shadow");
  // Only the picture may grow; the stick's own scale has to stay 1, or its reach would change with
  // the lift.
  auto lifted = [&] {
    return SpriteOf(picture).overInterface && picture.localScale.x > 1 && shadow.activeSelf() &&
           SpriteOf(shadow).overInterface && stick.gameObject().localScale == engine::Vec3{1, 1, 1};
  };
  EXPECT_FALSE(SpriteOf(picture).overInterface);
  EXPECT_FALSE(shadow.activeSelf());
  const Vec2 start = s.t.scene.ScreenCentre(stick.gameObject());
  s.t.Press(start);
  EXPECT_TRUE(lifted());
  s.t.MoveTo(start + Vec2{40, -30});
  EXPECT_TRUE(lifted());
  s.t.Release(start + Vec2{40, -30});
  EXPECT_FALSE(SpriteOf(picture).overInterface);
  EXPECT_EQ(picture.localScale, (engine::Vec3{1, 1, 1}));
  EXPECT_FALSE(shadow.activeSelf());
}

// The lift is only for the eye: a held stick reaches a slot's drop area from as far as a resting one would.
TEST(MoveAnswers, LiftingAStickLeavesItsReachAsItWas) {
  const struct {
    float gap;  // world units from the drop area's right edge to the drop point
    // The drop points lie 0.1 + 0.11 = 0.21 and 0.1 + 0.133 = 0.233 from the slot's centre, so the
    // edge of the reach is pinned between them from both sides.
    bool lands;
  } drops[] = {{0.11f, true}, {0.133f, false}};
  for (const auto& d : drops) {
    SCOPED_TRACE(d.gap);
    InGameScene s;
    const engine::GameObject& target = *s.t.scene.FindVisible("Cluster5/Slot3");  // the 6's empty upper right
    const float halfWidth = 0.1f;
    const Vec2 end = s.t.scene.camera().WorldToScreen(Place(target) + Vec2{halfWidth + d.gap, 0}, s.t.scene.screenSize);
    const Vec2 start = s.t.scene.ScreenCentre(*s.t.scene.FindVisible("Cluster5/Slot5"));
    s.t.Press(start);
    // Carries the stick over in quarters of the way, as a drag would, not in one jump.
    for (int i = 1; i <= 4; ++i) s.t.MoveTo(start + (end - start) * (i / 4.0f));
    s.t.MoveTo(end);
    s.t.Release(end);
    // A landing makes the 6 a 9, which is right and so counts as a move; a miss leaves the count
    // at 0.
    EXPECT_EQ(s.main->gameShadesController->move, d.lands ? 1 : 0);
  }
}

TEST(MoveAnswers, AFixedStickWigglesSilentlyUnderAPressAndStaysPut) {
  InGameScene s;
  Stick& bar = StickAt(s, "Cluster4/Slot1");  // the equals sign's upper bar
  ASSERT_FALSE(bar.isMoveable);
  const engine::Vec3 angle = bar.gameObject().localEulerAngles, place = bar.gameObject().localPosition;
  // Adds up the starts of every clip but the music, so any sound effect at all would show.
  auto effects = [&] {
    int starts = 0;
    for (const auto& voice : s.t.audio.voices) starts += voice.clip == "theme" ? 0 : voice.starts;
    return starts;
  };
  const int before = effects();
  s.t.Press(s.t.scene.ScreenCentre(bar.gameObject()));
  float widest = 0;
  for (int frame = 0; frame < 6; ++frame) {
    s.t.Frames(1);
    // Measured against the resting angle, as the bar need not lie at zero.
    widest = std::max(widest, std::abs(bar.gameObject().localEulerAngles.z - angle.z));
  }
  EXPECT_GT(widest, 2.0f);
  s.t.Release(s.t.scene.ScreenCentre(bar.gameObject()));
  s.t.Frames(15);
  EXPECT_EQ(bar.gameObject().localEulerAngles, angle);
  EXPECT_EQ(bar.gameObject().localPosition, place);
  EXPECT_EQ(effects(), before) << "no sound";

  // Where a movable stick lies over a fixed one, the press is the movable one's.
  Stick& upright = StickAt(s, "Cluster2/Slot2");
  Stick& flat = StickAt(s, "Cluster2/Slot1");
  // The plus sign's bars cross, so this one point lies on both of them.
  s.t.Press(s.t.scene.ScreenCentre(upright.gameObject()));
  EXPECT_TRUE(upright.isTouched());
  s.t.Frames(2);
  // The flat bar rests at 90 degrees, so an exact match two frames into the press means it has not
  // begun to wiggle.
  EXPECT_EQ(flat.gameObject().localEulerAngles.z, 90);
  s.t.Release(s.t.scene.ScreenCentre(upright.gameObject()));
}

TEST(MoveAnswers, TheSolvedEquationLightsUpBeforeThePanelCoversIt) {
  InGameScene s;
  s.Solve();
  s.t.Frames(6);  // inside the quarter-second wait
  EXPECT_EQ(s.Starts("success"), 0);
  // A width of zero means the box has not begun to open, so the lit sticks are still in view.
  EXPECT_EQ(s.complete().completeBox->localScale.x, 0);
  for (ShadeCluster* cluster : s.main->gameShadesController->shadeClusters)
    for (Stick* stick : cluster->sticks)
      EXPECT_EQ(SpriteOf(PictureOf(*stick)).color, board::LIT_TINT) << cluster->gameObject().name;
  // Nine frames in all take the scene past the wait, and the sound starts once.
  s.t.Frames(3);
  EXPECT_EQ(s.Starts("success"), 1);
}

}  // namespace
