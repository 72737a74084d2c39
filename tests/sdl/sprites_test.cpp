/*
 * Solid and translucent PNGs are written to a folder of the test's own and loaded back by name
 * through Sprites on a software renderer. One test checks the width and the opaque flag worked out
 * for each picture. The other takes the texture of two names as a reference, then asks for them in
 * changing orders, with StartListing marking the start of each round. Pictures have to be on disk
 * before the first Find for their name.
 */
#include "engine/sdl/sprites.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Pictures written to a folder of their own and read back through a software renderer.
class SpritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(0), 0);
    ASSERT_TRUE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG);
    // The process id in the name keeps test programs running at the same time out of each other's
    // pictures.
    folder_ = fs::temp_directory_path() / ("stickfix_sprites-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGB888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  void TearDown() override {
    // The renderer draws into surface_, so it goes before the surface does. Sprites lives in the
    // test body and is already destroyed when this runs.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    fs::remove_all(folder_);
    IMG_Quit();
  }
  // A 9 by 5 picture in `format`, every pixel of `alpha` but the last of `lastAlpha`.
  void Write(const std::string& name, Uint32 format, Uint8 alpha, Uint8 lastAlpha) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 9, 5, SDL_BITSPERPIXEL(format), format);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 200, 100, 50, alpha));
    const SDL_Rect last{8, 4, 1, 1};
    // Columns run 0 to 8 and rows 0 to 4, so this is the bottom right pixel. A scan that stopped
    // one pixel, row or column short would miss it.
    SDL_FillRect(picture, &last, SDL_MapRGBA(picture->format, 200, 100, 50, lastAlpha));
    ASSERT_EQ(IMG_SavePNG(picture, (folder_ / (name + ".png")).string().c_str()), 0);
    SDL_FreeSurface(picture);
  }
  fs::path folder_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(SpritesTest, APictureIsOpaqueExactlyWhenNoPixelLetsAnythingThrough) {
  const struct {
    const char* name;
    Uint32 format;
    Uint8 alpha, lastAlpha;
    bool opaque;
  } cases[] = {
      {"rgb", SDL_PIXELFORMAT_RGB24, 255, 255, true},
      {"rgba_solid", SDL_PIXELFORMAT_RGBA32, 255, 255, true},
      {"rgba_last_pixel", SDL_PIXELFORMAT_RGBA32, 255, 254, false},
      {"rgba_faint", SDL_PIXELFORMAT_RGBA32, 128, 128, false},
  };
  for (const auto& c : cases) Write(c.name, c.format, c.alpha, c.lastAlpha);
  engine::sdl::Sprites sprites(renderer_, folder_);
  for (const auto& c : cases) {
    const auto& sprite = sprites.Find(c.name);
    ASSERT_NE(sprite.texture, nullptr) << c.name;
    EXPECT_EQ(sprite.width, 9) << c.name;
    EXPECT_EQ(sprite.opaque, c.opaque) << c.name;
  }
}

TEST_F(SpritesTest, EachListingFindsThePicturesItAsksForWhateverTheLastOneAskedInTheirPlace) {
  Write("a", SDL_PIXELFORMAT_RGBA32, 255, 255);
  Write("b", SDL_PIXELFORMAT_RGBA32, 128, 128);
  engine::sdl::Sprites sprites(renderer_, folder_);
  SDL_Texture* a = sprites.Find("a").texture;
  SDL_Texture* b = sprites.Find("b").texture;
  ASSERT_NE(a, b);
  // Each round breaks a guess based on position: the third starts with "a" where the second had
  // "b", and the second and fourth ask for more names than the round before them.
  const std::vector<std::vector<std::string>> listings = {{"b", "a"}, {"b", "a", "a"}, {"a"}, {"a", "b", "b"}};
  for (const auto& asks : listings) {
    sprites.StartListing();
    for (const std::string& name : asks) EXPECT_EQ(sprites.Find(name).texture, name == "a" ? a : b) << name;
  }
}

}  // namespace
