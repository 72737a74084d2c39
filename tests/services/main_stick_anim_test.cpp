/*
 * A stick falls and spins under MainStickAnim while a queue of chosen fractions stands in for
 * chance, so each position can be worked out by hand. Every fall takes four draws in a fixed
 * order: speed, spin, direction and x. Scene steps of a quarter second drive it, and the tests
 * follow it past the bottom, through a pause while the window is away, and onto the z = 0 plane.
 */
#include "services/main_stick_anim.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/headless/null_platform.h"
#include "engine/scene.h"
#include "engine/store.h"

namespace {

// Hands out the given fractions of each asked-for range, in order.
class QueuedRandom : public engine::Random {
 public:
  std::deque<float> units;
  float Range(float min, float max) override {
    // at() throws on an empty queue, so a draw the test did not plan for fails it.
    const float unit = units.at(0);
    units.pop_front();
    return min + (max - min) * unit;
  }
  int Range(int min, int) override { return min; }
};

struct MainStickAnimTest : testing::Test {
  engine::NullAudio audio;
  engine::MemoryStore store;
  engine::FixedClock clock;
  QueuedRandom random;
  engine::RecordingPlatform platform;
  engine::MemoryResources resources;
  engine::Scene scene{{audio, store, clock, random, platform, resources}};
  engine::GameObject& stick = scene.world().AddChild("Stick");
  MainStickAnim& anim = stick.AddComponent<MainStickAnim>();

  void Steps(int n) {
    for (int i = 0; i < n; ++i) scene.Step(0.25f);
  }
};

TEST_F(MainStickAnimTest, FallsFromItsStartAndComesBackAtTheTopWithNewSpeeds) {
  anim.startY = 6;
  // Speed 2, spin 90, turning counter-clockwise (0.5 is not above half), at x = 3.
  random.units = {0.5f, 0, 0.5f, 0.6875f};
  // That is 6.75 seconds: y is 6 - 2 * 6.75 = -7.5, just short of the bottom. The angle expected
  // below is 607.5, so it is not wrapped at 360.
  Steps(27);
  EXPECT_FLOAT_EQ(stick.localPosition.y, -7.5f);
  EXPECT_FLOAT_EQ(stick.localPosition.x, 3);
  EXPECT_FLOAT_EQ(stick.localEulerAngles.z, 90 * 0.25f * 27);

  // After 7 seconds it reaches -8: speed 3, spin 180, now clockwise, at x = -4.
  random.units = {1, 1, 1, 0.25f};
  Steps(1);
  EXPECT_FLOAT_EQ(stick.localPosition.y, 8);
  EXPECT_FLOAT_EQ(stick.localPosition.x, -4);
  // The angle is read after the step that returns the stick to the top, so the test does not
  // depend on how far that step itself turned it.
  const float angle = stick.localEulerAngles.z;

  Steps(1);
  EXPECT_FLOAT_EQ(stick.localPosition.y, 8 - 3 * 0.25f);
  EXPECT_FLOAT_EQ(stick.localEulerAngles.z, angle - 180 * 0.25f);
  // Both falls together used exactly the eight fractions queued.
  EXPECT_TRUE(random.units.empty());
}

TEST_F(MainStickAnimTest, HoldsWhereItIsWhileTheWindowIsAwayAndGoesOnFromThere) {
  anim.startY = 6;
  random.units = {0.5f, 0, 0.5f, 0.5f};  // speed 2, spin 90 counter-clockwise, at x = 0
  Steps(2);
  scene.windowAway = true;
  // Two seconds pass with the window away and must add nothing: y stays at 5, and the two steps
  // after the return bring it to 4, not lower.
  Steps(8);
  EXPECT_FLOAT_EQ(stick.localPosition.y, 6 - 2 * 0.5f);
  EXPECT_FLOAT_EQ(stick.localEulerAngles.z, 90 * 0.5f);
  scene.windowAway = false;
  Steps(2);
  EXPECT_FLOAT_EQ(stick.localPosition.y, 6 - 2 * 1.0f);
  EXPECT_FLOAT_EQ(stick.localEulerAngles.z, 90 * 1.0f);
}

TEST_F(MainStickAnimTest, StaysInTheViewingPlane) {
  stick.localPosition = {0, 0, 3};
  // Zero picks the low end of each range, which for x is -8.
  random.units = {0, 0, 0, 0};
  Steps(1);
  EXPECT_EQ(stick.localPosition.z, 0);
  EXPECT_FLOAT_EQ(stick.localPosition.x, -8);
  EXPECT_EQ(stick.localEulerAngles.x, 0);
  EXPECT_EQ(stick.localEulerAngles.y, 0);
}

}  // namespace
