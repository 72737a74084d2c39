/*
 * Fills a scene with a synthetic frame computed from fixed arithmetic, so repeated runs get the
 * same objects in the same places. The position, angle and text functions turn an index into a
 * value and keep no changing state. BuildBenchScene runs through the counts in the header, placing
 * sticks in the world and tiles and labels under one stretched canvas panel. WriteImages creates
 * the two pictures whose base names, stick and panel, are the sprite names set here.
 */
#include "bench/frame/bench_scene.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/scene.h"

namespace bench {
namespace {

using engine::Vec2;

class Turner : public engine::Behaviour<Turner> {
 public:
  // Hands the endless coroutine to the scene, which resumes it; each pass adds one degree and then
  // suspends. Without the co_await the loop would never give control back.
  void Start() override { scene().sequences().Start(*this, Turn()); }

 private:
  engine::Sequence Turn() {
    for (;;) {
      gameObject().localEulerAngles.z += 1;
      co_await engine::NextFrame{};
    }
  }
};

// The colour is packed with red in the top byte, so 0xf0c060ff is red 240, green 192, blue 96,
// opaque. The white centre has half of each side: a 16x128 picture gets an 8x64 block at (4, 32).
void WriteImage(const std::filesystem::path& file, int w, int h, Uint32 rgba) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
  SDL_FillRect(s, nullptr, rgba);
  const SDL_Rect inner{w / 4, h / 4, w / 2, h / 2};
  SDL_FillRect(s, &inner, 0xffffffff);
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

}  // namespace

// Rows of 20, filled from the bottom up: stick 25 is column 5, row 1, at (-4, -3.2).
Vec2 StickPosition(int i) { return {-8.0f + (i % 20) * 0.8f, -4.0f + (i / 20) * 0.8f}; }
// 37 and 180 share no factor, so the first 180 sticks all get different angles.
float StickAngle(int i) { return static_cast<float>((i * 37) % 180); }
// Steps of 125 by 80 leave gaps of 15 and 10 around a 110x70 tile.
Vec2 TileCorner(int i) { return {20.0f + (i % 15) * 125, 20.0f + (i / 15) * 80}; }
Vec2 LabelCorner(int i) { return {40.0f + (i % 6) * 300, 850.0f + (i / 6) * 45}; }
const char* LabelText(int i) {
  // Static, so the returned pointers stay valid after the call.
  static const std::string texts[] = {"Level 1", "Pack 2", "Move one stick", "8+3=5", "Solved!", "Hint"};
  return texts[i % 6].c_str();
}

void WriteImages(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder / "images");
  WriteImage(folder / "images" / "stick.png", 16, 128, 0xf0c060ff);
  WriteImage(folder / "images" / "panel.png", 64, 64, 0x3050a0ff);
}

void BuildBenchScene(engine::Scene& scene) {
  using namespace engine;
  scene.camera().orthographicSize = ORTHOGRAPHIC_SIZE;
  scene.camera().backgroundColor = {0.1f, 0.12f, 0.35f, 1};
  for (int i = 0; i < WORLD_SPRITES; ++i) {
    GameObject& stick = scene.world().AddChild("Stick");
    const Vec2 at = StickPosition(i);
    stick.localPosition = {at.x, at.y, 0};
    stick.localEulerAngles.z = StickAngle(i);
    auto& sprite = stick.AddComponent<SpriteRenderer>();
    sprite.sprite = "stick";
    sprite.size = STICK_SIZE;
    if (i < SEQUENCES) stick.AddComponent<Turner>();
  }
  GameObject& panel = scene.canvas().AddChild("Panel");
  panel.rect.emplace().Stretch();
  for (int i = 0; i < UI_IMAGES; ++i) {
    GameObject& tile = panel.AddChild("Tile");
    RectTransform& r = tile.rect.emplace();
    r.anchorMin = r.anchorMax = {0, 1};
    r.pivot = {0, 1};
    r.sizeDelta = TILE_SIZE;
    // TileCorner counts downwards from the top, but anchored y grows upwards, hence the sign: tile
    // 16 has its corner at (145, 100) and is anchored at (145, -100).
    r.anchoredPosition = {TileCorner(i).x, -TileCorner(i).y};
    auto& image = tile.AddComponent<Image>();
    image.sprite = "panel";
    image.color = {1, 1, 1, 0.9f};
  }
  for (int i = 0; i < TEXT_LABELS; ++i) {
    GameObject& label = panel.AddChild("Label");
    RectTransform& r = label.rect.emplace();
    r.anchorMin = r.anchorMax = {0, 1};
    r.pivot = {0, 1};
    r.sizeDelta = {280, 45};
    r.anchoredPosition = {LabelCorner(i).x, -LabelCorner(i).y};
    auto& text = label.AddComponent<Text>();
    text.text = LabelText(i);
    text.fontSize = LABEL_FONT;
    text.color = {1, 1, 1, 1};
    text.alignment = Text::Align::TOP_LEFT;
    text.wrap = false;
  }
}

}  // namespace bench
