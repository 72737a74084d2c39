#pragma once
#include <SDL.h>

#include <optional>

#include "engine/input.h"

namespace engine::sdl {

// Turns SDL's events into the scene's input: the mouse's left button or the first finger is the
// pointer, Escape or the phone's back key the back key.
class EventPump {
 public:
  // Pointer positions come in window units and go out in the renderer's pixels.
  // With `pointerFromDevices` false (a script drives the pointer) only closing and back are read.
  // True once the window has been closed.
  bool Pump(Input& input, SDL_Window* window, SDL_Renderer* renderer, bool pointerFromDevices);

 private:
  std::optional<SDL_FingerID> finger_;
};

}  // namespace engine::sdl
