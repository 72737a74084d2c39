#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

// The keys and gamepad buttons the game listens to, by what they are on the device.
enum class Key {
  LEFT, RIGHT, UP, DOWN, TAB, RETURN, SPACE, ESCAPE, H, R, F11,
  PAD_LEFT, PAD_RIGHT, PAD_UP, PAD_DOWN, PAD_A, PAD_B, PAD_X, PAD_Y, PAD_START, PAD_BACK,
};

struct KeyPress {
  Key key = Key::RETURN;
  bool shift = false;
  bool alt = false;
  bool repeat = false;  // sent again while the key is held
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// The way an arrow or the D-pad points on the screen (y down); none for any other key.
std::optional<Vec2> Direction(const KeyPress& press);
// Enter, Space or the gamepad's A, pressed afresh.
bool Confirms(const KeyPress& press);
// A keyboard key by its usual name ("Return", "Left", "F11"), any letter case, with "Shift+" or "Alt+" before it.
std::optional<KeyPress> KeyNamed(std::string_view name);
// A gamepad button by its usual name ("a", "b", "start", "dpleft"), any letter case.
std::optional<Key> PadButtonNamed(std::string_view name);

// What the player did this frame, filled by the backend or a script before the frame runs.
struct Input {
  Vec2 pointerPosition;  // window pixels, y down
  bool pointerWentDown = false;
  bool pointerHeld = false;
  bool pointerWentUp = false;
  bool pointerMoved = false;  // the mouse or a finger moved, or pressed
  bool pointerIsTouch = false;  // the pointer is a finger on a touch screen, not the mouse; kept until the other moves
  float wheel = 0;  // notches, positive away from the player
  bool backReleased = false;
  std::vector<KeyPress> keys;  // went down this frame, in order; whoever acts on one takes it out

  // Clears the one-frame events once a frame has used them.
  void EndFrame() {
    pointerWentDown = pointerWentUp = pointerMoved = backReleased = false, wheel = 0;
    keys.clear();
  }
};

}  // namespace engine
