#pragma once
#include <SDL.h>

#include <array>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/math.h"
#include "engine/sdl/sprites.h"
#include "engine/ui.h"
#include "engine/sdl/text_cache.h"

namespace engine {
class GameObject;
class Scene;
class SpriteRenderer;
class ParticleEffect;
class Image;
class Text;
struct ScreenRect;
}  // namespace engine

namespace engine::sdl {

// One thing on the screen: part of a texture (or a plain colour) in a place, turned and tinted.
struct DrawItem {
  SDL_Texture* texture = nullptr;  // null: the tint fills the place
  bool opaque = false;             // every pixel of the texture is
  int sx = 0, sy = 0, sw = 0, sh = 0;  // the part of the texture; sw == 0 for all of it
  int border = 0;                  // above 0: nine-sliced with this border in texture pixels...
  float borderScale = 1;           // ...shown this many times larger
  float x = 0, y = 0, w = 0, h = 0;
  float angle = 0;  // degrees clockwise on the screen
  int flip = SDL_FLIP_NONE;
  Uint8 r = 255, g = 255, b = 255, a = 255;  // the object's own colour
  Uint8 fade = 255;                          // the opacity of the groups around it
  int clipX = 0, clipY = 0, clipW = -1, clipH = -1;  // clipW < 0: not clipped
  bool operator==(const DrawItem&) const = default;
};

// The nine pieces of a sliced picture: where each comes from and where it goes.
struct SlicePiece {
  SDL_Rect from;
  SDL_FRect to;
};
std::array<SlicePiece, 9> SlicePieces(int width, int height, int border, float borderScale, const SDL_FRect& to);

// Draws a scene: the world through the camera, then the interface over it. Each frame is first
// listed; a list equal to the last one drawn needs no drawing. Pictures are kept scaled, turned
// and tinted as they are shown, so a frame mostly copies pixels.
class SceneRenderer {
 public:
  // Pictures come from <assets>/images, fonts from FindFonts(assets).
  SceneRenderer(SDL_Renderer* renderer, const std::filesystem::path& assets);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Lists this frame's picture; true when it differs from the one last drawn.
  bool Prepare(const Scene& scene);
  // Draws the prepared picture into the renderer's current target; the caller presents it.
  // A software renderer keeps its last picture, so only the parts that changed are drawn again.
  void Render();
  // The target lost its picture (a window uncovered): the next frame is drawn whole.
  void Invalidate() { drawnW_ = drawnH_ = -1; }
  void Draw(const Scene& scene) {
    Prepare(scene);
    Render();
  }

  const std::vector<DrawItem>& items() const { return items_; }
  Color clearColour() const { return clear_; }
  const Sprites& sprites() const { return sprites_; }
  const TextCache& texts() const { return texts_; }

 private:
  struct Clip {
    int x = 0, y = 0, w = -1, h = -1;
  };
  // A picture as one frame shows it, kept while it is being shown.
  struct BakeKey {
    SDL_Texture* texture;
    int sx, sy, sw, sh, border;
    float borderScale;
    int w, h, quarterTurns, flip;
    Uint8 r, g, b, a;
    auto operator<=>(const BakeKey&) const = default;
  };
  struct Baked {
    SDL_Texture* texture = nullptr;
    long lastUsed = 0;   // the frame it was last drawn in, counted by Prepare
    long lastDrawn = 0;  // the same, counted by Render
  };

  void CollectWorld(const GameObject& object);
  void ListWorld(const Scene& scene);
  // The world's sprites of one layer: under the interface, or over it.
  void ListSprites(const Scene& scene, bool overInterface);
  // `layout` is the element's own; `alpha` the opacity of the groups above it.
  void ListUi(const GameObject& element, const UiSystem::Layout& layout, float alpha, Clip clip);
  void ListImage(const Image& image, const ScreenRect& rect, Vec2 scale, float alpha, Clip clip);
  void ListText(const Text& text, const ScreenRect& rect, Vec2 scale, float alpha, Clip clip);
  // A texture centred on a point, `size` pixels (negative flips), turned counter-clockwise.
  void ListTurned(SDL_Texture* texture, bool opaque, Vec2 centre, Vec2 size, float degrees, Color tint, Clip clip);
  void Add(DrawItem item, Color tint, float fade, Clip clip);

  // The baked copy of an item, or null when it is drawn straight from its texture.
  SDL_Texture* Bake(const DrawItem& item, int& w, int& h);
  void DrawPlain(const DrawItem& item);
  // True when a see-through fill covers only the cleared background, so it can be mixed in advance.
  bool OverBackgroundOnly(size_t index) const;
  void SetClip(const DrawItem& item, const SDL_Rect* area = nullptr);
  void DrawItemAt(size_t index, SDL_Texture* baked, int bakedW, int bakedH);
  // The parts of the screen that differ from the picture last drawn; false when that is most of it.
  bool ChangedAreas(std::vector<SDL_Rect>& areas) const;
  void DropUnusedBakes();

  SDL_Renderer* renderer_;
  bool keepsPicture_ = false;
  Sprites sprites_;
  TextCache texts_;
  struct WorldSprite {
    const SpriteRenderer* sprite;
    int treeOrder;
  };
  std::vector<WorldSprite> worldSprites_;
  std::vector<const ParticleEffect*> worldParticles_;

  struct Ready {
    SDL_Texture* baked = nullptr;  // the kept copy an item is drawn from, if any
    int w = 0, h = 0;
  };
  std::vector<DrawItem> items_, drawn_;
  std::vector<Ready> ready_, drawnReady_;
  Color clear_{}, drawnClear_{};
  int outputW_ = 0, outputH_ = 0, drawnW_ = -1, drawnH_ = -1;
  bool clipped_ = false;
  SDL_Rect clip_{};
  std::map<BakeKey, Baked> baked_;
  long frame_ = 0, drawnFrames_ = 0;
};

}  // namespace engine::sdl
