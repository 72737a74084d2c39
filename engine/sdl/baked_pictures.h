#pragma once
#include <SDL.h>

#include <map>

#include "engine/sdl/draw_item.h"

namespace engine::sdl {

// Pictures kept scaled, turned and tinted as items show them, so drawing one mostly copies pixels.
// A picture turned by other than quarter turns is kept at whole steps of a few degrees.
class BakedPictures {
 public:
  explicit BakedPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~BakedPictures();
  BakedPictures(const BakedPictures&) = delete;
  BakedPictures& operator=(const BakedPictures&) = delete;

  // A new frame is being listed: pictures no frame has shown for a while are let go.
  void StartListing();
  // A new frame is being drawn.
  void StartDrawing() { ++drawnFrames_; }
  // The kept copy of an item, `w` by `h` pixels and centred on the item, or null when it is drawn
  // straight from its texture. Switches the render target while it bakes.
  SDL_Texture* Bake(const DrawItem& item, int& w, int& h);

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
    auto operator<=>(const Key&) const = default;
  };
  struct Baked {
    SDL_Texture* texture = nullptr;
    long lastUsed = 0;   // the frame it was last listed in
    long lastDrawn = 0;  // the frame it was last drawn in
  };

  // The entry for a look, marked as listed and drawn now. A look seen on two drawn frames running
  // (or twice in one) is `steady`, likely to stay; one that changes every frame (a growing box, a
  // fading colour) is drawn straight.
  Baked& Touch(const Key& key, bool& steady);

  SDL_Renderer* renderer_;
  std::map<Key, Baked> baked_;
  long listedFrames_ = 0, drawnFrames_ = 0;
};

}  // namespace engine::sdl
