/*
 * Pushes hand-made SDL events, or changes on a virtual gamepad, through SDL's event queue and
 * checks what an EventPump makes of them. The fixture owns a small dummy-driver window, and one
 * pump and one Input last through a whole test, so each pump starts from the state the earlier
 * ones left. A test queues its events, pumps once, then reads the Input, the returned window news
 * or the count of open pads. Ending the Input's frame between pumps drops the actions already
 * checked; without it they would be counted again.
 */
#include "engine/sdl/event_pump.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::sdl::EventPump;

// A headless window, told what happened to it through SDL's own queue.
class WindowEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hint has to come before SDL_Init, which is where SDL picks its video driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("events", 0, 0, 64, 48, 0);
    ASSERT_NE(window_, nullptr);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer_, nullptr);
    Pump({});  // what opening the window said
  }
  void TearDown() override {
    // googletest runs TearDown even when an ASSERT ended SetUp early, so either pointer may still
    // be null. The renderer goes before the window it draws to.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  // Queues all the given events before pumping once, so a list of two tests what the pump makes of
  // both in a single call. An empty list just pumps whatever is already queued.
  engine::sdl::WindowNews Pump(const std::vector<SDL_WindowEventID>& happened) {
    for (SDL_WindowEventID id : happened) {
      SDL_Event e{};
      e.type = SDL_WINDOWEVENT;
      e.window.event = static_cast<Uint8>(id);
      e.window.windowID = SDL_GetWindowID(window_);
      // SDL copies the event into its queue, so the local one may go out of scope at once.
      SDL_PushEvent(&e);
    }
    return pump_.Pump(input_, window_, renderer_, true);
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  engine::Input input_;
  // googletest builds a new fixture for each test, so no focus, key or pad state carries over from
  // one test to the next.
  EventPump pump_;
};

TEST_F(WindowEvents, TheWindowIsAwayWhileUnfocusedHiddenOrMinimisedAndBackOnlyWhenNoneHolds) {
  EXPECT_FALSE(Pump({}).away) << "a new window";
  // The order of the cases matters: each starts from the window state the ones before it left.
  // After minimising and losing focus together, restoring ends only one of the two reasons to be
  // away, and gaining focus ends the other.
  const struct {
    std::vector<SDL_WindowEventID> happened;
    bool away;
  } cases[] = {
      {{SDL_WINDOWEVENT_FOCUS_LOST}, true},
      {{SDL_WINDOWEVENT_FOCUS_GAINED}, false},
      {{SDL_WINDOWEVENT_HIDDEN}, true},
      {{SDL_WINDOWEVENT_SHOWN}, false},
      {{SDL_WINDOWEVENT_MINIMIZED}, true},
      {{SDL_WINDOWEVENT_RESTORED}, false},
      {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST}, true},
      {{SDL_WINDOWEVENT_RESTORED}, true},  // still unfocused
      {{SDL_WINDOWEVENT_FOCUS_GAINED}, false},
      {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, false},
  };
  int step = 0;
  for (const auto& c : cases) EXPECT_EQ(Pump(c.happened).away, c.away) << "step " << ++step;
}

// Fills in the key code but leaves the scancode zero, so these tests cover keys recognised by
// their code.
void PushKey(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat ? 1 : 0;
  SDL_PushEvent(&e);
}

TEST_F(WindowEvents, KeysReachTheInputAsTheyGoDownAndEscapeIsTheBackKeyAsItComesUp) {
  using engine::Action;
  // Marked as a repeat and still expected to act, unlike the repeated F11 further down.
  PushKey(SDL_KEYDOWN, SDLK_LEFT, KMOD_NONE, true);
  PushKey(SDL_KEYDOWN, SDLK_TAB, KMOD_LSHIFT);
  PushKey(SDL_KEYDOWN, SDLK_KP_ENTER);
  PushKey(SDL_KEYDOWN, SDLK_RETURN, KMOD_RALT);
  PushKey(SDL_KEYDOWN, SDLK_a);  // not one the game listens to
  PushKey(SDL_KEYDOWN, SDLK_h);
  PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  Pump({});
  const std::vector<Action> expected{Action::LEFT, Action::PREVIOUS, Action::PRESS, Action::FULL_SCREEN,
                                     Action::HINT};
  EXPECT_EQ(input_.actions, expected) << "the back key acts as it comes up";
  input_.EndFrame();
  PushKey(SDL_KEYUP, SDLK_ESCAPE);
  PushKey(SDL_KEYUP, SDLK_h);
  PushKey(SDL_KEYDOWN, SDLK_F11, KMOD_NONE, true);  // held: switches once, not again with every repeat
  PushKey(SDL_KEYUP, SDLK_AC_BACK);  // the phone's back key
  Pump({});
  // One BACK is Escape coming up, the other the phone's key; the release of H and the repeated F11
  // add nothing.
  EXPECT_EQ(input_.actions, (std::vector<Action>{Action::BACK, Action::BACK}));
}

// A finger and the mouse both drive the one pointer, which says which of them it is; the mouse events SDL
// makes up from a touch are not a mouse.
TEST_F(WindowEvents, ThePointerSaysWhetherAFingerOrTheMouseMovesIt) {
  auto finger = [](Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    e.tfinger.x = x, e.tfinger.y = y;
    SDL_PushEvent(&e);
  };
  // SDL marks the mouse events it makes from touches with SDL_TOUCH_MOUSEID in this field; 0 here
  // stands for a real mouse. Motion and button data share one union, so only the member matching
  // the type is filled.
  auto mouse = [](Uint32 type, Uint32 which) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) e.motion.which = which, e.motion.x = 10, e.motion.y = 10, e.motion.xrel = 3;
    else e.button.which = which, e.button.button = SDL_BUTTON_LEFT, e.button.x = 10, e.button.y = 10;
    SDL_PushEvent(&e);
  };
  finger(SDL_FINGERDOWN, 0.5f, 0.5f);
  mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID);
  mouse(SDL_MOUSEMOTION, SDL_TOUCH_MOUSEID);
  Pump({});
  EXPECT_TRUE(input_.pointerWentDown);
  EXPECT_TRUE(input_.pointerIsTouch);
  // Finger positions are fractions of the window: 0.5 of 64 by 48 is 32, 24. Had the made-up mouse
  // events counted, the pointer would be at 10, 10.
  EXPECT_EQ(input_.pointerPosition, (engine::Vec2{32, 24}));
  input_.EndFrame();
  finger(SDL_FINGERMOTION, 0.25f, 0.5f);
  Pump({});
  EXPECT_TRUE(input_.pointerIsTouch) << "still the finger";
  finger(SDL_FINGERUP, 0.25f, 0.5f);
  Pump({});
  input_.EndFrame();
  mouse(SDL_MOUSEMOTION, 0);
  Pump({});
  EXPECT_FALSE(input_.pointerIsTouch) << "the mouse moved";
  input_.EndFrame();
  finger(SDL_FINGERDOWN, 0.5f, 0.5f);
  Pump({});
  finger(SDL_FINGERUP, 0.5f, 0.5f);
  // Queued after the finger's release and read in the same pump, so the later event decides what
  // the pointer is.
  mouse(SDL_MOUSEBUTTONDOWN, 0);
  Pump({});
  EXPECT_FALSE(input_.pointerIsTouch) << "the mouse pressed";
}

// A virtual gamepad stands for a real one: SDL tells of it as it is plugged in and out.
TEST_F(WindowEvents, AGamepadIsReadFromWhenItIsPluggedInAndLetGoWhenItIsPulledOut) {
  using engine::Action;
  // A window of the dummy driver never has the focus, without which SDL keeps a gamepad's news to itself.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // With as many axes and buttons as SDL's controller enums have, the enum values can serve as the
  // joystick's own indexes below.
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  // The device index is for attaching and detaching; an opened joystick is looked up by its
  // instance id.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
  Pump({});
  ASSERT_EQ(pump_.padsOpen(), 1);
  // SDL finds only joysticks already open by this id, so the pump has to have opened the pad
  // first. The pointer is borrowed from the pump and not closed here.
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(id);
  ASSERT_NE(pad, nullptr);
  // Clears the last frame's actions, makes one change and pumps, so the copy it returns holds only
  // what that change caused.
  auto read = [&](auto change) {
    input_.EndFrame();
    change();
    Pump({});
    return input_.actions;
  };
  using Keys = std::vector<engine::Action>;
  EXPECT_EQ(read([&] { SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1); }), Keys{Action::PRESS});
  EXPECT_EQ(read([&] { SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0); }), Keys{});
  // Up is not released again, so the steps that follow also show that a held button does not act a
  // second time.
  EXPECT_EQ(read([&] { SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, 1); }), Keys{Action::UP});
  // The left stick presses once as it leans over, and again only after it has come most of the way back.
  const struct {
    Uint8 axis;
    Sint16 value;
    Keys keys;
  } leans[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, 30000, {Action::RIGHT}}, {SDL_CONTROLLER_AXIS_LEFTX, 20000, {}},
      {SDL_CONTROLLER_AXIS_LEFTX, 12000, {}},                  {SDL_CONTROLLER_AXIS_LEFTX, 20000, {}},
      {SDL_CONTROLLER_AXIS_LEFTX, 0, {}},                      {SDL_CONTROLLER_AXIS_LEFTX, -30000, {Action::LEFT}},
      {SDL_CONTROLLER_AXIS_LEFTY, 30000, {Action::DOWN}},   {SDL_CONTROLLER_AXIS_RIGHTX, 30000, {}},
  };
  // Each lean starts from the last. After 30000 gives RIGHT, easing to 12000 and returning to
  // 20000 gives nothing; going through 0 to -30000 gives LEFT. The horizontal axis stays there
  // while the vertical one gives DOWN, and the right stick gives nothing.
  for (const auto& lean : leans)
    EXPECT_EQ(read([&] { SDL_JoystickSetVirtualAxis(pad, lean.axis, lean.value); }), lean.keys)
        << int(lean.axis) << " at " << lean.value;
  EXPECT_EQ(read([&] { SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 1); }), Keys{});
  EXPECT_EQ(read([&] { SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 0); }), Keys{Action::BACK})
      << "B is the back key, as it comes up";
  EXPECT_EQ(read([&] { SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_BACK, 1); }), Keys{});
  EXPECT_EQ(read([&] { SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_BACK, 0); }), Keys{Action::BACK})
      << "and so is Back";

  ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
  // The pump hears of the removal here and lets the pad go, so the pointer must not be used after
  // it.
  Pump({});
  EXPECT_EQ(pump_.padsOpen(), 0);
  SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

}  // namespace
