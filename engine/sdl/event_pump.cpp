#include "engine/sdl/event_pump.h"

#include <algorithm>

namespace engine::sdl {

WindowNews EventPump::Pump(Input& input, SDL_Window* window, SDL_Renderer* renderer, bool pointerFromDevices) {
  int windowW = 1, windowH = 1, outputW = 1, outputH = 1;
  SDL_GetWindowSize(window, &windowW, &windowH);
  SDL_GetRendererOutputSize(renderer, &outputW, &outputH);
  const float sx = static_cast<float>(outputW) / static_cast<float>(std::max(1, windowW));
  const float sy = static_cast<float>(outputH) / static_cast<float>(std::max(1, windowH));
  auto fromWindow = [&](int x, int y) { return Vec2{x * sx, y * sy}; };
  auto fromFinger = [&](float x, float y) { return Vec2{x * outputW, y * outputH}; };

  WindowNews news;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        news.closed = true;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            news.redraw = true;
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            news.minimised = minimised_ = true;
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            news.minimised = minimised_ = false;
            news.redraw = true;
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            unfocused_ = e.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
            break;
          case SDL_WINDOWEVENT_HIDDEN:
          case SDL_WINDOWEVENT_SHOWN:
            hidden_ = e.window.event == SDL_WINDOWEVENT_HIDDEN;
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN: {
        const SDL_Keycode key = e.key.keysym.sym;
        const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
        if (!e.key.repeat && (key == SDLK_F11 || (enter && (e.key.keysym.mod & KMOD_ALT))))
          news.toggleFullscreen = !news.toggleFullscreen;
        break;
      }
      case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.backReleased = true;
        break;
      default:
        break;
    }
    if (!pointerFromDevices) continue;
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        input.pointerPosition = fromWindow(e.button.x, e.button.y);
        input.pointerWentDown = input.pointerHeld = true;
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        input.pointerPosition = fromWindow(e.button.x, e.button.y);
        input.pointerWentUp = true, input.pointerHeld = false;
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) input.pointerPosition = fromWindow(e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEWHEEL:
        if (e.wheel.which != SDL_TOUCH_MOUSEID)
          input.wheel += static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
        break;
      case SDL_FINGERDOWN:
        if (finger_) break;
        finger_ = e.tfinger.fingerId;
        input.pointerPosition = fromFinger(e.tfinger.x, e.tfinger.y);
        input.pointerWentDown = input.pointerHeld = true;
        break;
      case SDL_FINGERMOTION:
        if (finger_ == e.tfinger.fingerId) input.pointerPosition = fromFinger(e.tfinger.x, e.tfinger.y);
        break;
      case SDL_FINGERUP:
        if (finger_ != e.tfinger.fingerId) break;
        finger_.reset();
        input.pointerPosition = fromFinger(e.tfinger.x, e.tfinger.y);
        input.pointerWentUp = true, input.pointerHeld = false;
        break;
      default:
        break;
    }
  }
  news.away = unfocused_ || hidden_ || minimised_;
  return news;
}

}  // namespace engine::sdl
