/*
 * Copies the renderer's current output into a temporary RGB surface and saves it as a PNG. The
 * reading and saving steps share one error string, so the surface is freed once whichever of them
 * fails.
 */
#include "engine/sdl/screenshot.h"

#include <SDL_image.h>

namespace engine::sdl {

std::string SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return SDL_GetError();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!surface) return SDL_GetError();
  std::string error;
  // The surface's own pitch is passed because its rows may be padded beyond w * 3 bytes.
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0)
    error = SDL_GetError();
  else if (IMG_SavePNG(surface, file.string().c_str()) != 0)
    error = IMG_GetError();
  SDL_FreeSurface(surface);
  return error.empty() ? "" : "cannot write screenshot " + file.string() + ": " + error;
}

}  // namespace engine::sdl
