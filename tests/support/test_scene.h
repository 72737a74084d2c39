#pragma once
#include "engine/headless/null_platform.h"
#include "engine/scene.h"
#include "engine/store.h"

// A scene on null twins, stepping at 30 frames a second.
struct TestScene {
  engine::NullAudio audio;
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::SeededRandom random;
  engine::RecordingPlatform platform;
  engine::MemoryResources resources;
  engine::Scene scene{{audio, store, clock, random, platform, resources}};

  static constexpr float FRAME = 1.0f / 30;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Step(FRAME);
  }
  // Presses at a screen point this frame, and lets go there the next.
  void Click(engine::Vec2 at) {
    Press(at);
    Release(at);
  }
  void Press(engine::Vec2 at) {
    auto& in = scene.input();
    in.pointerPosition = at, in.pointerWentDown = in.pointerHeld = true;
    scene.Step(FRAME);
  }
  void MoveTo(engine::Vec2 at) {
    scene.input().pointerPosition = at;
    scene.Step(FRAME);
  }
  void Release(engine::Vec2 at) {
    auto& in = scene.input();
    in.pointerPosition = at, in.pointerWentUp = true, in.pointerHeld = false;
    scene.Step(FRAME);
  }
};
