/*
 * Opens a real SDL window on the dummy video driver, forces it to sizes around the largest allowed
 * side, and checks that the per-frame check shrinks it and logs once.
 */
#include "engine/sdl/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"

namespace {

// Each frame would cost gigabytes past the limit, so a window made larger is brought back within it.
TEST(GameWindow, AWindowMadeLargerThanTheLimitIsBroughtBackWithALogLine) {
  // The dummy driver needs no display, and the hint has to be set before SDL_Init picks a driver.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  std::vector<std::string> log;
  const engine::LogSink previous = engine::SetLogSink([&](std::string_view line) { log.emplace_back(line); });
  {
    // The window lives in this inner block so that it is destroyed before SDL_Quit, and while the
    // log that the sink writes to still exists.
    auto window = engine::sdl::GameWindow::Open({800, 600, false}, engine::sdl::RendererChoice::SOFTWARE, "none");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->KeepWithinLimit());
    EXPECT_TRUE(log.empty());
    // Each side is cut on its own, without keeping the proportions: 16384x300 becomes 8192x300. A
    // window of 8192x8192 is exactly at the limit and stays, with nothing logged.
    const struct {
      int width, height, keptWidth, keptHeight;
    } cases[] = {{16384, 300, engine::MAX_SCREEN_SIDE, 300}, {640, 8193, 640, engine::MAX_SCREEN_SIDE},
                 {8192, 8192, 8192, 8192}};
    for (const auto& c : cases) {
      log.clear();
      SDL_SetWindowMaximumSize(window->window(), 20000, 20000);  // as a window manager that heeds no limit
      SDL_SetWindowSize(window->window(), c.width, c.height);
      window->KeepWithinLimit();
      window->KeepWithinLimit();  // the next frame finds it within
      int w = 0, h = 0;
      SDL_GetWindowSize(window->window(), &w, &h);
      EXPECT_EQ(w, c.keptWidth) << c.width << "x" << c.height;
      EXPECT_EQ(h, c.keptHeight) << c.width << "x" << c.height;
      const bool over = c.width > engine::MAX_SCREEN_SIDE || c.height > engine::MAX_SCREEN_SIDE;
      // One line after two calls shows that the second call found the size already corrected and
      // did not log again.
      ASSERT_EQ(log.size(), over ? 1u : 0u) << c.width << "x" << c.height;
      if (over) {
        EXPECT_NE(log[0].find("over the limit of 8192"), std::string::npos) << log[0];
      }
    }
  }
  engine::SetLogSink(previous);
  SDL_Quit();
}

}  // namespace
