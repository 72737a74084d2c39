/*
 * Texts go through TextCache in rounds shaped like a frame: StartListing, a Get for each text,
 * then EndFrame. Each texture handed out is passed back to Describe, so the tests compare what the
 * cache says a texture shows with what was asked for. They cover changed orders, repeats and a
 * text left unasked for long enough to be dropped.
 */
#include "engine/sdl/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::sdl::TextCache;

// Texts rendered through a software renderer with the fonts the game finds on this machine.
class TextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(0), 0);
    ASSERT_EQ(TTF_Init(), 0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGB888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    const engine::sdl::FontFiles fonts = engine::sdl::FindFonts("/nonexistent");
    // A skip here leaves texts_ empty and the test body does not run. TearDown still does, and
    // resetting an empty optional does nothing.
    if (fonts.regular.empty()) GTEST_SKIP() << "no font on this machine";
    texts_.emplace(renderer_, fonts);
  }
  void TearDown() override {
    // The cache was built on the renderer and the fonts, so it has to go before the renderer is
    // destroyed and TTF_Quit is called.
    texts_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    TTF_Quit();
  }
  // One listing of a frame: the texture each text is drawn from, and what the cache says it shows.
  std::vector<std::string> Listing(const std::vector<std::string>& asks) {
    texts_->StartListing();
    std::vector<std::string> shown;
    for (const std::string& text : asks) {
      const TextCache::Rendered* r = texts_->Get(text, 20, false, 0, TextCache::LineAlign::LEFT);
      const TextCache::Key* key = r ? texts_->Describe(r->texture) : nullptr;
      // A failed Get and a texture unknown to Describe both become "(nothing)", which equals none
      // of the texts asked for, so either one fails the comparison.
      shown.push_back(key ? std::get<0>(*key) : "(nothing)");
    }
    texts_->EndFrame();
    return shown;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::optional<TextCache> texts_;
};

TEST_F(TextCacheTest, EachListingGetsTheTextsItAsksForWhateverTheLastOneAskedInTheirPlace) {
  const std::vector<std::vector<std::string>> listings = {
      {"Play", "Level 1"}, {"Level 1", "Play"}, {"Play", "Play", "Level 2"}, {"Level 2"}, {"Play", "Level 1"}};
  for (const auto& asks : listings) EXPECT_EQ(Listing(asks), asks);
}

TEST_F(TextCacheTest, ATextDroppedWhileUnseenIsRenderedAfreshWhenItComesBack) {
  EXPECT_EQ(Listing({"Play", "Back"}), (std::vector<std::string>{"Play", "Back"}));
  // Each call is one whole frame. Running 120 frames past KEEP_FRAMES leaves room for a cache that
  // does not drop a text on the very first frame it may.
  for (long frame = 0; frame < TextCache::KEEP_FRAMES + 120; ++frame) Listing({"Play"});  // "Back" is dropped
  EXPECT_EQ(Listing({"Play", "Back"}), (std::vector<std::string>{"Play", "Back"}));
}

}  // namespace
