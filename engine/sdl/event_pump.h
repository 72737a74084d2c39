#pragma once
#include <SDL.h>

#include <optional>

#include "engine/input.h"

namespace engine::sdl {

// What happened to the window itself since the last pump.
struct WindowNews {
  bool closed = false;
  bool redraw = false;            // uncovered or resized: its picture must be drawn anew
  bool toggleFullscreen = false;  // F11, or Alt+Enter
  std::optional<bool> minimised;  // true when it was minimised, false when it came back
  bool away = false;              // unfocused, hidden or minimised, as it stands after the pump
};

// Turns SDL's events into the scene's input: the mouse's left button or the first finger is the
// pointer, Escape or the phone's back key the back key.
class EventPump {
 public:
  // Pointer positions come in window units and go out in the renderer's pixels.
  // With `pointerFromDevices` false (a script drives the pointer) only closing and back are read.
  WindowNews Pump(Input& input, SDL_Window* window, SDL_Renderer* renderer, bool pointerFromDevices);

 private:
  std::optional<SDL_FingerID> finger_;
  // A window counts as focused and shown until it is told otherwise, as under the headless drivers.
  bool unfocused_ = false, hidden_ = false, minimised_ = false;
};

}  // namespace engine::sdl
