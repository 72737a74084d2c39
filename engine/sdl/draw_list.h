#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/sdl/draw_item.h"
#include "engine/sdl/text_cache.h"
#include "engine/ui.h"

namespace engine {
class GameObject;
class Scene;
class SpriteRenderer;
class ParticleEffect;
class Image;
class Button;
class Text;
class ScrollView;
struct ScreenRect;
}  // namespace engine

namespace engine::sdl {

class Sprites;

// What a scene shows, back to front: the world through the camera, then the interface over it.
class DrawList {
 public:
  DrawList(Sprites& sprites, TextCache& texts) : sprites_(sprites), texts_(texts) {}

  // Lists the scene anew; pictures and texts are loaded as they are first listed.
  void List(const Scene& scene);

  const std::vector<DrawItem>& items() const { return items_; }
  Color clearColour() const { return clear_; }

  // A text as the last listing drew it: its element, its box and the size of its lines, in window pixels.
  // The element and its text are the scene's own, as they stand until the scene next changes.
  struct ShownText {
    const GameObject* element = nullptr;
    const Text* text = nullptr;
    ScreenRect box;
    int width = 0, height = 0;
  };
  const std::vector<ShownText>& texts() const { return shownTexts_; }

 private:
  struct Clip {
    int x = 0, y = 0, w = -1, h = -1;
    float left = 0, top = 0, right = 0, bottom = 0;  // its edges, to test boxes against
    Clip() = default;
    Clip(int x, int y, int w, int h)
        : x(x),
          y(y),
          w(w),
          h(h),
          left(static_cast<float>(x)),
          top(static_cast<float>(y)),
          right(static_cast<float>(x + w)),
          bottom(static_cast<float>(y + h)) {}
    // Whether a box lies wholly outside the clip, so none of it shows.
    bool Hides(float boxX, float boxY, float boxW, float boxH) const {
      return w >= 0 && (boxX + boxW <= left || boxX >= right || boxY + boxH <= top || boxY >= bottom);
    }
    // Whether a row of a list, and all it shows within `reach` of its size past its rectangle, lies wholly outside.
    bool HidesRow(const ScreenRect& row, float reach) const {
      const float dx = row.w * reach, dy = row.h * reach;
      return Hides(row.x - dx, row.y - dy, row.w + 2 * dx, row.h + 2 * dy);
    }
  };
  struct WorldSprite {
    const SpriteRenderer* sprite;
    int treeOrder;
  };

  void CollectWorld(const GameObject& object);
  void ListWorld(const Scene& scene);
  // The world's sprites of one layer: under the interface, or over it.
  void ListSprites(const Scene& scene, bool overInterface);
  // `layout` is the element's own; `alpha` the opacity of the groups above it; `rowsOf` the list whose
  // content the element is, if it is one.
  void ListUi(const GameObject& element, const UiSystem::Layout& layout, float alpha, const Clip& clip,
              const ScrollView* rowsOf = nullptr);
  // Everything a picture's item is made from but its sprite's name, and a text's but its string. Compared as
  // bytes, so every field is four bytes and set.
  struct PictureInputs {
    Color colour;  // its own, as its button shows it
    ScreenRect rect;
    float borderScale, fade;
    int slice, preserveAspect;
    int clipX, clipY, clipW, clipH;
  };
  struct TextInputs {
    Color colour;
    ScreenRect rect;
    float fontSize, scale, fade;
    int alignment, wrap, bold;
    int clipX, clipY, clipW, clipH;
  };
  // What a picture or a text made at one turn of a listing; a screen at rest makes the same at each turn.
  template <class Inputs>
  struct Made {
    Inputs inputs;
    std::string name;  // the sprite's, or the text itself
    bool filled = false;  // by a listing
    bool listed = false, shown = false;  // its item listed; a text, its place reported
    DrawItem item;
    const TextCache::Rendered* rendered = nullptr;  // a shown text's, kept while it is
    int width = 0, height = 0;                     // a shown text's lines
    // Whether it was made from other inputs, or none; then it takes these, to be made again from them.
    bool Renew(const Inputs& in, const std::string& n) {
      if (filled && std::memcmp(&inputs, &in, sizeof in) == 0 && name == n) return false;
      inputs = in, name = n, filled = true;
      return true;
    }
  };
  // The entry of this turn, made at the same turn of the last listing or new.
  template <class Inputs>
  static Made<Inputs>& Turn(std::vector<Made<Inputs>>& made, size_t& turn);

  // A picture whose rectangle shows, at least in part; `button`: the element's own, which shows on it.
  void ListImage(const Image& image, const Button* button, const ScreenRect& rect, Vec2 scale, float alpha,
                 const Clip& clip);
  void ListText(const GameObject& element, const Text& text, const ScreenRect& rect, Vec2 scale, float alpha,
                const Clip& clip);
  // Made from nothing but the inputs, so equal inputs make equal items.
  void MakePicture(const PictureInputs& in, Made<PictureInputs>& made);
  void MakeText(const TextInputs& in, Made<TextInputs>& made);
  // A texture centred on a point, `size` pixels (negative flips), turned counter-clockwise.
  void ListTurned(SDL_Texture* texture, bool opaque, Vec2 centre, Vec2 size, float degrees, Color tint,
                  const Clip& clip);
  // Tints the item and lists it, unless it shows nothing.
  void Add(DrawItem& item, Color tint, float fade, const Clip& clip);
  // Tints the item and tells whether it shows.
  static bool Finish(DrawItem& item, Color tint, float fade, const Clip& clip);

  Sprites& sprites_;
  TextCache& texts_;
  std::vector<WorldSprite> worldSprites_;
  std::vector<const ParticleEffect*> worldParticles_;
  std::vector<DrawItem> items_;
  std::vector<ShownText> shownTexts_;
  std::vector<Made<PictureInputs>> pictures_;
  std::vector<Made<TextInputs>> madeTexts_;
  size_t pictureTurn_ = 0, textTurn_ = 0;
  Color clear_{};
};

}  // namespace engine::sdl
