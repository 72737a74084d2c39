#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/scene.h"
#include "engine/sdl/flat_layer.h"
#include "engine/sdl/scene_renderer.h"
#include "tests/support/test_scene.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

// A window of SDL's own in memory, drawn by its software renderer, which the scene renderer finds and mixes
// onto, as the game's window is; a row of see-through tiles over a moving square.
class FlatLayers : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("flat", 0, 0, 320, 180, SDL_WINDOW_RESIZABLE);
    ASSERT_TRUE(window_);
    target_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_TRUE(target_);
    assets_ = fs::temp_directory_path() / ("stickfix_flat-" + std::to_string(getpid()));
    fs::create_directories(assets_ / "images");
    renderer_.emplace(target_, assets_);
    t_.scene.screenSize = {320, 180};
    t_.scene.camera().orthographicSize = 2;
    // The reference area is 1920 by 1080 and the window 16:9: a unit of it is a sixth of a pixel.
    for (int i = 0; i < 10; ++i) {
      GameObject& tile = t_.scene.canvas().AddChild("Tile");
      RectTransform& r = tile.rect.emplace();
      r.anchorMin = r.anchorMax = {0, 0.5f};
      r.pivot = {0, 0.5f};
      r.anchoredPosition = {300.0f + 180.0f * static_cast<float>(i), 0};
      r.sizeDelta = {240, 600};  // each overlaps the next; the last ones reach past the window's right edge
      tiles_.push_back(&tile.AddComponent<Image>());
      tiles_.back()->color = {0.1f * static_cast<float>(i), 0.6f, 0.3f, 0.3f + 0.05f * static_cast<float>(i)};
    }
    GameObject& square = t_.scene.world().AddChild("Square");
    square.localPosition = {-3, 0, 0};
    square.AddComponent<SpriteRenderer>().size = {0.4f, 0.4f};  // 18 pixels, on whole pixels as it moves
    square_ = &square;
  }
  void TearDown() override {
    renderer_.reset();
    SDL_DestroyRenderer(target_);
    SDL_DestroyWindow(window_);
    fs::remove_all(assets_);
    SDL_Quit();
  }
  std::vector<Uint32> Pixels() const {
    SDL_RenderFlush(target_);  // a window's renderer queues what it draws
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    std::vector<Uint32> all;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) all.push_back(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] & 0xFFFFFF);
    return all;
  }
  // The frame on the window against the same scene drawn part by part by a renderer new to it, to within
  // the rounding a layer's mix may add.
  void ExpectAsDrawnPartByPart(const char* when) {
    const std::vector<Uint32> shown = Pixels();
    sdl::SceneRenderer fresh(target_, assets_);
    fresh.Draw(t_.scene);
    const std::vector<Uint32> parts = Pixels();
    ASSERT_EQ(shown.size(), parts.size()) << when;
    int worst = 0;
    for (size_t p = 0; p < shown.size(); ++p)
      for (int shift : {0, 8, 16})
        worst = std::max(worst, std::abs(int(shown[p] >> shift & 255) - int(parts[p] >> shift & 255)));
    EXPECT_LE(worst, 2) << when;
  }
  void MoveSquare() {
    square_->localPosition.x = -3 + 0.2f * static_cast<float>(moves_++ % 30);
    t_.Frames(1);
    renderer_->Draw(t_.scene);
  }

  TestScene t_;
  fs::path assets_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  std::optional<sdl::SceneRenderer> renderer_;
  std::vector<Image*> tiles_;
  GameObject* square_ = nullptr;
  int moves_ = 0;
};

TEST_F(FlatLayers, StillTilesAreKeptFlatUnderWhatMovesAndLetGoWhenOneOfThemGoes) {
  for (int frame = 0; frame < 10; ++frame) MoveSquare();
  EXPECT_EQ(renderer_->flatLayers(), 0u) << "not yet still for long";
  for (int frame = 0; frame < 30; ++frame) MoveSquare();
  EXPECT_EQ(renderer_->flatLayers(), 1u) << "made";
  ASSERT_NO_FATAL_FAILURE(ExpectAsDrawnPartByPart("over the moving square"));

  tiles_[4]->gameObject().SetActive(false);
  MoveSquare();
  EXPECT_EQ(renderer_->flatLayers(), 0u) << "let go: the list changed";
  ASSERT_NO_FATAL_FAILURE(ExpectAsDrawnPartByPart("a tile gone"));
  for (int frame = 0; frame < 30; ++frame) MoveSquare();
  EXPECT_EQ(renderer_->flatLayers(), 1u) << "made again from the tiles left";
  ASSERT_NO_FATAL_FAILURE(ExpectAsDrawnPartByPart("made again"));
}

// The layer was cut at the window's right edge; a wider window shows the same items further, so it must be
// made again rather than mixed as it was.
TEST_F(FlatLayers, ALayerCutByTheWindowsEdgeIsDrawnWholeWhenTheWindowGrows) {
  for (int frame = 0; frame < 30; ++frame) MoveSquare();
  ASSERT_EQ(renderer_->flatLayers(), 1u);
  const std::vector<sdl::DrawItem> before = renderer_->items();
  SDL_SetWindowSize(window_, 480, 180);
  t_.scene.screenSize = {480, 180};
  t_.Frames(1);
  renderer_->Draw(t_.scene);
  ASSERT_EQ(SDL_GetWindowSurface(window_)->w, 480);
  std::vector<sdl::DrawItem> tiles = renderer_->items(), old = before;
  tiles.erase(tiles.begin()), old.erase(old.begin());  // all but the square, which the camera keeps centred
  ASSERT_EQ(tiles, old) << "the tiles lie where they were";
  ASSERT_NO_FATAL_FAILURE(ExpectAsDrawnPartByPart("after the window grew"));
}

// A software window's surface is shown only where the frame was drawn again: every pixel a frame changes
// lies in an area it presents, and a frame with a small change presents less than the window.
TEST_F(FlatLayers, AFramePresentsEveryPixelItChangedAndLittleElse) {
  std::vector<Uint32> last = Pixels();
  for (int frame = 0; frame < 40; ++frame) {
    MoveSquare();
    renderer_->Present();
    const std::vector<Uint32> now = Pixels();
    const std::vector<SDL_Rect> shown = renderer_->presented();
    for (int y = 0; y < 180; ++y)
      for (int x = 0; x < 320; ++x) {
        if (now[y * 320 + x] == last[y * 320 + x]) continue;
        const SDL_Point p{x, y};
        bool inside = false;
        for (const SDL_Rect& r : shown) inside = inside || SDL_PointInRect(&p, &r);
        ASSERT_TRUE(inside) << "frame " << frame << ", pixel " << x << "," << y;
      }
    if (frame > 20) {  // past the first frame and the one that makes the tiles' layer, drawing its box again
      long area = 0;
      for (const SDL_Rect& r : shown) area += static_cast<long>(r.w) * r.h;
      EXPECT_LT(area, 320 * 180 / 4) << "frame " << frame;
    }
    last = now;
  }
}

}  // namespace
