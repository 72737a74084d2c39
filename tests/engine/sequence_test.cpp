/*
 * Drives coroutine sequences one frame at a time through a test scene and checks in which frame
 * each step runs and when the sequence ends. A test starts a sequence for an owner component,
 * advances the scene with t.Frames, then reads counters that the coroutine raised through
 * references. Those counters are locals of the test, so they must live as long as the sequence can
 * still take a step. Start itself runs the first step, so a counter is one ahead of the frames
 * advanced.
 */
#include <gtest/gtest.h>

#include "tests/support/test_scene.h"

using namespace engine;

namespace {

struct Owner : Behaviour<Owner> {};

Sequence CountFrames(int& steps, int frames) {
  for (int i = 0; i < frames; ++i) {
    ++steps;
    co_await NextFrame{};
  }
  ++steps;
}

Sequence WaitThenMark(float seconds, long& markedAt, const Scene& scene) {
  co_await Seconds{seconds};
  markedAt = scene.frameCount();
}

struct SequenceTest : testing::Test {
  TestScene t;
  // Initialised from t, so it must stay declared after it.
  Owner& owner = t.scene.world().AddChild("Owner").AddComponent<Owner>();
};

TEST_F(SequenceTest, FirstStepRunsInsideStartThenOneStepAFrame) {
  int steps = 0;
  t.scene.sequences().Start(owner, CountFrames(steps, 3));
  EXPECT_EQ(steps, 1);
  t.Frames(1);
  EXPECT_EQ(steps, 2);
  t.Frames(2);
  // Three waits give four increments: one in Start and one in each of three frames. The last needs
  // no wait after it, so the sequence ends in that same frame.
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(t.scene.sequences().RunningCount(owner), 0);
}

TEST_F(SequenceTest, QuarterSecondAtThirtyFramesResumesOnTheEighthFrame) {
  long markedAt = -1;
  t.Frames(3);
  const long startFrame = t.scene.frameCount();
  t.scene.sequences().Start(owner, WaitThenMark(0.25f, markedAt, t.scene));
  // Seven frames at thirty a second are about 0.233 s, short of 0.25; the eighth reaches about
  // 0.267.
  t.Frames(7);
  EXPECT_EQ(markedAt, -1);
  t.Frames(1);
  EXPECT_EQ(markedAt, startFrame + 8);
}

TEST_F(SequenceTest, SeveralRunOnOneOwnerAndStopAllEndsOnlyThatOwners) {
  Owner& other = t.scene.world().AddChild("Other").AddComponent<Owner>();
  int a = 0, b = 0, c = 0;
  t.scene.sequences().Start(owner, CountFrames(a, 10));
  t.scene.sequences().Start(owner, CountFrames(b, 10));
  t.scene.sequences().Start(other, CountFrames(c, 10));
  t.Frames(2);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 3);
  t.scene.sequences().StopAll(owner);
  t.Frames(2);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(c, 5);
}

TEST_F(SequenceTest, GoesOnWhileItsPanelIsHiddenAndEndsWhenItsOwnerIsDestroyed) {
  GameObject& panel = t.scene.canvas().AddChild("Panel");
  int steps = 0;
  t.scene.sequences().Start(owner, CountFrames(steps, 10));
  panel.SetActive(false);
  t.Frames(2);
  EXPECT_EQ(steps, 3);
  t.scene.Destroy(owner.gameObject());
  t.Frames(2);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(t.scene.sequences().RunningCount(), 0);
}

Sequence StopsItself(const Owner& owner, Scene& scene, int& steps) {
  ++steps;
  co_await NextFrame{};
  ++steps;
  // The running step is not cut off here: it goes on to the next co_await and is never resumed, so
  // the third increment is not reached.
  scene.sequences().StopAll(owner);
  co_await NextFrame{};
  ++steps;
}

TEST_F(SequenceTest, ASequenceMayStopItsOwnSequences) {
  int steps = 0;
  t.scene.sequences().Start(owner, StopsItself(owner, t.scene, steps));
  t.Frames(3);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(t.scene.sequences().RunningCount(), 0);
}

Sequence AwaitsCount(int& inner, int frames, int& after, long& afterFrame, const Scene& scene) {
  co_await CountFrames(inner, frames);
  ++after;
  afterFrame = scene.frameCount();
  co_await NextFrame{};
  ++after;
}

TEST_F(SequenceTest, AnAwaitedSequenceTakesTheStepsAndTheAwaitingOneGoesOnInItsLastStep) {
  int inner = 0, after = 0;
  long afterFrame = -1;
  const long start = t.scene.frameCount();
  t.scene.sequences().Start(owner, AwaitsCount(inner, 2, after, afterFrame, t.scene));
  EXPECT_EQ(inner, 1);
  t.Frames(1);
  EXPECT_EQ(inner, 2);
  EXPECT_EQ(after, 0);
  t.Frames(1);
  EXPECT_EQ(inner, 3);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(afterFrame, start + 2);
  t.Frames(1);
  EXPECT_EQ(after, 2);
  EXPECT_EQ(t.scene.sequences().RunningCount(), 0);
}

TEST_F(SequenceTest, AnAwaitedSequenceThatEndsInItsFirstStepLetsTheAwaitingOneGoOnAtOnce) {
  int inner = 0, after = 0;
  long afterFrame = -1;
  // With zero frames the awaited loop is skipped and nothing suspends, so both counters reach 1
  // inside Start.
  t.scene.sequences().Start(owner, AwaitsCount(inner, 0, after, afterFrame, t.scene));
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(afterFrame, t.scene.frameCount());
}

// Shows from outside that the coroutine's locals were destroyed, which for an endless loop happens
// when the sequence is stopped.
struct Sentinel {
  bool& ended;
  ~Sentinel() { ended = true; }
};

Sequence Endless(bool& ended, int& steps) {
  Sentinel sentinel{ended};
  while (true) {
    ++steps;
    co_await NextFrame{};
  }
}

Sequence AwaitsEndless(bool& ended, int& steps) { co_await Endless(ended, steps); }

TEST_F(SequenceTest, StoppingTheOwnerEndsTheAwaitedSequenceToo) {
  bool ended = false;
  int steps = 0;
  t.scene.sequences().Start(owner, AwaitsEndless(ended, steps));
  t.Frames(2);
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(ended);
  t.scene.sequences().StopAll(owner);
  EXPECT_TRUE(ended);
  t.Frames(2);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(t.scene.sequences().RunningCount(), 0);
}

}  // namespace
