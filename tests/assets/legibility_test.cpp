/*
 * Measures the shipped stick and slot pictures and checks by contrast ratio that they can be told
 * from the board's colour. Measure() reduces a picture to one mean colour and its largest opacity,
 * Over() stacks translucent layers, and Contrast() compares the results. The board colour and the
 * tints come from the game's own constants, so changing one of those can fail a test here just as
 * changing a picture can.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "board/shade.h"
#include "board/stick.h"
#include "ingame/game_board_controller.h"

namespace {

// Channels run from 0 to 1 and are sRGB encoded, not linear.
struct Rgb {
  double r, g, b;
};

// Relative luminance as in the web accessibility guidelines: the channels are made linear first,
// then weighted by how bright they look. Black gives 0 and white gives 1.
double Luminance(Rgb c) {
  const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// The lighter colour always goes on top, so the order of arguments doesn't matter. Equal colours
// give 1, black against white gives 1.05 / 0.05 = 21.
double Contrast(Rgb a, Rgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Treats what lies under as opaque and mixes the encoded values: white at 0.25 over black gives
// 0.25 in each channel.
Rgb Over(Rgb top, double alpha, Rgb under) {
  return {top.r * alpha + under.r * (1 - alpha), top.g * alpha + under.g * (1 - alpha),
          top.b * alpha + under.b * (1 - alpha)};
}

// The mean colour of the fully opaque pixels of a stick picture's shaft (its lower half, away
// from the head), and the picture's largest opacity.
struct Solid {
  Rgb mean{0, 0, 0};
  // Stays 0 when the picture cannot be loaded, which is what the tests check before they trust the
  // mean.
  double alpha = 0;
};

Solid Measure(const std::string& name) {
  SDL_Surface* loaded = IMG_Load((std::string(STICKFIX_ASSETS) + "/images/" + name).c_str());
  if (!loaded) return {};
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  Solid result;
  double count = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
      const double alpha = p[3] / 255.0;
      result.alpha = std::max(result.alpha, alpha);
      // The largest opacity is taken before this skip, so it covers the whole picture, while the
      // mean leaves out soft edges and the upper half.
      if (alpha < 1 || y < s->h / 2) continue;
      result.mean = {result.mean.r + p[0] / 255.0, result.mean.g + p[1] / 255.0, result.mean.b + p[2] / 255.0};
      ++count;
    }
  SDL_FreeSurface(s);
  if (count > 0) result.mean = {result.mean.r / count, result.mean.g / count, result.mean.b / count};
  return result;
}

const Rgb BOARD{GameBoardController::BOARD_COLOUR.r, GameBoardController::BOARD_COLOUR.g,
                GameBoardController::BOARD_COLOUR.b};

// Graphics a player must see need 3:1 against what is behind them.
TEST(BoardLegibility, FixedSticksStandOutAsMuchAsMovableOnes) {
  const Solid movable = Measure("stick.png"), fixed = Measure("stick_dark.png");
  ASSERT_GT(fixed.alpha, 0) << "stick_dark.png did not load";
  EXPECT_GE(Contrast(fixed.mean, BOARD), 3.0);
  // The fixed stick may lose at most a fifth of the movable one's contrast: if that has 10, this
  // needs 8.
  EXPECT_GE(Contrast(fixed.mean, BOARD), 0.8 * Contrast(movable.mean, BOARD));
}

TEST(BoardLegibility, EmptySlotsAreVisibleButQuieterThanSticks) {
  const Solid slot = Measure("slot.png"), fixed = Measure("stick_dark.png");
  ASSERT_GT(slot.alpha, 0) << "slot.png did not load";
  const engine::Color mark = Shade::MARK_TINT, rest = Stick::REST_TINT;
  // The rim, the slot's most opaque part: the mark over the board, then the slot's own rest tint.
  const Rgb tinted{slot.mean.r * mark.r, slot.mean.g * mark.g, slot.mean.b * mark.b};
  const Rgb marked = Over(tinted, slot.alpha * mark.a, BOARD);
  const Rgb rim = Over({slot.mean.r * rest.r, slot.mean.g * rest.g, slot.mean.b * rest.b}, slot.alpha * rest.a, marked);
  EXPECT_GE(Contrast(rim, BOARD), 3.0);
  // Together with the line above, this also asks for a contrast of more than 6 from the fixed
  // stick, as half of it must exceed at least 3.
  EXPECT_LT(Contrast(rim, BOARD), Contrast(fixed.mean, BOARD) / 2);
}

}  // namespace
