#include "engine/sdl/scene_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/scene.h"
#include "tests/support/test_scene.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr int W = 320, H = 180;

// A software renderer drawing into a surface, with a picture of its own in an assets folder. Its kept copies
// are mixed straight onto the surface, or, when the renderer is not told of it, kept as textures.
class Drawing : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(0), 0);
    ASSERT_TRUE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG);
    assets_ = fs::temp_directory_path() / ("stickfix_renderer-" + std::to_string(getpid()));
    fs::create_directories(assets_ / "images");
    // A bar with a bright head at its top, so a turn or a flip shows.
    SDL_Surface* bar = SDL_CreateRGBSurfaceWithFormat(0, 8, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(bar, nullptr, SDL_MapRGBA(bar->format, 200, 150, 60, 255));
    const SDL_Rect head{0, 0, 8, 8};
    SDL_FillRect(bar, &head, SDL_MapRGBA(bar->format, 255, 0, 0, 255));
    IMG_SavePNG(bar, (assets_ / "images" / "bar.png").string().c_str());
    SDL_FreeSurface(bar);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGB888);
    target_ = SDL_CreateSoftwareRenderer(surface_);
    renderer_.emplace(target_, assets_, Screen());
    t_.scene.screenSize = {W, H};
    t_.scene.camera().orthographicSize = 2;
  }
  void TearDown() override {
    whole_.reset();
    if (wholeTarget_) SDL_DestroyRenderer(wholeTarget_);
    SDL_FreeSurface(wholeSurface_);
    renderer_.reset();
    SDL_DestroyRenderer(target_);
    SDL_FreeSurface(surface_);
    fs::remove_all(assets_);
    IMG_Quit();
  }
  SpriteRenderer& Bar(Vec3 at, float angle, Color tint) {
    GameObject& o = t_.scene.world().AddChild("Bar");
    o.localPosition = at;
    o.localEulerAngles.z = angle;
    auto& s = o.AddComponent<SpriteRenderer>();
    s.sprite = "bar";
    s.size = {0.4f, 1.2f};  // 18 by 54 pixels
    s.color = tint;
    return s;
  }
  // An opaque backdrop bigger than the screen, under everything.
  void OpaqueBackdrop() {
    auto& back = t_.scene.world().AddChild("Backdrop").AddComponent<SpriteRenderer>();
    back.size = {8, 5};
    back.color = {0.2f, 0.3f, 0.4f, 1};
    back.sortingOrder = -1;
  }
  // Over the opaque backdrop, a still panel of eight see-through veils over all but the screen's left quarter
  // (x < 80, 1.78 units left of the middle), with a patch of another colour over its right part, from x = 192
  // (0.71 units right of the middle).
  void VeiledBackdrop() {
    OpaqueBackdrop();
    for (int i = 0; i < 8; ++i) {
      GameObject& veil = t_.scene.canvas().AddChild("Veil");
      veil.rect.emplace().Stretch();
      veil.rect->anchorMin = {0.25f, 0};
      veil.AddComponent<Image>().color = {0.1f * static_cast<float>(i), 0.2f, 0.5f, 0.12f};
    }
    GameObject& patch = t_.scene.canvas().AddChild("Patch");
    patch.rect.emplace().Stretch();
    patch.rect->anchorMin = {0.6f, 0};
    patch.AddComponent<Image>().color = {0.9f, 0.8f, 0.1f, 0.5f};
  }
  // Draws the changed frame where it changed, then whole, and asks for the same picture.
  void PartsRedrawnEqualWhole(int step) {
    ASSERT_TRUE(renderer_->Prepare(t_.scene)) << "step " << step;
    renderer_->Render();
    const std::vector<Uint32> part = Pixels();
    renderer_->Invalidate();
    renderer_->Draw(t_.scene);
    ASSERT_EQ(part, Pixels()) << "step " << step;
  }
  // Draws the frame where it changed and, with a second renderer shown the same frames (from the first on, or
  // from a new `renderer_` on once `whole_` is reset) on a surface of its own, whole, and asks for the same
  // picture: drawn twice by one renderer, a frame would count its looks as seen twice, and keep more copies.
  // `parts`: how many parts the first presented.
  void PartsEqualAWholeDrawing(int step, size_t* parts = nullptr) {
    if (!wholeTarget_) {
      wholeSurface_ = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGB888);
      wholeTarget_ = SDL_CreateSoftwareRenderer(wholeSurface_);
    }
    if (!whole_) whole_.emplace(wholeTarget_, assets_, GetParam() ? wholeSurface_ : nullptr);
    renderer_->Draw(t_.scene);
    if (parts) *parts = renderer_->presented().size();
    whole_->Invalidate();
    whole_->Draw(t_.scene);
    ASSERT_EQ(Pixels(), Pixels(wholeSurface_)) << "step " << step;
  }
  SDL_Surface* Screen() const { return GetParam() ? surface_ : nullptr; }
  Uint32 Pixel(int x, int y, const SDL_Surface* surface = nullptr) const {
    surface = surface ? surface : surface_;
    return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xffffff;
  }
  std::vector<Uint32> Pixels(const SDL_Surface* surface = nullptr) const {
    std::vector<Uint32> all;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) all.push_back(Pixel(x, y, surface));
    return all;
  }

  TestScene t_;
  fs::path assets_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  std::optional<sdl::SceneRenderer> renderer_;
  SDL_Surface* wholeSurface_ = nullptr;
  SDL_Renderer* wholeTarget_ = nullptr;
  std::optional<sdl::SceneRenderer> whole_;
};

INSTANTIATE_TEST_SUITE_P(KeptCopies, Drawing, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "MixedOntoTheScreen" : "Textures"; });

TEST_P(Drawing, AStillSceneNeedsNoNewFrameAndEveryKindOfChangeDoes) {
  SpriteRenderer& bar = Bar({0, 0, 0}, 0, {1, 1, 1, 1});
  GameObject& label = t_.scene.canvas().AddChild("Label");
  label.rect.emplace();
  Image& box = label.AddComponent<Image>();
  box.color = {0, 0.5f, 0, 0.8f};
  auto& group = label.AddComponent<CanvasGroup>();

  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"moved", [&] { bar.gameObject().localPosition.x += 0.25f; }},
      {"turned", [&] { bar.gameObject().localEulerAngles.z = 90; }},
      {"scaled", [&] { bar.gameObject().localScale = {2, 2, 1}; }},
      {"tinted", [&] { bar.color = {1, 0, 0, 1}; }},
      {"hidden", [&] { bar.gameObject().SetActive(false); }},
      {"shown", [&] { bar.gameObject().SetActive(true); }},
      {"recoloured box", [&] { box.color.g = 0.9f; }},
      {"faded group", [&] { group.alpha = 0.5f; }},
      {"laid out anew", [&] { label.rect->anchoredPosition.x = 30; }},
      {"background", [&] { t_.scene.camera().backgroundColor = {0.2f, 0, 0, 1}; }},
  };
  t_.Frames(1);
  EXPECT_TRUE(renderer_->Prepare(t_.scene)) << "the first frame";
  renderer_->Render();
  for (const auto& [name, change] : changes) {
    t_.Frames(1);
    EXPECT_FALSE(renderer_->Prepare(t_.scene)) << "before " << name;
    change();
    t_.Frames(1);
    EXPECT_TRUE(renderer_->Prepare(t_.scene)) << name;
    renderer_->Render();
  }
}

TEST_P(Drawing, KeptPicturesLookLikeOnesDrawnStraight) {
  // Upright, turned by quarters, flipped, tinted and see-through, each on a clear patch, with
  // edges on whole pixels.
  Bar({-2.8f, 0, 0}, 0, {1, 1, 1, 1});
  Bar({-1.4f, 0, 0}, 90, {1, 1, 1, 1});
  Bar({0, 0, 0}, 180, {0.5f, 1, 1, 1});
  Bar({1.4f, 0, 0}, -90, {1, 1, 1, 0.6f});
  Bar({2.8f, 0, 0}, 0, {1, 1, 1, 1}).size.y = -1.2f;
  // And on a panel half faded in, over the bars.
  GameObject& panel = t_.scene.canvas().AddChild("Panel");
  panel.rect.emplace().Stretch();
  panel.AddComponent<CanvasGroup>().alpha = 0.5f;
  GameObject& shown = panel.AddChild("Shown");
  shown.rect.emplace().sizeDelta = {48, 192};  // the picture's own 8 by 32 pixels, on whole pixels
  Image& picture = shown.AddComponent<Image>();
  picture.sprite = "bar";
  picture.color = {1, 1, 1, 1};
  renderer_->Draw(t_.scene);  // first sight: drawn straight
  const std::vector<Uint32> straight = Pixels();
  renderer_->Draw(t_.scene);  // seen again: drawn from kept copies
  const std::vector<Uint32> kept = Pixels();
  int far = 0;
  for (size_t i = 0; i < straight.size(); ++i) {
    const Uint32 a = straight[i], b = kept[i];
    int worst = 0;
    for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    if (worst > 40) ++far;
  }
  EXPECT_LT(far, 20) << "of " << straight.size();
}

TEST_P(Drawing, FreelyTurnedKeptPicturesLookLikeOnesDrawnStraightWithinAPixel) {
  // Kept at a few angles only, so off by up to two degrees, and placed to the nearest pixel.
  Bar({-2.1f, 0, 0}, 31, {1, 1, 1, 1});
  Bar({0, 0, 0}, -44, {1, 1, 1, 0.7f});
  Bar({2.1f, 0, 0}, 200, {0.5f, 1, 1, 1}).size.x = -0.4f;
  renderer_->Draw(t_.scene);
  const std::vector<Uint32> straight = Pixels();
  renderer_->Draw(t_.scene);
  const std::vector<Uint32> kept = Pixels();
  auto close = [](Uint32 a, Uint32 b) {
    for (int shift : {0, 8, 16})
      if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > 40) return false;
    return true;
  };
  int far = 0, drawn = 0;
  for (int y = 1; y < H - 1; ++y)
    for (int x = 1; x < W - 1; ++x) {
      const Uint32 a = straight[y * W + x];
      drawn += a != 0;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = close(a, kept[(y + dy) * W + x + dx]);
      far += !near;
    }
  EXPECT_GT(drawn, 2000);
  EXPECT_LT(far, 20);
}

TEST_P(Drawing, AFrameRedrawnWhereItChangedEqualsOneDrawnWhole) {
  for (int i = 0; i < 6; ++i) Bar({-3.0f + i * 1.2f, 0.5f * (i % 2), 0}, 90.0f * i, {1, 1, 1, 0.7f + 0.05f * i});
  GameObject& shade = t_.scene.canvas().AddChild("Shade");
  shade.rect.emplace().anchorMax = {0.5f, 0.5f};
  shade.AddComponent<Image>().color = {0, 0, 0, 0.4f};
  SpriteRenderer& dragged = Bar({-2, -1, 0}, 0, {1, 1, 1, 1});
  renderer_->Draw(t_.scene);
  for (int step = 1; step <= 8; ++step) {
    dragged.gameObject().localPosition = {-2 + step * 0.55f, -1 + step * 0.3f, 0};
    ASSERT_NO_FATAL_FAILURE(PartsRedrawnEqualWhole(step));
  }
}

TEST_P(Drawing, SticksFallingAndSpinningRedrawnWhereTheyChangedEqualAWholeFrame) {
  // Over an opaque backdrop bigger than the screen, from which on nothing is cleared first.
  OpaqueBackdrop();
  // Twelve moving things, more than the eight changed areas a frame once had room for.
  std::vector<SpriteRenderer*> sticks;
  for (int i = 0; i < 12; ++i) {
    // Each its own tint and never a quarter turn, so each is first drawn straight, then from kept copies.
    const Color tint{1, 1, 1, 0.5f + 0.03f * static_cast<float>(i)};
    sticks.push_back(&Bar({-3.0f + 2.0f * (i % 4), -1.2f + 1.2f * (i / 4), 0}, 7.0f + 17.0f * i, tint));
    sticks.back()->size = {0.2f, 0.5f};  // small enough that each has an area of its own
  }
  renderer_->Draw(t_.scene);
  for (int step = 1; step <= 10; ++step) {
    for (size_t i = 0; i < sticks.size(); ++i) {
      GameObject& o = sticks[i]->gameObject();
      o.localPosition.y -= 0.5f;  // its length, so where it was must be cleared
      if (o.localPosition.y < -2.2f) o.localPosition.y += 4.4f;
      o.localEulerAngles.z += (i % 2 ? -1.0f : 1.0f) * (4.3f + static_cast<float>(i));
    }
    ASSERT_NO_FATAL_FAILURE(PartsRedrawnEqualWhole(step));
  }
}

// Textures are never kept flat (a renderer that cannot mix draws every part): the same frames hold for them.
TEST_P(Drawing, AStillPanelOfManyPartsIsKeptFlatUnderWhatMovesAndLooksAsDrawnPartByPart) {
  const size_t layers = GetParam() ? 1 : 0;
  std::vector<Image*> tiles;
  for (int i = 0; i < 20; ++i) {
    GameObject& tile = t_.scene.canvas().AddChild("Tile");
    RectTransform& r = tile.rect.emplace();
    const float left = 0.045f * static_cast<float>(i);
    r.anchorMin = {left, 0.2f};
    r.anchorMax = {left + 0.1f, 0.8f};  // each overlaps the next
    tiles.push_back(&tile.AddComponent<Image>());
    tiles.back()->color = {0.2f + 0.03f * static_cast<float>(i), 0.5f, 0.9f - 0.03f * static_cast<float>(i),
                           i == 5 ? 1 : 0.25f + 0.02f * static_cast<float>(i)};
  }
  SpriteRenderer& stick = Bar({-3, 0, 0}, 20, {1, 1, 1, 0.8f});
  GameObject& o = stick.gameObject();
  renderer_->Draw(t_.scene);
  for (int step = 1; step <= 30; ++step) {
    o.localPosition.x += 0.2f, o.localEulerAngles.z += 7.3f;  // never a quarter turn
    ASSERT_NO_FATAL_FAILURE(PartsRedrawnEqualWhole(step));
  }
  EXPECT_EQ(renderer_->flatLayers(), layers) << "the tiles, still for 30 frames";
  // As a renderer new to the scene draws it, part by part, to within rounding.
  auto drawnPartByPart = [&] {
    sdl::SceneRenderer fresh(target_, assets_, Screen());
    fresh.Draw(t_.scene);
    return Pixels();
  };
  auto expectClose = [](const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int worst = 0;
    for (size_t p = 0; p < a.size(); ++p)
      for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(int((a[p] >> shift) & 255) - int((b[p] >> shift) & 255)));
    EXPECT_LE(worst, 2);
  };
  o.localPosition.x = 40;  // out of sight, so nothing but the tiles differs in how it is drawn
  renderer_->Draw(t_.scene);
  const std::vector<Uint32> flat = Pixels();
  expectClose(flat, drawnPartByPart());

  tiles[9]->color = {1, 0, 0, 0.6f};
  ASSERT_NO_FATAL_FAILURE(PartsRedrawnEqualWhole(31));
  EXPECT_EQ(renderer_->flatLayers(), 2 * layers) << "the tiles before and after the changed one";
  const std::vector<Uint32> changed = Pixels();
  EXPECT_NE(changed, flat);
  expectClose(changed, drawnPartByPart());
}

// Small sticks falling by a panel of many still see-through parts, kept as one layer. One with nothing over it
// (left of the veils) is drawn over a copy of the screen without it; one under the layer (under the veils or
// across the patch's edge) is drawn under it. Either way the frame looks as the sticks and then the panel drawn
// one by one, and drawn where it changed as drawn whole.
TEST_P(Drawing, ASmallStickWithNothingOverItIsKeptApartAndOneUnderAStillPanelLooksAsDrawnUnderIt) {
  VeiledBackdrop();
  // One left of the veils, one across the patch's edge, one going from the left under the veils.
  SpriteRenderer& clear = Bar({-2.9f, 1, 0}, 10, {1, 1, 1, 0.8f});
  SpriteRenderer& across = Bar({0.71f, 1, 0}, 80, {1, 1, 1, 0.7f});
  SpriteRenderer& going = Bar({-3.2f, -1, 0}, 100, {1, 0.8f, 1, 0.9f});
  for (SpriteRenderer* stick : {&clear, &across, &going}) stick->size = {0.2f, 0.5f};
  renderer_->Draw(t_.scene);
  auto drawnOneByOne = [&] {
    sdl::SceneRenderer fresh(target_, assets_, Screen());
    fresh.Draw(t_.scene);
    fresh.Invalidate();
    fresh.Draw(t_.scene);  // seen again: from the same kept copies, with no layer
    EXPECT_EQ(fresh.flatLayers(), 0u);
    return Pixels();
  };
  for (int step = 1; step <= 40; ++step) {
    clear.gameObject().localPosition.y -= 0.05f;
    across.gameObject().localPosition.y -= 0.04f;
    going.gameObject().localPosition.x += 0.043f, going.gameObject().localPosition.y += 0.02f;
    for (SpriteRenderer* stick : {&clear, &across, &going}) stick->gameObject().localEulerAngles.z += 5.3f;
    ASSERT_NO_FATAL_FAILURE(PartsRedrawnEqualWhole(step));
    if (step == 20 || step == 40) {
      EXPECT_EQ(renderer_->flatLayers(), GetParam() ? 1u : 0u) << "step " << step;
      // By step 40 the third stick has gone under the veils.
      EXPECT_EQ(renderer_->movingItems(), GetParam() ? (step == 20 ? 2u : 1u) : 0u) << "step " << step;
      const std::vector<Uint32> shown = Pixels(), oneByOne = drawnOneByOne();
      int worst = 0;
      for (size_t p = 0; p < shown.size(); ++p)
        for (int shift : {0, 8, 16})
          worst = std::max(worst, std::abs(int(shown[p] >> shift & 255) - int(oneByOne[p] >> shift & 255)));
      EXPECT_LE(worst, 2) << "step " << step;
      renderer_->Invalidate();
      renderer_->Draw(t_.scene);  // the fresh renderer drew over the screen
    }
  }
}

// Sticks moving under a still panel of see-through parts kept as one layer, across the edge of a patch on it, so
// drawn again under the layer; where nothing but such sticks changed, only in bands of the rows they cover.
TEST_P(Drawing, SticksUnderALayersEdgeRedrawnInBandsOfTheirRowsEqualAWholeFrame) {
  if (!GetParam()) GTEST_SKIP() << "a renderer with no screen to mix onto keeps no layer";
  VeiledBackdrop();
  struct Stick {
    Vec3 at;
    float angle;
    Vec2 step;  // a frame
    float turn;
  };
  struct Case {
    const char* name;
    std::vector<Stick> sticks;
    bool retinted = false;  // a new tint every third frame, so drawn straight, then from a kept copy again
  };
  const std::vector<Case> cases = {
      {"one across the patch's edge", {{{0.6f, 1.5f, 0}, 30, {0.01f, -0.07f}, 5.3f}}},
      {"two crossing each other there",
       {{{0.1f, 0.3f, 0}, 40, {0.04f, -0.01f}, 4.1f}, {{1.4f, 0.1f, 0}, 125, {-0.04f, 0.01f}, -3.7f}}},
      {"one across the veils' edge passing one kept apart left of them",
       {{{-1.78f, 1.5f, 0}, 60, {0, -0.08f}, 5.3f}, {{-2.6f, 0.3f, 0}, 10, {0, -0.01f}, 4.4f}}},
      {"one going from the left under the veils", {{{-3.0f, -1, 0}, 100, {0.05f, 0.02f}, 5.3f}}},
      {"one drawn straight now and then", {{{0.7f, 1.5f, 0}, 20, {0, -0.07f}, 6.1f}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    renderer_.emplace(target_, assets_, Screen());
    whole_.reset();
    std::vector<SpriteRenderer*> bars;
    for (const Stick& s : c.sticks) bars.push_back(&Bar(s.at, s.angle, {1, 0.9f, 0.8f, 0.8f}));
    ASSERT_NO_FATAL_FAILURE(PartsEqualAWholeDrawing(0));
    size_t mostParts = 0;
    for (int step = 1; step <= 45; ++step) {
      for (size_t i = 0; i < bars.size(); ++i) {
        GameObject& o = bars[i]->gameObject();
        o.localPosition.x += c.sticks[i].step.x, o.localPosition.y += c.sticks[i].step.y;
        o.localEulerAngles.z += c.sticks[i].turn;
        if (c.retinted && step % 3 == 0) bars[i]->color.a = 0.5f + 0.01f * static_cast<float>(step);
      }
      size_t parts = 0;
      ASSERT_NO_FATAL_FAILURE(PartsEqualAWholeDrawing(step, &parts));
      if (step > 16) mostParts = std::max(mostParts, parts);  // the panel is one layer from frame 15 on
    }
    EXPECT_EQ(renderer_->flatLayers(), 1u);
    EXPECT_GT(mostParts, bars.size()) << "drawn in bands";
    for (SpriteRenderer* bar : bars) bar->gameObject().SetActive(false);
  }
}

TEST_P(Drawing, PulsingButtonsRedrawnWhereTheyChangedLookAsAFreshRendererDrawsThemStraight) {
  if (!GetParam()) GTEST_SKIP() << "a renderer with no screen to mix onto keeps textures, centred on their items";
  // Smoothly scaled, as the game's pictures are.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // A button with smoothed corners, over stripes of colour; one pulses within the screen, one across its edge.
  SDL_Surface* button = SDL_CreateRGBSurfaceWithFormat(0, 24, 24, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      const float dx = std::max({0.0f, 7.5f - x, x - 16.5f}), dy = std::max({0.0f, 7.5f - y, y - 16.5f});
      const float edge = std::clamp(8.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      static_cast<Uint32*>(button->pixels)[y * button->pitch / 4 + x] =
          SDL_MapRGBA(button->format, 255, static_cast<Uint8>(255 - 4 * y), 255, static_cast<Uint8>(edge * 255));
    }
  IMG_SavePNG(button, (assets_ / "images" / "button.png").string().c_str());
  SDL_FreeSurface(button);
  for (int i = 0; i < 5; ++i) {
    GameObject& stripe = t_.scene.canvas().AddChild("Stripe");
    RectTransform& r = stripe.rect.emplace();
    r.Stretch();
    r.anchorMin = {0.2f * static_cast<float>(i), 0}, r.anchorMax = {0.2f * static_cast<float>(i) + 0.13f, 1};
    stripe.AddComponent<Image>().color = {0.2f * static_cast<float>(i), 0.9f - 0.15f * static_cast<float>(i), 0.4f, 1};
  }
  // Of two sizes: pictures alike changing size together are one look held, kept as a still one is.
  std::vector<GameObject*> pulsing;
  for (float across : {0.43f, 0.93f}) {
    GameObject& b = t_.scene.canvas().AddChild("Button");
    RectTransform& r = b.rect.emplace();
    r.anchorMin = r.anchorMax = {across, 0.47f};
    r.sizeDelta = {363 - 100 * across, 151};  // about 53 or 45 by 25 pixels, the second past the right edge
    Image& image = b.AddComponent<Image>();
    image.sprite = "button";
    image.slice = 8;
    image.color = {0.98f, 0.72f, 0.25f, 1};
    pulsing.push_back(&b);
  }
  float scale = 1;
  bool shrinking = false;
  renderer_->Draw(t_.scene);
  for (int frame = 1; frame < 130; ++frame) {  // three pulses: the sizes of the first come back twice
    scale += shrinking ? -0.1f / 30 : 0.1f / 30;
    if (shrinking && scale <= 1) shrinking = false;
    else if (!shrinking && scale >= 1.07f) shrinking = true;
    for (GameObject* b : pulsing) b->localScale = {scale, scale, 1};
    ASSERT_TRUE(renderer_->Prepare(t_.scene));
    renderer_->Render();
    const std::vector<Uint32> shown = Pixels();
    sdl::SceneRenderer fresh(target_, assets_, Screen());
    fresh.Draw(t_.scene);  // first sight: everything drawn straight
    ASSERT_EQ(shown, Pixels()) << "frame " << frame << ", scale " << scale;
    renderer_->Invalidate();  // the fresh renderer drew over its picture
  }
  SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
}

// A button that pulses, at the top of everything, drawn from copies kept as SDL draws it at each size, is kept
// apart as well, with a stick falling under it: drawn where they changed, each frame equals the one a second
// renderer, shown the same frames, draws whole (the same renderer asked twice would keep another copy, as a
// size seen twice running is one the button holds).
TEST_P(Drawing, APulsingPictureWithNothingOverItIsKeptApartAndDrawnAsAWholeFrameDrawsIt) {
  if (!GetParam()) GTEST_SKIP() << "copies kept as SDL draws them are made for a screen the renderer mixes onto";
  const std::string scaling = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY) ? SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY) : "";
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the game's pictures are scaled
  // A round see-through picture, as a button's is.
  SDL_Surface* round = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const int d = (2 * x - 15) * (2 * x - 15) + (2 * y - 15) * (2 * y - 15);
      static_cast<Uint32*>(round->pixels)[y * round->pitch / 4 + x] = SDL_MapRGBA(round->format, 250, 184, 64, d < 196 ? 255 : d < 256 ? 128 : 0);
    }
  IMG_SavePNG(round, (assets_ / "images" / "round.png").string().c_str());
  SDL_FreeSurface(round);
  OpaqueBackdrop();
  SpriteRenderer& stick = Bar({0, 1.5f, 0}, 20, {1, 1, 1, 0.8f});
  stick.size = {0.2f, 0.5f};
  GameObject& button = t_.scene.canvas().AddChild("Button");
  RectTransform& place = button.rect.emplace();
  place.sizeDelta = {240, 240};  // 40 by 40 pixels
  Image& picture = button.AddComponent<Image>();
  picture.sprite = "round";
  picture.color = {1, 1, 1, 1};
  size_t mostApart = 0;
  for (int step = 0; step <= 40; ++step) {
    const float scale = 1 + 0.02f * static_cast<float>(step % 5);  // sizes that come back, as a pulse's do
    button.localScale = {scale, scale, 1};
    stick.gameObject().localPosition.y -= 0.08f;
    stick.gameObject().localEulerAngles.z += 6.1f;
    ASSERT_NO_FATAL_FAILURE(PartsEqualAWholeDrawing(step));
    mostApart = std::max(mostApart, renderer_->movingItems());
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, scaling.c_str());
  EXPECT_EQ(mostApart, 2u) << "the stick and the pulsing button";
}

TEST_P(Drawing, ASeeThroughBarMixesItsColourOverWhatLiesUnder) {
  t_.scene.camera().backgroundColor = {0, 0, 1, 1};
  GameObject& bar = t_.scene.canvas().AddChild("Bar");
  bar.rect.emplace().Stretch();
  bar.AddComponent<Image>().color = {1, 0, 0, 0.5f};
  GameObject& over = t_.scene.canvas().AddChild("Over");
  RectTransform& left = over.rect.emplace();
  left.Stretch();
  left.anchorMax = {0.5f, 1};
  over.AddComponent<Image>().color = {0, 1, 0, 0.5f};
  renderer_->Draw(t_.scene);
  const Uint32 mixed = Pixel(W * 3 / 4, H / 2);
  EXPECT_NEAR(int((mixed >> 16) & 255), 128, 2);
  EXPECT_NEAR(int(mixed & 255), 127, 2);
  const Uint32 twice = Pixel(W / 4, H / 2);  // half green over that
  EXPECT_NEAR(int((twice >> 16) & 255), 64, 2);
  EXPECT_NEAR(int((twice >> 8) & 255), 128, 2);
  EXPECT_NEAR(int(twice & 255), 64, 2);
}

}  // namespace

// A held stick lies over the board's labels and bars: a sprite over the interface is drawn after it.
TEST_P(Drawing, ASpriteOverTheInterfaceIsDrawnAfterEveryPanel) {
  SpriteRenderer& bar = Bar({0, 0, 0}, 0, {1, 1, 1, 1});
  SpriteRenderer& under = Bar({1, 0, 0}, 0, {1, 1, 1, 1});
  GameObject& panel = t_.scene.canvas().AddChild("Panel");
  panel.rect.emplace().Stretch();
  panel.AddComponent<Image>().color = {0, 0.5f, 0, 1};
  const Uint32 green = 0x008000;
  t_.Frames(1);
  renderer_->Draw(t_.scene);
  EXPECT_EQ(Pixel(W / 2, H / 2 + 10), green) << "a world sprite lies under the panel";

  bar.overInterface = true;
  t_.Frames(1);
  renderer_->Draw(t_.scene);
  EXPECT_EQ(Pixel(W / 2, H / 2 + 10), 0xc8963cu) << "the bar's shaft, over the panel";
  const int underX = W / 2 + static_cast<int>(t_.scene.camera().PixelsPerUnit(t_.scene.screenSize));
  EXPECT_EQ(Pixel(underX, H / 2 + 10), green) << "the other sprite stays under";
  EXPECT_FALSE(under.overInterface);
}
