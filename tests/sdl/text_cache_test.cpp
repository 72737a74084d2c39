/*
 * Drives a text cache against a small software renderer and checks what it hands back from one
 * frame to the next. The fixture sets up SDL, the fonts and the cache. A helper plays one frame by
 * starting a listing, asking for texts in order and ending the frame, then reports which text the
 * cache says each returned texture shows. Two tests compare that report with what was asked, and
 * the third compares a text's measured size with the size it has once rendered.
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
    // The skip returns from here with the cache still empty. TearDown runs all the same, and
    // resetting an empty optional does nothing.
    if (fonts.regular.empty()) GTEST_SKIP() << "no font on this machine";
    texts_.emplace(renderer_, fonts);
  }
  void TearDown() override {
    // The cache goes first: destroying the renderer frees its textures, and a font must be closed
    // before TTF_Quit.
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
      // The check goes from the texture back to its key, so a texture reused for another text
      // shows up as the wrong string. A null from either call becomes "(nothing)", which matches
      // no text asked for here.
      const TextCache::Key* key = r ? texts_->Describe(r->texture) : nullptr;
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
  // This runs 120 frames beyond KEEP_FRAMES, leaving slack for a cache that does not drop a text
  // on the very frame its time is up.
  for (long frame = 0; frame < TextCache::KEEP_FRAMES + 120; ++frame) Listing({"Play"});  // "Back" is dropped
  EXPECT_EQ(Listing({"Play", "Back"}), (std::vector<std::string>{"Play", "Back"}));
}

TEST_F(TextCacheTest, AMeasuredLineHasTheSizeItsTextureGetsAndNoTextureUntilAskedFor) {
  struct Case {
    std::string text;
    int size;
    bool bold;
    int wrapWidth;
  };
  const std::vector<Case> cases = {{"42", 30, true, 0},           {"Pack 3 complete!", 24, false, 0},
                                   {"100 levels", 18, false, 400}, {"Solve level 12 first", 40, false, 90},
                                   {"Next gift\ntomorrow", 20, false, 0}, {"Größe ÄÖÜ", 33, true, 1000}};
  for (const Case& c : cases) {
    const TextCache::Rendered* measured =
        texts_->Measure(c.text, c.size, c.bold, c.wrapWidth, TextCache::LineAlign::LEFT);
    ASSERT_NE(measured, nullptr) << c.text;
    // The sizes are copied out before Get is called, so the comparison does not depend on the
    // measured entry staying as it was.
    const int w = measured->width, h = measured->height;
    // "100 levels" at 18 fits its wrap width of 400 and stays one line, while "Solve level 12
    // first" at 40 must break within 90.
    const bool oneLine = c.text != "Next gift\ntomorrow" && c.text != "Solve level 12 first";
    EXPECT_EQ(measured->texture == nullptr, oneLine) << c.text << ": lines broken are rendered to be measured";
    const TextCache::Rendered* got = texts_->Get(c.text, c.size, c.bold, c.wrapWidth, TextCache::LineAlign::LEFT);
    ASSERT_NE(got, nullptr) << c.text;
    EXPECT_NE(got->texture, nullptr) << c.text;
    EXPECT_EQ(got->width, w) << c.text;
    EXPECT_EQ(got->height, h) << c.text;
  }
}

}  // namespace
