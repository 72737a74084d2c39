#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/sdl/draw_item.h"
#include "engine/sdl/drawn_copy.h"
#include "engine/sdl/mix_picture.h"

namespace engine::sdl {

// A kept copy of a picture: a texture the renderer copies or, for a software screen, a picture mixed
// straight onto its pixels, centred on its item; or a picture drawn as SDL draws it, at `at`.
struct Kept {
  SDL_Texture* texture = nullptr;
  const MixPicture* picture = nullptr;
  int w = 0, h = 0;
  DrawnCopy* drawn = nullptr;
  SDL_Point at{};
  explicit operator bool() const { return texture || picture || drawn; }
  bool operator==(const Kept& o) const {
    return texture == o.texture && picture == o.picture && drawn == o.drawn && at.x == o.at.x && at.y == o.at.y;
  }
};

// Pictures kept scaled, turned and tinted as items show them, so drawing one mostly copies pixels.
// A picture turned by other than quarter turns is kept at whole steps of a few degrees. On a software
// screen an upright see-through picture whose size changes every frame (a pulse) is kept as SDL draws it
// at each size it comes back to, so it looks as drawn straight.
class BakedPictures {
 public:
  // `mixFormat`: for copies mixed onto a software screen, the format they are read in (MixPicture's
  // FormatWithAlpha); 0 for textures.
  BakedPictures(SDL_Renderer* renderer, Uint32 mixFormat);
  ~BakedPictures();
  BakedPictures(const BakedPictures&) = delete;
  BakedPictures& operator=(const BakedPictures&) = delete;

  // A new frame is being listed: pictures no frame has shown for a while are let go.
  void StartListing();
  // A new frame is being drawn.
  void StartDrawing() { ++drawnFrames_; }
  // How many copies have been made so far, of every kind.
  long copiesMade() const { return copiesMade_; }
  // The kept copy of an item, centred on the item (a copy drawn as SDL draws it lies at its own `at`), or none
  // when it is drawn straight from its texture.
  // Switches the render target while it bakes.
  Kept Bake(const DrawItem& item);

 private:
  // A picture as one frame shows it.
  struct Key {
    SDL_Texture* texture;
    int sx, sy, sw, sh, border;
    float borderScale;
    int w, h;
    int turn;  // in steps of TURN_STEP degrees; NO_TURN for a look whose angle is not kept
    int flip;
    Uint8 r, g, b, a;
    float listedW = 0, listedH = 0;  // the size as listed, in the look that tells a held size from a changing one
    auto operator<=>(const Key&) const = default;
  };
  // A picture as SDL draws it at one size: its parts' whole-pixel edges within its box, its tint.
  struct DrawnKey {
    SDL_Texture* texture;
    int sx, sy, sw, sh, border;
    float borderScale;
    int w, h;
    int left, right, top, bottom;  // the edges of a sliced picture's middle
    Uint8 r, g, b, a;
    auto operator<=>(const DrawnKey&) const = default;
  };
  struct Drawn {
    std::unique_ptr<DrawnCopy> copy;
    bool tried = false;
    long lastUsed = 0;
  };
  struct Baked {
    SDL_Texture* texture = nullptr;
    std::unique_ptr<MixPicture> picture;
    long lastUsed = 0;   // the frame it was last listed in
    long lastDrawn = 0;  // the frame it was last drawn in
    float madeW = 0, madeH = 0;  // the item's size as listed when the copy was made
  };

  // The entry for a look, marked as listed and drawn now. A look seen on two drawn frames running
  // (or twice in one) is `steady`, likely to stay; one that changes every frame (a growing box, a
  // fading colour) is drawn straight.
  Baked& Touch(const Key& key, bool& steady);

  // The size of an item's kept copy, and how it is turned.
  struct Shape {
    int w = 0, h = 0;            // the copy
    int drawnW = 0, drawnH = 0;  // the picture within it, upright
    int turn = 0;                // in steps of TURN_STEP degrees
    bool quarter = false;        // turned by whole quarters, so the copy is exact
    double degrees() const;
  };
  // None when the item is drawn straight: too big, or sliced and turned.
  static std::optional<Shape> ShapeOf(const DrawItem& item);
  // Whether an item whose size changes is drawn from copies made as SDL draws it.
  bool DrawnAsSized(const DrawItem& item) const;
  // The copy of an item as SDL draws it at its size, made when that size is seen again; none the first time.
  Kept DrawnAtSize(const DrawItem& item);
  // Draws the item into a new target and keeps it in `entry`, as a texture or a picture to mix.
  void MakeCopy(const DrawItem& item, const Shape& shape, Baked& entry);
  // Draws the item onto the cleared render target as its copy shows it.
  void DrawOnto(const DrawItem& item, const Shape& shape);
  // The render target's pixels as a picture to mix.
  std::unique_ptr<MixPicture> ToPicture(int w, int h) const;

  SDL_Renderer* renderer_;
  Uint32 mixFormat_, opaqueFormat_ = 0;  // the latter: the same without alpha
  std::map<Key, Baked> baked_;
  std::map<DrawnKey, Drawn> drawn_;
  long listedFrames_ = 0, drawnFrames_ = 0;
  long copiesMade_ = 0;
};

}  // namespace engine::sdl
