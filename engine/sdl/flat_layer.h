#pragma once
#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/sdl/draw_item.h"
#include "engine/sdl/mix_picture.h"

namespace engine::sdl {

// Two see-through pixels, `then` mixed over `first`, as one pixel mixed once.
inline Uint32 Layered(Uint32 first, Uint32 then) {
  const Uint32 through = then >> 24;
  Uint32 out = ((first >> 24) * through + 127) / 255 << 24;
  for (int shift = 0; shift < 24; shift += 8)
    out |= (((first >> shift & 0xFF) * through + 127) / 255 + (then >> shift & 0xFF)) << shift;
  return out;
}

// A picture as it looks under a layer that is the same pixel `layer` all over it: mixed over what lies under
// with the layer already on it, it gives what the picture and then the layer mixed over that would, to within
// rounding. What the picture adds is seen through the layer, and the layer's own colour is mixed in where the
// picture hides what lies under.
inline MixPicture SeenUnder(const MixPicture& picture, Uint32 layer) {
  const Uint32 layerThrough = layer >> 24;
  return picture.Changed([&](Uint32 pixel) {
    const Uint32 through = pixel >> 24;
    Uint32 out = through << 24;
    for (int shift = 0; shift < 24; shift += 8)
      out |= ((pixel >> shift & 0xFF) * layerThrough + (layer >> shift & 0xFF) * (255 - through) + 127) / 255 << shift;
    return out;
  });
}

// Still items, one after another in a frame's list, kept as one picture mixed over whatever is drawn
// under them: a panel of many parts over moving sprites costs one mix a pixel instead of one per part.
class FlatLayer {
 public:
  FlatLayer(size_t start, std::vector<DrawItem> items, SDL_Rect box, MixPicture picture)
      : start_(start), items_(std::move(items)), box_(box), picture_(std::move(picture)) {
    FindPlainTiles();
  }

  // The frame still shows these items, in the same place in its list.
  bool Holds(const std::vector<DrawItem>& frame) const {
    return end() <= frame.size() && std::equal(items_.begin(), items_.end(), frame.begin() + static_cast<long>(start_));
  }
  size_t start() const { return start_; }
  size_t end() const { return start_ + items_.size(); }
  const SDL_Rect& box() const { return box_; }
  // Mixes the picture onto the screen within `area`.
  void MixOnto(SDL_Surface* screen, const SDL_Rect& area) const { picture_.MixOnto(screen, {box_.x, box_.y}, area); }

  // Whether the layer is one pixel to mix all over `rect` (of the screen, and on it), and which; outside its
  // box there is nothing over. Asked of whole tiles, so a rectangle near a change may be refused.
  bool PlainOver(const SDL_Rect& rect, Uint32& pixel) const {
    SDL_Rect inside;
    if (!SDL_IntersectRect(&rect, &box_, &inside)) {
      pixel = NOTHING_OVER;
      return true;
    }
    const int x0 = inside.x / TILE - tilesX0_, x1 = (inside.x + inside.w - 1) / TILE - tilesX0_;
    const int y0 = inside.y / TILE - tilesY0_, y1 = (inside.y + inside.h - 1) / TILE - tilesY0_;
    pixel = tiles_[static_cast<size_t>(y0 * tilesW_ + x0)];
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (tiles_[static_cast<size_t>(y * tilesW_ + x)] != pixel) return false;
    return pixel != MIXED && (SDL_RectEquals(&inside, &rect) || pixel == NOTHING_OVER);
  }

 private:
  // The screen in squares of this many pixels, each one pixel all over or not.
  static constexpr int TILE = 8;
  // No pixel to mix: it would add more than a byte holds over a white under.
  static constexpr Uint32 MIXED = 0xFFFFFFFF;

  void FindPlainTiles() {
    tilesX0_ = box_.x / TILE, tilesY0_ = box_.y / TILE;
    tilesW_ = (box_.x + box_.w - 1) / TILE - tilesX0_ + 1;
    const int tilesH = (box_.y + box_.h - 1) / TILE - tilesY0_ + 1;
    if (box_.w <= 0 || box_.h <= 0) return;
    tiles_.assign(static_cast<size_t>(tilesW_) * static_cast<size_t>(tilesH), MIXED);
    for (int ty = 0; ty < tilesH; ++ty)
      for (int tx = 0; tx < tilesW_; ++tx) {
        // The tile's part within the box, in the picture's own pixels.
        const int x0 = std::max((tilesX0_ + tx) * TILE, box_.x) - box_.x;
        const int x1 = std::min((tilesX0_ + tx + 1) * TILE, box_.x + box_.w) - box_.x;
        const int y0 = std::max((tilesY0_ + ty) * TILE, box_.y) - box_.y;
        const int y1 = std::min((tilesY0_ + ty + 1) * TILE, box_.y + box_.h) - box_.y;
        if (const auto one = picture_.OneOver({x0, y0, x1 - x0, y1 - y0})) tiles_[static_cast<size_t>(ty * tilesW_ + tx)] = *one;
      }
  }

  size_t start_;
  std::vector<DrawItem> items_;
  SDL_Rect box_;
  MixPicture picture_;
  std::vector<Uint32> tiles_;  // row after row; MIXED where a tile is not one pixel all over
  int tilesX0_ = 0, tilesY0_ = 0, tilesW_ = 0;
};

}  // namespace engine::sdl
