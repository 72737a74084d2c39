/*
 * Runs physics steps and compares the trigger calls a Listener wrote down with those expected.
 * TriggerTest starts with a circle and a tall box on the same spot, so its first step already
 * reports an overlap; its tests then move, resize, turn, switch off or destroy one side. The
 * TriggerSteps tests build scenes of their own to check many pairs at once and pairs that outlive
 * a freed collider. A Listener's list grows until it is cleared, so an expected list covers all
 * steps since then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/test_scene.h"

using namespace engine;

namespace {

// Keeps the calls as text in the order they came, so a single comparison checks their kind,
// partner, number and order.
struct Listener : Behaviour<Listener> {
  std::vector<std::string> heard;
  void OnTriggerStay(Collider2D& other) override { heard.push_back("stay " + other.gameObject().name); }
  void OnTriggerExit(Collider2D& other) override { heard.push_back("exit " + other.gameObject().name); }
};

// Members are initialised in the order they are declared, so the scene must stay first and each
// object must come before the components added to it.
struct TriggerTest : testing::Test {
  TestScene t;
  GameObject& mover = t.scene.world().AddChild("Mover");
  Listener& listener = mover.AddComponent<Listener>();
  Collider2D& circle = mover.AddComponent<Collider2D>(Collider2D::Circle(0.2f));
  GameObject& slot = t.scene.world().AddChild("Slot");
  Collider2D& box = slot.AddComponent<Collider2D>(Collider2D::Box({0.2f, 1}));

  // Steps the physics directly, so a test decides the number of steps itself instead of deriving
  // it from frame time.
  void Step() { t.scene.physics().Step(t.scene.world()); }
};

TEST_F(TriggerTest, OverlapIsReportedEveryStepAndOnceWhenItEnds) {
  Step();
  Step();
  // The circle reaches 0.2 and the box 0.1 from its middle, so 2 apart is well clear. The first
  // step from here reports the exit and the second adds nothing.
  mover.localPosition = {2, 0, 0};
  Step();
  Step();
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"stay Slot", "stay Slot", "exit Slot"}));
}

TEST_F(TriggerTest, SwitchingEitherColliderOffEndsTheOverlap) {
  Step();
  box.enabled = false;
  Step();
  // The overlap has to return first, so that hiding the whole object has one to end.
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
  // The partner's name is read while the exit is reported, so the destroyed object must still
  // exist at that moment.
  EXPECT_EQ(listener.heard.back(), "exit Slot");
}

TEST_F(TriggerTest, TurnedBoxesAndPointsOverlapByTheirShape) {
  slot.localEulerAngles.z = 90;  // the box now lies flat: 1 wide, 0.2 high
  mover.localPosition = {0.45f, 0, 0};
  EXPECT_TRUE(circle.Overlaps(box));
  // The flat box ends at a height of 0.1 and the circle starts at 0.45 - 0.2 = 0.25, so they are
  // apart; upright, the box would reach 0.5 and touch it.
  mover.localPosition = {0, 0.45f, 0};
  EXPECT_FALSE(circle.Overlaps(box));
  EXPECT_TRUE(box.OverlapPoint({0.49f, 0.05f}));
  EXPECT_FALSE(box.OverlapPoint({0.05f, 0.2f}));
}

TEST_F(TriggerTest, AnOverlapIsSeenWhicheverSideChangesAndLastsWhileNothingMoves) {
  GameObject& holder = t.scene.world().AddChild("Holder");
  slot.SetParent(holder);
  // The circle now spans 0.3 to 0.7 across, while the box ends at 0.1. Widened to 1 it ends at 0.5
  // and they meet; carried 3 to the right it starts at 2.5 and they part.
  mover.localPosition = {0.5f, 0, 0};
  Step();
  EXPECT_TRUE(listener.heard.empty());
  box.size = {1, 1};  // grows under the circle
  Step();
  Step();
  holder.localPosition = {3, 0, 0};  // carried away by its parent
  Step();
  holder.localPosition = {0, 0, 0};
  holder.localEulerAngles.z = 90;  // turned to lie under the circle
  box.size = {0.2f, 1};
  Step();
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"stay Slot", "stay Slot", "exit Slot", "stay Slot"}));
}

// Many colliders moving, switching and resting at random: each step reports exactly the pairs that
// overlap then, as testing every pair would.
TEST(TriggerSteps, ReportWhatEveryPairWouldShow) {
  TestScene t;
  struct Member {
    GameObject* object;
    Collider2D* collider;
    Listener* listener;
  };
  std::vector<Member> members;
  for (int i = 0; i < 12; ++i) {
    GameObject& o = t.scene.world().AddChild("C" + std::to_string(i));
    Collider2D& c = o.AddComponent<Collider2D>(i % 3 ? Collider2D::Box({0.4f, 1}) : Collider2D::Circle(0.3f));
    members.push_back({&o, &c, &o.AddComponent<Listener>()});
  }
  // A fixed seed repeats the same run, so a failure can be found again from the step number in its
  // message.
  engine::SeededRandom random(7);
  for (int step = 0; step < 300; ++step) {
    for (Member& m : members) {
      // Rolls above 4 change nothing, which mixes resting colliders with changed ones.
      const int roll = random.Range(0, 10);
      if (roll == 0) m.collider->enabled = !m.collider->enabled;
      if (roll == 1) m.object->localEulerAngles.z = random.Range(0.0f, 360.0f);
      if (roll == 2) m.object->localScale = {random.Range(0.5f, 2.0f), 1, 1};
      if (roll == 3 || roll == 4) m.object->localPosition = {random.Range(-2.0f, 2.0f), random.Range(-1.0f, 1.0f), 0};
      // Cleared before the step, so that the list holds this step's calls alone.
      m.listener->heard.clear();
    }
    t.scene.physics().Step(t.scene.world());
    for (Member& m : members) {
      std::vector<std::string> expected;
      for (Member& other : members)
        if (&other != &m && m.collider->enabled && other.collider->enabled && m.collider->Overlaps(*other.collider))
          expected.push_back("stay " + other.object->name);
      // Exits are left out, because testing the pairs as they stand now says nothing about those
      // that have just ended.
      std::vector<std::string> stays;
      for (const std::string& line : m.listener->heard)
        if (line.starts_with("stay")) stays.push_back(line);
      // Both lists are sorted because the order in which partners are reported is not part of the
      // check.
      std::sort(expected.begin(), expected.end());
      std::sort(stays.begin(), stays.end());
      ASSERT_EQ(stays, expected) << "step " << step << ", " << m.object->name;
    }
  }
}

// A freed collider leaves the others' places in the scene's order; the pairs that stay must not take them.
TEST(TriggerSteps, PairsStayRightAfterAColliderBeforeThemIsFreed) {
  TestScene t;
  std::vector<Listener*> listeners;
  for (const char* name : {"A", "B", "C", "D"}) {
    GameObject& o = t.scene.world().AddChild(name);
    o.AddComponent<Collider2D>(Collider2D::Circle(0.3f));
    listeners.push_back(&o.AddComponent<Listener>());
  }
  // This leaves two separate pairs: A with B, and C with D.
  t.scene.world().Find("C")->localPosition = t.scene.world().Find("D")->localPosition = {3, 0, 0};
  t.scene.physics().Step(t.scene.world());
  t.scene.Destroy(*t.scene.world().Find("A"));
  t.scene.Step(0);  // frees A with no step between
  listeners.erase(listeners.begin());  // freed with A
  // Drops what was heard up to here, so the lists below come from the next step alone.
  for (Listener* l : listeners) l->heard.clear();
  t.scene.physics().Step(t.scene.world());
  // With A's entry erased, the indices 0, 1 and 2 stand for B, C and D.
  EXPECT_EQ(listeners[0]->heard, std::vector<std::string>{});
  EXPECT_EQ(listeners[1]->heard, std::vector<std::string>{"stay D"});
  EXPECT_EQ(listeners[2]->heard, std::vector<std::string>{"stay C"});
}

TEST_F(TriggerTest, FixedStepsFollowTheFrameTime) {
  t.scene.Step(0.05f);  // two whole steps, 0.01 s carried over
  EXPECT_EQ(listener.heard.size(), 2u);
  // The 0.01 s carried over and this 0.01 s make up one more fixed step of 0.02 s.
  t.scene.Step(0.01f);
  EXPECT_EQ(listener.heard.size(), 3u);
}

}  // namespace
