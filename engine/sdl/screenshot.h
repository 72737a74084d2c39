#pragma once
#include <SDL.h>

#include <filesystem>
#include <string>

namespace engine::sdl {

// Writes what the renderer has drawn so far (before it is presented) to a PNG file.
// Empty on success, else what went wrong.
std::string SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace engine::sdl
