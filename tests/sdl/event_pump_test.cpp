#include "engine/sdl/event_pump.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::sdl::EventPump;

// A headless window, told what happened to it through SDL's own queue.
class WindowEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("events", 0, 0, 64, 48, 0);
    ASSERT_NE(window_, nullptr);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer_, nullptr);
    Pump({});  // what opening the window said
  }
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  engine::sdl::WindowNews Pump(const std::vector<SDL_WindowEventID>& happened) {
    for (SDL_WindowEventID id : happened) {
      SDL_Event e{};
      e.type = SDL_WINDOWEVENT;
      e.window.event = static_cast<Uint8>(id);
      e.window.windowID = SDL_GetWindowID(window_);
      SDL_PushEvent(&e);
    }
    return pump_.Pump(input_, window_, renderer_, true);
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  engine::Input input_;
  EventPump pump_;
};

TEST_F(WindowEvents, TheWindowIsAwayWhileUnfocusedHiddenOrMinimisedAndBackOnlyWhenNoneHolds) {
  EXPECT_FALSE(Pump({}).away) << "a new window";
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

}  // namespace
