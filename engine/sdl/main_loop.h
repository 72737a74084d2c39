#pragma once
#include "engine/sdl/game.h"

namespace engine::sdl {

class FrameLoop;

// Runs the loop's frames, paced as the platform paces them, until one is the last; its exit status.
int RunFrames(FrameLoop& loop, const GameSettings& settings);

}  // namespace engine::sdl
