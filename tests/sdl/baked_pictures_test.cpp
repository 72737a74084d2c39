#include "engine/sdl/baked_pictures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/mix_picture.h"

namespace {

using engine::sdl::BakedPictures;
using engine::sdl::DrawItem;
using engine::sdl::Kept;
using engine::sdl::MixPicture;

constexpr int W = 64, H = 64;

// A software renderer over a surface and a 6 by 10 picture, half see-through, with a bright top row so a
// turn shows. Kept copies are pictures to mix (the screen's way) or, for a renderer that cannot mix, textures.
class Baking : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(0), 0);
    screen_ = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGB888);
    renderer_ = SDL_CreateSoftwareRenderer(screen_);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 6, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 40, 120, 220, 128));
    const SDL_Rect top{0, 0, 6, 1};
    SDL_FillRect(picture, &top, SDL_MapRGBA(picture->format, 255, 255, 0, 255));
    texture_ = SDL_CreateTextureFromSurface(renderer_, picture);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(picture);
    bakes_.emplace(renderer_, GetParam() ? MixPicture::FormatWithAlpha(screen_) : 0);
    item_.texture = texture_;
    item_.x = 20, item_.y = 10, item_.w = 6, item_.h = 10;
  }
  void TearDown() override {
    bakes_.reset();
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(screen_);
  }
  // One frame listed and drawn showing `item`.
  Kept Frame(const DrawItem& item) {
    bakes_->StartListing();
    bakes_->StartDrawing();
    return bakes_->Bake(item);
  }
  void EmptyFrames(int n) {
    for (int i = 0; i < n; ++i) {
      bakes_->StartListing();
      bakes_->StartDrawing();
    }
  }
  std::vector<Uint32> Pixels() const {
    const Uint32* p = static_cast<const Uint32*>(screen_->pixels);
    std::vector<Uint32> all;
    for (int i = 0; i < W * H; ++i) all.push_back(p[i] & 0xFFFFFF);
    return all;
  }
  // The screen cleared to grey, with `draw` done over it.
  template <class F>
  std::vector<Uint32> DrawnOverGrey(F draw) {
    SDL_FillRect(screen_, nullptr, SDL_MapRGB(screen_->format, 90, 90, 90));
    draw();
    SDL_RenderFlush(renderer_);
    return Pixels();
  }

  SDL_Surface* screen_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::optional<BakedPictures> bakes_;
  DrawItem item_;
};

INSTANTIATE_TEST_SUITE_P(Copies, Baking, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "PicturesToMix" : "Textures"; });

TEST_P(Baking, ALookSeenTwiceRunningIsKeptAndLooksAsDrawnStraight) {
  EXPECT_FALSE(Frame(item_)) << "first sight: drawn straight";
  const Kept kept = Frame(item_);
  ASSERT_TRUE(kept);
  EXPECT_EQ(bool(kept.picture), GetParam());
  EXPECT_EQ(kept.w, 6);
  EXPECT_EQ(kept.h, 10);
  EXPECT_EQ(SDL_GetRenderTarget(renderer_), nullptr) << "the target is given back";
  const SDL_Rect to{20, 10, 6, 10};
  const std::vector<Uint32> straight = DrawnOverGrey([&] { SDL_RenderCopy(renderer_, texture_, nullptr, &to); });
  const std::vector<Uint32> fromKept = DrawnOverGrey([&] {
    if (kept.picture) kept.picture->MixOnto(screen_, {20, 10}, {0, 0, W, H});
    else SDL_RenderCopy(renderer_, kept.texture, nullptr, &to);
  });
  for (size_t i = 0; i < straight.size(); ++i)
    for (int shift : {0, 8, 16})
      ASSERT_NEAR(int(straight[i] >> shift & 255), int(fromKept[i] >> shift & 255), 1) << "pixel " << i;
}

TEST_P(Baking, AKeptCopyIsReusedWhileShownAndForEachLookOfItsOwn) {
  Frame(item_);
  const Kept kept = Frame(item_);
  ASSERT_TRUE(kept);
  for (int i = 0; i < 300; ++i) ASSERT_EQ(Frame(item_), kept) << "frame " << i;
  // The same picture turned a quarter, or tinted, is another look, kept apart.
  DrawItem turned = item_;
  turned.angle = 90;
  Frame(turned);
  const Kept quarter = Frame(turned);
  ASSERT_TRUE(quarter);
  EXPECT_FALSE(quarter == kept);
  EXPECT_EQ(quarter.w, 10);
  EXPECT_EQ(quarter.h, 6);
  EXPECT_EQ(Frame(item_), kept);
}

TEST_P(Baking, AChangingLookIsDrawnStraightButAFreeTurnIsKeptAtEveryAngle) {
  DrawItem growing = item_;
  for (int i = 0; i < 20; ++i) {
    growing.w = 6.0f + static_cast<float>(i);
    EXPECT_FALSE(Frame(growing)) << "a box that grows every frame, frame " << i;
  }
  DrawItem spinning = item_;
  spinning.angle = 10;
  EXPECT_FALSE(Frame(spinning)) << "first sight";
  for (int i = 1; i < 20; ++i) {
    spinning.angle = 10.0f + 7.0f * static_cast<float>(i);
    const Kept kept = Frame(spinning);
    ASSERT_TRUE(kept) << "a steady picture at a new angle, frame " << i;
    EXPECT_GT(kept.w * kept.h, 6 * 10) << "room for the turned picture";
  }
}

TEST_P(Baking, ACopyNoFrameShowsIsLetGoAndMadeAgainWhenSeenAgain) {
  Frame(item_);
  ASSERT_TRUE(Frame(item_));
  EmptyFrames(60);
  EXPECT_TRUE(Frame(item_)) << "two seconds unseen: still kept";
  EmptyFrames(400);
  EXPECT_FALSE(Frame(item_)) << "let go: seen afresh";
  EXPECT_TRUE(Frame(item_)) << "and kept again";
}

}  // namespace

namespace {

// A pulsing picture on a software screen: a nine-sliced button with smoothed, shaded edges, or a plain
// picture, growing and shrinking every frame about a centre off the pixel grid, over a screen that differs
// from pixel to pixel and, on later pulses, changes under it.
struct PulseCase {
  const char* name;
  int border;  // 0: a plain picture
  Uint8 r, g, b, a;
};

// The screen under it: the same every frame, or with a dark stick passing at `stickX`, or all of it another.
struct Under {
  int stickX = -100;
  Uint8 other = 0;
};

class Pulsing : public ::testing::TestWithParam<PulseCase> {
 protected:
  static constexpr int SW = 160, SH = 96;
  void SetUp() override {
    ASSERT_EQ(SDL_Init(0), 0);
    screen_ = SDL_CreateRGBSurfaceWithFormat(0, SW, SH, 32, SDL_PIXELFORMAT_RGB888);
    renderer_ = SDL_CreateSoftwareRenderer(screen_);
    // Clear outside a rounded box, smoothed over its edge, shaded towards its bottom.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 24, 24, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) {
        const float dx = std::max({0.0f, 7.5f - x, x - 16.5f}), dy = std::max({0.0f, 7.5f - y, y - 16.5f});
        const float edge = std::clamp(8.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
        const Uint8 shade = static_cast<Uint8>(255 - 6 * std::max(0, y - 12));
        static_cast<Uint32*>(picture->pixels)[y * picture->pitch / 4 + x] =
            SDL_MapRGBA(picture->format, shade, shade, static_cast<Uint8>(shade - x), static_cast<Uint8>(edge * 255));
      }
    texture_ = SDL_CreateTextureFromSurface(renderer_, picture);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);  // as the game's pictures are
    SDL_FreeSurface(picture);
    bakes_.emplace(renderer_, MixPicture::FormatWithAlpha(screen_));
  }
  void TearDown() override {
    bakes_.reset();
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(screen_);
  }
  // The item at `scale` of its size, as a pulsing button scales about its centre.
  DrawItem At(float scale) const {
    DrawItem item;
    item.texture = texture_;
    item.border = GetParam().border;
    item.borderScale = 0.7f;
    item.r = GetParam().r, item.g = GetParam().g, item.b = GetParam().b, item.a = GetParam().a;
    item.w = 61.3f * scale, item.h = 23.6f * scale;
    item.x = 80.37f - item.w / 2, item.y = 47.81f - item.h / 2;
    return item;
  }
  void Background(Under under = {}) {
    for (int y = 0; y < SH; ++y)
      for (int x = 0; x < SW; ++x)
        static_cast<Uint32*>(screen_->pixels)[y * screen_->pitch / 4 + x] =
            x >= under.stickX && x < under.stickX + 5
                ? SDL_MapRGB(screen_->format, 90, 60, static_cast<Uint8>(y))
                : SDL_MapRGB(screen_->format, static_cast<Uint8>(x * 37 + y * 11 + under.other),
                             static_cast<Uint8>(x * 5 ^ y * 29), static_cast<Uint8>((x + y) * 3));
  }
  std::vector<Uint32> Screen() const {
    std::vector<Uint32> pixels;
    for (int y = 0; y < SH; ++y)
      for (int x = 0; x < SW; ++x) pixels.push_back(static_cast<Uint32*>(screen_->pixels)[y * screen_->pitch / 4 + x] & 0xFFFFFF);
    return pixels;
  }
  std::vector<Uint32> DrawnStraight(const DrawItem& item, Under under = {}) {
    Background(under);
    SDL_SetTextureColorMod(texture_, item.r, item.g, item.b);
    SDL_SetTextureAlphaMod(texture_, item.opacity());
    const SDL_FRect to{item.x, item.y, item.w, item.h};
    if (item.border > 0) engine::sdl::CopySliced(renderer_, texture_, item.border, item.borderScale, to);
    else SDL_RenderCopyF(renderer_, texture_, nullptr, &to);
    SDL_RenderFlush(renderer_);
    return Screen();
  }

  SDL_Surface* screen_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::optional<BakedPictures> bakes_;
};

INSTANTIATE_TEST_SUITE_P(Looks, Pulsing,
                         ::testing::Values(PulseCase{"TintedButton", 8, 250, 184, 64, 255},
                                           PulseCase{"WhiteButton", 8, 255, 255, 255, 255},
                                           PulseCase{"FaintTintedButton", 8, 51, 107, 217, 140},
                                           PulseCase{"TintedPicture", 0, 33, 38, 77, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(Pulsing, EveryFrameLooksAsDrawnStraightOverWhateverLiesUnderAndEachSizeIsKeptOnceForEveryPulse) {
  // As a pulse steps at thirty frames a second: a tenth of its size a second, turning past either end. The
  // third pulse comes back over what lay under the first two; a stick passes behind the fourth and fifth;
  // the sixth is over another screen.
  float scale = 1;
  bool shrinking = false;
  long copiesAfterFirstPulses = 0;
  int fromCopies = 0, frames = 0;
  for (int pulse = 0; pulse < 6; ++pulse) {
    if (pulse == 2) copiesAfterFirstPulses = bakes_->copiesMade();
    do {
      const DrawItem item = At(scale);
      const Under under{pulse == 3 || pulse == 4 ? frames * 3 % (SW + 10) - 5 : -100, static_cast<Uint8>(pulse == 5 ? 1 : 0)};
      const std::vector<Uint32> straight = DrawnStraight(item, under);
      bakes_->StartListing();
      bakes_->StartDrawing();
      const Kept kept = bakes_->Bake(item);
      ASSERT_EQ(SDL_GetRenderTarget(renderer_), nullptr) << "the target is given back";
      Background(under);
      if (kept.drawn) {
        ASSERT_TRUE(kept.drawn->DrawOnto(screen_, kept.at));
        ++fromCopies;
      } else {
        ASSERT_EQ(pulse, 0) << "a size the pulse came back to is drawn from its copy; scale " << scale;
        DrawnStraight(item, under);
      }
      const std::vector<Uint32> shown = Screen();
      for (size_t i = 0; i < shown.size(); ++i)
        ASSERT_EQ(shown[i], straight[i]) << "pulse " << pulse << ", scale " << scale << ", pixel (" << i % SW << ", "
                                         << i / SW << ")";
      ++frames;
      scale += shrinking ? -0.1f / 30 : 0.1f / 30;
      if (shrinking && scale <= 1) shrinking = false;
      else if (!shrinking && scale >= 1.07f) shrinking = true;
    } while (scale > 1 + 0.1f / 60 || shrinking);
  }
  EXPECT_GT(fromCopies, frames * 3 / 4) << "every pulse after the first is drawn from copies";
  EXPECT_GT(copiesAfterFirstPulses, 4) << "a copy for each size the pulse reaches";
  EXPECT_EQ(bakes_->copiesMade(), copiesAfterFirstPulses) << "later pulses make no copies of their own";
}

}  // namespace
