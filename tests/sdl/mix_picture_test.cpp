#include "engine/sdl/mix_picture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using engine::sdl::MixColour;
using engine::sdl::MixPicture;

// n / 255 to the nearest whole number (never a tie: 255 is odd).
int Div255(int n) { return static_cast<int>(std::lround(n / 255.0)); }

// The plain formula, byte by byte: what lies under, the share that shows through, plus the colour at its
// strength, each product rounded.
int Mixed(int under, int colour, int alpha) { return Div255(under * (255 - alpha)) + Div255(colour * alpha); }

Uint32 Rgb(int r, int g, int b) { return static_cast<Uint32>(r << 16 | g << 8 | b); }
int Channel(Uint32 pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); }

// A screen in the window's usual format, colour in the low three bytes.
class Mixing : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(0), 0);
    screen_ = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_TRUE(screen_);
    ASSERT_TRUE(MixPicture::Suits(screen_));
  }
  void TearDown() override { SDL_FreeSurface(screen_); }
  Uint32& At(int x, int y) { return static_cast<Uint32*>(screen_->pixels)[y * screen_->pitch / 4 + x]; }
  void FillScreen(Uint32 pixel) {
    for (int y = 0; y < screen_->h; ++y)
      for (int x = 0; x < screen_->w; ++x) At(x, y) = pixel;
  }

  SDL_Surface* screen_ = nullptr;
};

// Every colour byte at every strength over every byte under, in each of the three channels: a picture whose
// column is the colour and row the strength, mixed over a screen of one colour, once for each; whole rows go
// four pixels at a time, runs of three one by one.
TEST_F(Mixing, EveryColourAtEveryStrengthOverEveryUnderMatchesThePlainFormula) {
  auto red = [](int x) { return x; };
  auto green = [](int x) { return 255 - x; };
  auto blue = [](int x) { return x * 7 % 256; };  // 7 is prime to 256: every value once, out of order
  std::vector<Uint32> pixels;
  for (int alpha = 0; alpha < 256; ++alpha)
    for (int x = 0; x < 256; ++x) pixels.push_back(static_cast<Uint32>(alpha) << 24 | Rgb(red(x), green(x), blue(x)));
  const MixPicture picture = MixPicture::FromAlpha(256, 256, pixels);
  const SDL_Rect all{0, 0, 256, 256};
  for (int under = 0; under < 512; ++under) {
    const bool byFours = under < 256;
    const int u = under % 256, underR = u, underG = (u * 3 + 85) % 256, underB = 255 - u;
    FillScreen(0xAB000000 | Rgb(underR, underG, underB));
    if (byFours) picture.MixOnto(screen_, {0, 0}, all);
    else
      for (int x = 0; x < 256; x += 3) picture.MixOnto(screen_, {0, 0}, {x, 0, 3, 256});
    int wrong = 0;
    for (int alpha = 0; alpha < 256; ++alpha)
      for (int x = 0; x < 256; ++x) {
        const Uint32 p = At(x, alpha);
        const bool right = Channel(p, 16) == Mixed(underR, red(x), alpha) &&
                           Channel(p, 8) == Mixed(underG, green(x), alpha) &&
                           Channel(p, 0) == Mixed(underB, blue(x), alpha) && (p >> 24) == 0xAB;
        if (!right && wrong++ < 3)
          ADD_FAILURE() << (byFours ? "by fours" : "one by one") << ", under " << u << ", column " << x << ", alpha " << alpha << ": " << std::hex << p;
      }
    ASSERT_EQ(wrong, 0) << "under " << u;
  }
}

// The mix works four pixels at once and the rest one by one: every run from 0 to 16 pixels, starting at
// every pixel of four, touches exactly its own pixels and mixes each as the plain formula says.
TEST_F(Mixing, EveryRunLengthAtEveryStartMixesItsPixelsOnly) {
  constexpr int WIDE = 40;
  std::vector<Uint32> pixels;
  for (int x = 0; x < WIDE; ++x) pixels.push_back(static_cast<Uint32>(40 + 5 * x) << 24 | Rgb(3 * x, 200 - 4 * x, 90 + x));
  const MixPicture picture = MixPicture::FromAlpha(WIDE, 1, pixels);
  const Uint32 under = Rgb(30, 160, 250);
  for (int placed = 0; placed < 4; ++placed)  // where the picture sits against the screen's row
    for (int start = 0; start < 4; ++start)
      for (int length = 0; length <= 16; ++length) {
        FillScreen(under);
        picture.MixOnto(screen_, {placed, 7}, {placed + start, 7, length, 1});
        for (int x = 0; x < 64; ++x) {
          const int i = x - placed;
          const bool inside = i >= start && i < start + length;
          const Uint32 want = inside ? Rgb(Mixed(30, 3 * i, 40 + 5 * i), Mixed(160, 200 - 4 * i, 40 + 5 * i),
                                           Mixed(250, 90 + i, 40 + 5 * i))
                                     : under;
          ASSERT_EQ(At(x, 7) & 0xFFFFFF, want) << "placed " << placed << ", start " << start << ", length " << length
                                               << ", pixel " << x;
        }
        ASSERT_EQ(At(placed + start, 6), under) << "the row above";
        ASSERT_EQ(At(placed + start, 8), under) << "the row below";
      }
}

// A row kept as runs of one pixel, stretches of differing pixels and a clear stretch left out: every part of
// it, from every start across those pieces' edges, at full strength and faded, mixes as the plain formula says.
TEST_F(Mixing, RunsStretchesAndClearStretchesMixEveryPartAsTheirPixels) {
  std::vector<Uint32> pixels;
  auto add = [&](int count, auto pixel) {
    for (int i = 0; i < count; ++i) pixels.push_back(pixel(i));
  };
  add(66, [](int) { return 0x80406080u; });                                           // a run
  add(5, [](int i) { return static_cast<Uint32>(30 + 40 * i) << 24 | Rgb(i, 9 * i, 200); });  // a stretch
  add(66, [](int) { return 0u; });                                                    // clear
  add(3, [](int) { return 0x20FF0000u; });                                            // too short to be a run
  add(100, [](int) { return 0xFF00FF00u; });                                          // an opaque run
  const int wide = static_cast<int>(pixels.size());
  const MixPicture picture = MixPicture::FromAlpha(wide, 1, pixels);
  const Uint32 under = Rgb(30, 160, 250);
  for (const int fade : {255, 100})
    for (int start = 0; start < wide; ++start)
      for (int length = 1; start + length <= wide; length += 13) {
        FillScreen(under);
        picture.MixOnto(screen_, {2, 3}, {2 + start, 3, length, 1}, static_cast<Uint8>(fade));
        for (int x = 0; x < wide + 4; ++x) {
          const int i = x - 2;
          Uint32 want = under;
          if (i >= start && i < start + length) {
            // The pixel's colour and strength, each taken at the fade, then mixed.
            const int alpha = Div255(static_cast<int>(pixels[i] >> 24) * fade);
            auto mixed = [&](int u, int shift) { return Div255(u * (255 - alpha)) + Div255(Div255(Channel(pixels[i], shift) * static_cast<int>(pixels[i] >> 24)) * fade); };
            want = Rgb(mixed(30, 16), mixed(160, 8), mixed(250, 0));
          }
          ASSERT_EQ(At(x, 3) & 0xFFFFFF, want) << "fade " << fade << ", start " << start << ", length " << length << ", pixel " << x;
        }
      }
}

TEST_F(Mixing, AFadedPictureMixesAtTheFadeOfItsStrength) {
  std::vector<Uint32> pixels;
  for (int x = 0; x < 256; ++x) pixels.push_back(static_cast<Uint32>(x) << 24 | Rgb(x, 255 - x, 128));
  const MixPicture picture = MixPicture::FromAlpha(256, 1, pixels);
  for (const int fade : {0, 1, 77, 128, 254}) {
    FillScreen(Rgb(10, 100, 240));
    picture.MixOnto(screen_, {0, 0}, {0, 0, 256, 1}, static_cast<Uint8>(fade));
    for (int x = 0; x < 256; ++x) {
      // The colour and its strength each taken at the fade, rounded, then mixed.
      const int shown = Div255(x * fade);
      auto colour = [&](int c) { return Div255(Div255(c * x) * fade); };
      const Uint32 p = At(x, 0);
      ASSERT_EQ(Channel(p, 16), Div255(10 * (255 - shown)) + colour(x)) << "fade " << fade << ", pixel " << x;
      ASSERT_EQ(Channel(p, 8), Div255(100 * (255 - shown)) + colour(255 - x)) << "fade " << fade << ", pixel " << x;
      ASSERT_EQ(Channel(p, 0), Div255(240 * (255 - shown)) + colour(128)) << "fade " << fade << ", pixel " << x;
    }
  }
}

TEST_F(Mixing, APictureCopiesWhereOpaqueAndLeavesItsClearEndsAndClipAlone) {
  // Opaque throughout: copied as it is.
  const MixPicture solid = MixPicture::FromAlpha(2, 1, {0xFF102030, 0xFF405060});
  FillScreen(Rgb(1, 2, 3));
  solid.MixOnto(screen_, {10, 10}, {0, 0, 256, 256});
  EXPECT_EQ(At(10, 10) & 0xFFFFFF, 0x102030u);
  EXPECT_EQ(At(11, 10) & 0xFFFFFF, 0x405060u);
  EXPECT_EQ(At(12, 10), Rgb(1, 2, 3));
  // Clear at both ends and past the screen's edge: only the middle changes, and nothing beyond the screen.
  const MixPicture middle = MixPicture::FromAlpha(5, 1, {0, 0, 0xFF00FF00, 0x00FFFFFF, 0});
  FillScreen(Rgb(9, 9, 9));
  middle.MixOnto(screen_, {253, 0}, {0, 0, 256, 256});
  EXPECT_EQ(At(253, 0), Rgb(9, 9, 9));
  EXPECT_EQ(At(254, 0), Rgb(9, 9, 9));
  EXPECT_EQ(At(255, 0) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(At(0, 1), Rgb(9, 9, 9)) << "the next row's start, just past the edge";
  // Outside the clip nothing changes.
  middle.MixOnto(screen_, {100, 5}, {0, 0, 102, 256});
  EXPECT_EQ(At(102, 5), Rgb(9, 9, 9));
}

// Whether a rectangle of a picture is all one pixel, and which: the colour added at its strength, and how
// much shows through on top.
TEST_F(Mixing, APictureTellsWhetherARectangleIsAllOnePixel) {
  // Two rows: a run of 100, then 3 equal pixels, then 2 others, then 100 clear; the second row's run is another.
  std::vector<Uint32> pixels;
  for (int row = 0; row < 2; ++row) {
    for (int x = 0; x < 100; ++x) pixels.push_back(row == 0 ? 0xFF336699 : 0xFF336698);
    for (int x = 0; x < 3; ++x) pixels.push_back(0x80FF0000);
    pixels.push_back(0x80FF0001), pixels.push_back(0xFF000000);
    for (int x = 0; x < 100; ++x) pixels.push_back(0);
  }
  const MixPicture picture = MixPicture::FromAlpha(205, 2, pixels);
  const struct {
    SDL_Rect rect;
    std::optional<Uint32> one;
  } cases[] = {
      {{0, 0, 100, 1}, 0x00336699},    // the run, opaque
      {{3, 0, 5, 1}, 0x00336699},      // a part of it
      {{0, 0, 100, 2}, std::nullopt},  // two rows, two runs
      {{100, 1, 3, 1}, 0x7F800000},    // equal pixels too few to be a run: half the red, half showing
      {{100, 0, 4, 1}, std::nullopt},  // one of them differs
      {{105, 0, 100, 2}, 0xFF000000},  // clear: nothing added, all shows
      {{104, 0, 2, 1}, std::nullopt},  // a black pixel beside a clear one
      {{90, 0, 20, 1}, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(picture.OneOver(c.rect), c.one) << c.rect.x << "," << c.rect.y << " " << c.rect.w << "x" << c.rect.h;
}

// A stack of see-through parts, drawn once over black and once over white, mixes over any colour as the
// stack itself would: one green half strong over one red a quarter strong, over a row that is a run of the
// stack, a few pixels of the red alone and then nothing.
TEST_F(Mixing, APictureReadFromBlackAndWhiteMixesAsItsPartsWould) {
  auto stack = [](int under) {
    const int red = Mixed(under, 255, 64), green = Mixed(under, 0, 64);
    return Rgb(Mixed(red, 0, 128), Mixed(green, 255, 128), Mixed(Mixed(under, 0, 64), 0, 128));
  };
  auto redAlone = [](int under) { return Rgb(Mixed(under, 255, 64), Mixed(under, 0, 64), Mixed(under, 0, 64)); };
  constexpr int RUN = 100, RED = 3, WIDE = 140;
  auto drawOver = [&](int under) {
    for (int x = 0; x < WIDE; ++x)
      At(x, 0) = x < RUN ? stack(under) : x < RUN + RED ? redAlone(under) : Rgb(under, under, under);
  };
  drawOver(0);
  const MixPicture onBlack = MixPicture::Read(screen_, {0, 0, WIDE, 1});
  drawOver(255);
  const MixPicture picture = MixPicture::FromBlackAndWhite(onBlack, screen_, {0, 0, WIDE, 1});
  for (const int under : {0, 40, 128, 200, 255}) {
    for (int x = 0; x < WIDE; ++x) At(x, 5) = Rgb(under, under, under);
    picture.MixOnto(screen_, {0, 5}, {0, 0, 256, 256});
    for (int x = 0; x < WIDE; ++x) {
      const Uint32 want = x < RUN ? stack(under) : x < RUN + RED ? redAlone(under) : Rgb(under, under, under), got = At(x, 5);
      for (int shift : {0, 8, 16})
        ASSERT_NEAR(Channel(got, shift), Channel(want, shift), 1) << "under " << under << ", pixel " << x << ", channel " << shift;
    }
  }
}

TEST_F(Mixing, AColourMixesOverItsRectangleOnly) {
  FillScreen(Rgb(200, 0, 40));
  MixColour(screen_, {250, 3, 20, 2}, Rgb(0, 255, 100), 77);
  EXPECT_EQ(At(255, 3) & 0xFFFFFF, Rgb(Mixed(200, 0, 77), Mixed(0, 255, 77), Mixed(40, 100, 77)));
  EXPECT_EQ(At(255, 4) & 0xFFFFFF, At(250, 3) & 0xFFFFFF);
  EXPECT_EQ(At(249, 3), Rgb(200, 0, 40));
  EXPECT_EQ(At(250, 5), Rgb(200, 0, 40));
}

}  // namespace
