#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_scene.h"

using namespace engine;

namespace {

struct Listener : Behaviour<Listener> {
  std::vector<std::string> heard;
  void OnTriggerStay(Collider2D& other) override { heard.push_back("stay " + other.gameObject().name); }
  void OnTriggerExit(Collider2D& other) override { heard.push_back("exit " + other.gameObject().name); }
};

struct TriggerTest : testing::Test {
  TestScene t;
  GameObject& mover = t.scene.world().AddChild("Mover");
  Listener& listener = mover.AddComponent<Listener>();
  Collider2D& circle = mover.AddComponent<Collider2D>(Collider2D::Circle(0.2f));
  GameObject& slot = t.scene.world().AddChild("Slot");
  Collider2D& box = slot.AddComponent<Collider2D>(Collider2D::Box({0.2f, 1}));

  void Step() { t.scene.physics().Step(t.scene.world()); }
};

TEST_F(TriggerTest, OverlapIsReportedEveryStepAndOnceWhenItEnds) {
  Step();
  Step();
  mover.localPosition = {2, 0, 0};
  Step();
  Step();
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"stay Slot", "stay Slot", "exit Slot"}));
}

TEST_F(TriggerTest, SwitchingEitherColliderOffEndsTheOverlap) {
  Step();
  box.enabled = false;
  Step();
  box.enabled = true;
  Step();
  slot.SetActive(false);
  Step();
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"stay Slot", "exit Slot", "stay Slot", "exit Slot"}));
}

TEST_F(TriggerTest, ADestroyedPartnerEndsTheOverlap) {
  Step();
  t.scene.Destroy(slot);
  t.Frames(1);
  EXPECT_EQ(listener.heard.back(), "exit Slot");
}

TEST_F(TriggerTest, TurnedBoxesAndPointsOverlapByTheirShape) {
  slot.localEulerAngles.z = 90;  // the box now lies flat: 1 wide, 0.2 high
  mover.localPosition = {0.45f, 0, 0};
  EXPECT_TRUE(circle.Overlaps(box));
  mover.localPosition = {0, 0.45f, 0};
  EXPECT_FALSE(circle.Overlaps(box));
  EXPECT_TRUE(box.OverlapPoint({0.49f, 0.05f}));
  EXPECT_FALSE(box.OverlapPoint({0.05f, 0.2f}));
}

TEST_F(TriggerTest, FixedStepsFollowTheFrameTime) {
  t.scene.Step(0.05f);  // two whole steps, 0.01 s carried over
  EXPECT_EQ(listener.heard.size(), 2u);
  t.scene.Step(0.01f);
  EXPECT_EQ(listener.heard.size(), 3u);
}

}  // namespace
