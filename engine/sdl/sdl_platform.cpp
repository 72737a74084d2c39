#include "engine/sdl/sdl_platform.h"

#include <SDL.h>

#include "engine/log.h"

namespace engine::sdl {

void SdlPlatform::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log("cannot open " + url + ": " + SDL_GetError());
}

}  // namespace engine::sdl
