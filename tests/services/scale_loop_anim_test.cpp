/*
 * Steps a pulsing button frame by frame and checks the sizes it reaches, the frames on which it
 * turns, and that its size stays put while the window is away.
 */
#include "services/scale_loop_anim.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/test_scene.h"

namespace {

TEST(ScaleLoopAnim, GrowsAndShrinksInTurnBetweenItsSizes) {
  TestScene t;
  engine::GameObject& button = t.scene.canvas().AddChild("Button");
  // Starting far outside the range shows that the first frame already brings the scale within it.
  button.localScale = {3, 3, 3};
  ScaleLoopAnim& pulse = button.AddComponent<ScaleLoopAnim>();
  pulse.minScale = {1, 1, 1};
  pulse.maxScale = {1.2f, 1.2f, 1};
  pulse.speed = 0.5f;

  std::vector<int> turns;  // frames on which the direction changed
  float previous = 1, step = 0;
  for (int frame = 1; frame <= 100; ++frame) {
    t.Frames(1);
    const engine::Vec3 scale = button.localScale;
    ASSERT_EQ(scale.x, scale.y);
    ASSERT_EQ(scale.z, 1);
    // A frame changes the scale by 0.5 / 30, about 0.017, so a turn may overshoot either limit by
    // up to that much.
    ASSERT_GE(scale.x, 1 - TestScene::FRAME * 0.5f);
    ASSERT_LE(scale.x, 1.2f + TestScene::FRAME * 0.5f);
    const float change = scale.x - previous;
    // On the first frame step is still 0, so there is no earlier direction to compare with.
    if (step != 0 && (change > 0) != (step > 0)) turns.push_back(frame);
    step = change, previous = scale.x;
  }
  // Each half lasts about 0.4 s: 12 frames at 30 a second, give or take the overshooting frame.
  ASSERT_GE(turns.size(), 7u);
  // Growth fills the first 12 frames, so the first smaller size shows on frame 13.
  EXPECT_NEAR(turns[0], 13, 1);
  for (size_t i = 1; i < turns.size(); ++i) EXPECT_NEAR(turns[i] - turns[i - 1], 12, 1) << "turn " << i;
}

TEST(ScaleLoopAnim, HoldsItsSizeWhileTheWindowIsAway) {
  TestScene t;
  engine::GameObject& button = t.scene.canvas().AddChild("Button");
  ScaleLoopAnim& pulse = button.AddComponent<ScaleLoopAnim>();
  pulse.minScale = {1, 1, 1};
  pulse.maxScale = {2, 2, 1};
  pulse.speed = 0.5f;
  t.Frames(3);
  const float held = button.localScale.x;
  EXPECT_GT(held, 1);
  t.scene.windowAway = true;
  t.Frames(10);
  EXPECT_EQ(button.localScale.x, held);
  t.scene.windowAway = false;
  t.Frames(1);
  // Exactly one frame's growth: the ten frames spent away are not made up for.
  EXPECT_FLOAT_EQ(button.localScale.x, held + 0.5f * TestScene::FRAME);
}

}  // namespace
