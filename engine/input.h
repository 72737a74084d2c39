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

// What a key or a button asks of the game, whatever the screen: the screens read these, never keys.
enum class Action {
  LEFT, RIGHT, UP, DOWN,  // move the ring, the cursor or a held stick that way
  NEXT, PREVIOUS,         // the next or the previous control, or movable stick
  PRESS,                  // press the control; pick a stick up or drop it
  NATURAL,                // press the screen's natural control, wherever the ring is
  BACK,                   // close the topmost layer, leave the board, quit from the title
  HINT, RESTART,          // the board's hint panel and restart button
  FULL_SCREEN,            // full screen or a window
};

// The one table of what each key means: none for a key that means nothing, or for a held key's repeat of an
// action that must happen once (a press, the back key, full screen).
std::optional<Action> ActionOf(const KeyPress& press);
// The way a move points on the screen (y down); none for any other action.
std::optional<Vec2> Direction(Action action);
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
  std::vector<Action> actions;  // asked this frame, in order; whoever acts on one takes it out
  bool backWentDown = false;    // the back key went down this frame; its action comes as it goes up

  // A key or a button went down: its action joins this frame's, save the back key's, which acts as it comes up.
  void KeyDown(const KeyPress& press);
  void KeyUp(Key key);
  // Takes out the first `action` of this frame; false when there is none.
  bool Take(Action action);

  // Clears the one-frame events once a frame has used them.
  void EndFrame() {
    pointerWentDown = pointerWentUp = pointerMoved = backWentDown = false, wheel = 0;
    actions.clear();
  }
};

}  // namespace engine
