#pragma once
#include <SDL.h>

#include <map>
#include <optional>

#include "engine/input.h"

namespace engine::sdl {

// What happened to the window itself since the last pump.
struct WindowNews {
  bool closed = false;
  bool redraw = false;            // uncovered or resized: its picture must be drawn anew
  std::optional<bool> minimised;  // true when it was minimised, false when it came back
  bool away = false;              // unfocused, hidden or minimised, as it stands after the pump
};

// Turns SDL's events into the scene's input: the mouse's left button or the first finger is the pointer; keys
// (the phone's back key as Escape), gamepad buttons and the left stick go to `Input::KeyDown` and `KeyUp`,
// which say what they mean. Gamepads are opened as they are plugged in, with SDL's own mappings.
class EventPump {
 public:
  EventPump();
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  // Pointer positions come in window units and go out in the renderer's pixels.
  // With `pointerFromDevices` false (a script drives the pointer) only closing, keys and buttons are read.
  WindowNews Pump(Input& input, SDL_Window* window, SDL_Renderer* renderer, bool pointerFromDevices);
  int padsOpen() const { return static_cast<int>(pads_.size()); }

 private:
  // The left stick, as far as it leans on each axis: -1, 0 or 1.
  struct Lean {
    int x = 0, y = 0;
  };
  // The renderer's pixels for each window unit, and its size in pixels.
  struct Output {
    float perWindowX, perWindowY;
    int w, h;
  };
  void FollowWindow(const SDL_WindowEvent& e, WindowNews& news);
  bool ReadKeys(const SDL_Event& e, Input& input);  // false for any other event
  bool ReadPads(const SDL_Event& e, Input& input);  // likewise
  void ReadPointer(const SDL_Event& e, Input& input, const Output& output);
  void Stick(Input& input, SDL_JoystickID pad, Uint8 axis, Sint16 value);

  bool padsReady_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  std::map<SDL_JoystickID, Lean> leans_;
  std::optional<SDL_FingerID> finger_;
  // A window counts as focused and shown until it is told otherwise, as under the headless drivers.
  bool unfocused_ = false, hidden_ = false, minimised_ = false;
};

}  // namespace engine::sdl
