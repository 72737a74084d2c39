/*
 * Checks that a scrolled list puts only the rows in view on the draw list. The fixture builds five
 * rows under a ScrollView, the test moves their content, and Listed makes a new draw list each
 * time and tells the rows apart by colour; no pixels are looked at.
 */
#include "engine/sdl/draw_list.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene.h"
#include "engine/sdl/sprites.h"
#include "engine/sdl/text_cache.h"
#include "tests/support/test_scene.h"

namespace {

using namespace engine;

// A list 300 units high showing rows 200 high, each its own shade of red, on a 1920x1080 screen.
class ListedRows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(0), 0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGB888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    t_.scene.screenSize = {1920, 1080};
    GameObject& view = t_.scene.canvas().AddChild("List");
    view.rect.emplace().sizeDelta = {400, 300};
    content_ = &view.AddChild("Content");
    Top(*content_, 0, 1000);
    view.AddComponent<ScrollView>().content = content_;
    for (int i = 0; i < 5; ++i) {
      GameObject& row = content_->AddChild("Row");
      Top(row, -200.0f * i, 200);
      row.AddComponent<Image>().color = {(i + 1) / 10.0f, 0, 0, 1};
    }
  }
  void TearDown() override {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  static void Top(GameObject& o, float y, float height) {
    RectTransform& r = o.rect.emplace();
    // Anchored to the parent's top edge and hung from its own top, so y = -200 puts the top 200
    // units below the parent's.
    r.anchorMin = {0, 1}, r.anchorMax = {1, 1}, r.pivot = {0.5f, 1};
    r.sizeDelta = {0, height}, r.anchoredPosition = {0, y};
  }
  // The rows listed, by their number.
  std::vector<int> Listed() {
    sdl::Sprites sprites(renderer_, "/nonexistent");
    sdl::TextCache texts(renderer_, sdl::FindFonts("/nonexistent"));
    sdl::DrawList list(sprites, texts);
    list.List(t_.scene);
    std::vector<int> rows;
    // Undoes the shade given in SetUp: the third row's red is 0.3, about 76.5 of 255, and 76.5 /
    // 25.5 - 1 = 2. Rounding absorbs the loss to whole colour values.
    for (const sdl::DrawItem& item : list.items()) rows.push_back(static_cast<int>(std::lround(item.r / 25.5)) - 1);
    return rows;
  }

  TestScene t_;
  GameObject* content_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(ListedRows, RowsWhollyOutOfViewAreLeftOutAndComeBackWhenScrolledIn) {
  EXPECT_EQ(Listed(), (std::vector<int>{0, 1}));  // the second half in view
  // The view now covers 500 to 800 of the content: row 2 spans 400 to 600, row 3 spans 600 to 800,
  // and row 4 only starts at 800.
  content_->rect->anchoredPosition.y = 500;
  EXPECT_EQ(Listed(), (std::vector<int>{2, 3}));  // the fifth row's top meets the list's bottom edge
  content_->rect->anchoredPosition.y = 550;
  EXPECT_EQ(Listed(), (std::vector<int>{2, 3, 4}));
}

}  // namespace
