#include "engine/sdl/mix_picture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::sdl::MixColour;
using engine::sdl::MixPicture;
using engine::sdl::ReadBox;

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

// A stack of see-through parts, drawn once over black and once over white, mixes over any colour as the
// stack itself would: one green half strong over one red a quarter strong.
TEST_F(Mixing, APictureReadFromBlackAndWhiteMixesAsItsPartsWould) {
  auto stack = [](int under) {
    const int red = Mixed(under, 255, 64), green = Mixed(under, 0, 64);
    return Rgb(Mixed(red, 0, 128), Mixed(green, 255, 128), Mixed(Mixed(under, 0, 64), 0, 128));
  };
  At(0, 0) = stack(0);
  const std::vector<Uint32> onBlack = ReadBox(screen_, {0, 0, 1, 1});
  At(0, 0) = stack(255);
  const MixPicture picture = MixPicture::FromBlackAndWhite(onBlack, screen_, {0, 0, 1, 1});
  for (const int under : {0, 40, 128, 200, 255}) {
    At(5, 5) = Rgb(under, under, under);
    picture.MixOnto(screen_, {5, 5}, {0, 0, 256, 256});
    const Uint32 want = stack(under), got = At(5, 5);
    for (int shift : {0, 8, 16})
      EXPECT_NEAR(Channel(got, shift), Channel(want, shift), 1) << "under " << under << ", channel " << shift;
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
