#pragma once
#include "engine/math.h"

namespace engine {

// What the player did this frame, filled by the backend or a script before the frame runs.
struct Input {
  Vec2 pointerPosition;  // window pixels, y down
  bool pointerWentDown = false;
  bool pointerHeld = false;
  bool pointerWentUp = false;
  float wheel = 0;  // notches, positive away from the player
  bool backReleased = false;

  // Clears the one-frame events once a frame has used them.
  void EndFrame() { pointerWentDown = pointerWentUp = backReleased = false, wheel = 0; }
};

}  // namespace engine
