/*
 * Pins the seconds FrameTime gives a frame: fixed when a script or frame count is set, otherwise
 * the measured time held between 0 and 0.1.
 */
#include <gtest/gtest.h>

#include "engine/sdl/game.h"

namespace {

using engine::sdl::FrameTime;
using engine::sdl::GameSettings;

TEST(FrameTime, RepeatableRunsLastAThirtiethFromTheFirstFrameAndLiveOnesAreMeasured) {
  GameSettings scripted, counted, live;
  scripted.script = "run.txt";
  counted.frames = 20;
  for (const GameSettings& automated : {scripted, counted})
    for (long frame : {1L, 2L, 500L}) EXPECT_FLOAT_EQ(FrameTime(automated, frame, 0.5f), 1.0f / 30) << frame;

  // The first live frame counts as a sixtieth, though 3 s were measured.
  EXPECT_FLOAT_EQ(FrameTime(live, 1, 3.0f), 1.0f / 60);
  EXPECT_FLOAT_EQ(FrameTime(live, 2, 0.02f), 0.02f);
  EXPECT_FLOAT_EQ(FrameTime(live, 2, 3.0f), 0.1f);  // a stall is not played out at once
  EXPECT_FLOAT_EQ(FrameTime(live, 2, -1.0f), 0.0f);
}

}  // namespace
