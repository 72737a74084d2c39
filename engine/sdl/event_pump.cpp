/*
 * Empties SDL's event queue into an Input and a WindowNews, one call of Pump at a time. Window
 * events update flags kept between calls; other events are offered to the keyboard reader, then
 * the gamepad reader, and what neither claims goes to the pointer reader if devices may move the
 * pointer. Open pads, each stick's last lean and the finger being followed also outlive a call,
 * since a later event makes sense only beside them.
 */
#include "engine/sdl/event_pump.h"

#include <algorithm>
#include <string>

#include "engine/log.h"

namespace engine::sdl {
namespace {

// How far the stick must lean to count as a press, and how far back before it can press again.
constexpr Sint16 LEAN_ON = 16000, LEAN_OFF = 8000;

// Goes by keycode, not by the key's place on the board, so H and R follow the keyboard layout.
std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_LEFT: return Key::LEFT;
    case SDLK_RIGHT: return Key::RIGHT;
    case SDLK_UP: return Key::UP;
    case SDLK_DOWN: return Key::DOWN;
    case SDLK_TAB: return Key::TAB;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::RETURN;
    case SDLK_SPACE: return Key::SPACE;
    case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::ESCAPE;
    case SDLK_h: return Key::H;
    case SDLK_r: return Key::R;
    case SDLK_F11: return Key::F11;
    default: return std::nullopt;
  }
}

std::optional<Key> PadKeyOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::PAD_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::PAD_RIGHT;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::PAD_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::PAD_DOWN;
    case SDL_CONTROLLER_BUTTON_A: return Key::PAD_A;
    case SDL_CONTROLLER_BUTTON_B: return Key::PAD_B;
    case SDL_CONTROLLER_BUTTON_X: return Key::PAD_X;
    case SDL_CONTROLLER_BUTTON_Y: return Key::PAD_Y;
    case SDL_CONTROLLER_BUTTON_START: return Key::PAD_START;
    case SDL_CONTROLLER_BUTTON_BACK: return Key::PAD_BACK;
    default: return std::nullopt;
  }
}

// -1, 0 or 1 from a stick axis, keeping the last lean until the stick is well back.
int Leaning(int was, Sint16 value) {
  // With 1 for 17000, easing back to 9000 keeps 1 and 7000 gives 0, so a stick trembling near one
  // threshold doesn't press over and over. A swing straight to -17000 gives -1 without passing
  // through 0.
  if (value <= -LEAN_ON) return -1;
  if (value >= LEAN_ON) return 1;
  if (value > -LEAN_OFF && value < LEAN_OFF) return 0;
  return was;
}

}  // namespace

EventPump::EventPump() {
  // A machine without gamepad support still plays by keyboard and mouse.
  padsReady_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!padsReady_) Log(std::string("no gamepads: ") + SDL_GetError());
}

EventPump::~EventPump() {
  // Pads are closed while their subsystem still runs. SDL counts subsystem starts, so only one
  // that succeeded is given back.
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  if (padsReady_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void EventPump::Stick(Input& input, SDL_JoystickID pad, Uint8 axis, Sint16 value) {
  Lean& lean = leans_[pad];
  const bool across = axis == SDL_CONTROLLER_AXIS_LEFTX;
  // The right stick and the triggers press nothing.
  if (!across && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  // Each axis remembers its own lean, so a diagonal push can press two keys, one for each axis.
  int& was = across ? lean.x : lean.y;
  const int now = Leaning(was, value);
  // Presses once for each new lean, with no KeyUp to follow; coming back to 0 only readies the
  // next press. SDL's vertical axis grows downwards, so below zero is up.
  if (now != 0 && now != was)
    input.KeyDown({across ? (now < 0 ? Key::PAD_LEFT : Key::PAD_RIGHT) : (now < 0 ? Key::PAD_UP : Key::PAD_DOWN)});
  was = now;
}

WindowNews EventPump::Pump(Input& input, SDL_Window* window, SDL_Renderer* renderer, bool pointerFromDevices) {
  int windowW = 1, windowH = 1, outputW = 1, outputH = 1;
  SDL_GetWindowSize(window, &windowW, &windowH);
  SDL_GetRendererOutputSize(renderer, &outputW, &outputH);
  // Output pixels for one window unit: a window 800 wide with an output of 1600 gives 2, so a
  // mouse at 100 lands on 200. The floor of 1 avoids dividing by a zero size.
  const Output output{static_cast<float>(outputW) / static_cast<float>(std::max(1, windowW)),
                      static_cast<float>(outputH) / static_cast<float>(std::max(1, windowH)), outputW, outputH};
  WindowNews news;
  SDL_Event e;
  // Pointer events are taken off the queue even when devices may not move the pointer; they are
  // then dropped.
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) news.closed = true;
    else if (e.type == SDL_WINDOWEVENT) FollowWindow(e.window, news);
    else if (!ReadKeys(e, input) && !ReadPads(e, input) && pointerFromDevices) ReadPointer(e, input, output);
  }
  // Worked out from the kept flags after the last event, so it stays true in calls that bring no
  // window event, and focus lost and regained within one call does not count.
  news.away = unfocused_ || hidden_ || minimised_;
  return news;
}

void EventPump::FollowWindow(const SDL_WindowEvent& e, WindowNews& news) {
  switch (e.event) {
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
      unfocused_ = e.event == SDL_WINDOWEVENT_FOCUS_LOST;
      break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_SHOWN:
      hidden_ = e.event == SDL_WINDOWEVENT_HIDDEN;
      break;
    default:
      break;
  }
}

bool EventPump::ReadKeys(const SDL_Event& e, Input& input) {
  if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
  const auto key = KeyOf(e.key.keysym.sym);
  // An unmapped key is still claimed, so no other reader is offered it.
  if (!key) return true;
  const Uint16 mod = e.key.keysym.mod;
  if (e.type == SDL_KEYUP) input.KeyUp(*key);
  else input.KeyDown({*key, (mod & KMOD_SHIFT) != 0, (mod & KMOD_ALT) != 0, e.key.repeat != 0});
  return true;
}

bool EventPump::ReadPads(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, while in the removal and input events it is the instance
      // id; the map is therefore keyed by the id asked of the opened pad.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // SDL counts the opens of a pad, so this close gives back only the extra one.
        if (!pads_.emplace(id, pad).second) SDL_GameControllerClose(pad);  // told twice about one pad
      }
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
        leans_.erase(e.cdevice.which);
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto key = PadKeyOf(e.cbutton.button)) {
        if (e.type == SDL_CONTROLLERBUTTONUP) input.KeyUp(*key);
        else input.KeyDown({*key});
      }
      return true;
    case SDL_CONTROLLERAXISMOTION:
      Stick(input, e.caxis.which, e.caxis.axis, e.caxis.value);
      return true;
    default:
      return false;
  }
}

void EventPump::ReadPointer(const SDL_Event& e, Input& input, const Output& output) {
  // The mouse comes in window units, a finger as a fraction of the window: 0.5 across an output of
  // 1600 is 800.
  auto fromWindow = [&](int x, int y) { return Vec2{x * output.perWindowX, y * output.perWindowY}; };
  auto fromFinger = [&](float x, float y) { return Vec2{x * output.w, y * output.h}; };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report a touch as a mouse; skipping those keeps one tap from counting twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      input.pointerPosition = fromWindow(e.button.x, e.button.y);
      // Nothing here clears pointerWentDown, so a press and release in one call leave both edges
      // set and pointerHeld false.
      input.pointerWentDown = input.pointerHeld = input.pointerMoved = true;
      input.pointerIsTouch = false;
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      input.pointerPosition = fromWindow(e.button.x, e.button.y);
      input.pointerWentUp = input.pointerMoved = true, input.pointerHeld = false;
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      input.pointerPosition = fromWindow(e.motion.x, e.motion.y);
      // A window opening under a still mouse reports it in place; only a real move takes the lead from the keys.
      if (e.motion.xrel != 0 || e.motion.yrel != 0) input.pointerMoved = true, input.pointerIsTouch = false;
      break;
    case SDL_MOUSEWHEEL:
      // Adds up, so several notches in one call all count; a flipped direction has its sign turned
      // back.
      if (e.wheel.which != SDL_TOUCH_MOUSEID)
        input.wheel += static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      break;
    case SDL_FINGERDOWN:
      // The first finger down leads, and others are ignored until it lifts.
      if (finger_) break;
      finger_ = e.tfinger.fingerId;
      input.pointerPosition = fromFinger(e.tfinger.x, e.tfinger.y);
      input.pointerWentDown = input.pointerHeld = input.pointerMoved = true;
      input.pointerIsTouch = true;
      break;
    case SDL_FINGERMOTION:
      // With no finger followed, the empty value equals no id, so the motion is dropped.
      if (finger_ != e.tfinger.fingerId) break;
      input.pointerPosition = fromFinger(e.tfinger.x, e.tfinger.y);
      input.pointerMoved = true;
      break;
    case SDL_FINGERUP:
      if (finger_ != e.tfinger.fingerId) break;
      // The next finger to come down leads; one already resting on the screen does not take over.
      finger_.reset();
      input.pointerPosition = fromFinger(e.tfinger.x, e.tfinger.y);
      input.pointerWentUp = input.pointerMoved = true, input.pointerHeld = false;
      break;
    default:
      break;
  }
}

}  // namespace engine::sdl
