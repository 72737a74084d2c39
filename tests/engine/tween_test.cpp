#include "engine/tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/test_scene.h"

using namespace engine;

namespace {

struct Owner : Behaviour<Owner> {};

// Records the progress of every step; the step reports its threshold met once i reaches `stopAt`.
Sequence Recorded(std::vector<float>& seen, float stopAt) {
  co_await Tween([&seen, stopAt](float i) {
    seen.push_back(i);
    return i >= stopAt;
  });
}

TEST(Tween, ProgressStartsAtZeroGrowsByTheFrameTimeAndEndsAtItsThresholdOrAtOne) {
  struct Case {
    float frame, stopAt;
    std::vector<float> steps;
  };
  const Case cases[] = {
      {0.25f, 2, {0, 0.25f, 0.5f, 0.75f}},  // no threshold: i reaching 1 ends it without a step
      {0.25f, 0.5f, {0, 0.25f, 0.5f}},
      {0.25f, 0, {0}},                      // met on the first step, inside the call that starts it
      {0.4f, 2, {0, 0.4f, 0.8f}},
  };
  for (const Case& c : cases) {
    TestScene t;
    Owner& owner = t.scene.world().AddChild("Owner").AddComponent<Owner>();
    std::vector<float> seen;
    t.scene.sequences().Start(owner, Recorded(seen, c.stopAt));
    for (int frame = 0; frame < 10; ++frame) t.scene.Step(c.frame);
    EXPECT_EQ(seen, c.steps) << "frame " << c.frame << ", threshold " << c.stopAt;
    EXPECT_EQ(t.scene.sequences().RunningCount(), 0);
  }
}

TEST(Tween, AMovedRectangleShiftsByItsOwnSize) {
  const Anchors list{{0.12f, 0}, {1, 1}};
  const Anchors right = Moved(list, {1, 0}), below = Moved(list, {0, -1});
  EXPECT_FLOAT_EQ(right.min.x, 1);
  EXPECT_FLOAT_EQ(right.max.x, 1.88f);
  EXPECT_FLOAT_EQ(right.min.y, 0);
  EXPECT_FLOAT_EQ(below.min.y, -1);
  EXPECT_FLOAT_EQ(below.max.y, 0);
  EXPECT_FLOAT_EQ(below.max.x, 1);
}

}  // namespace
