#pragma once
#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/sdl/draw_item.h"
#include "engine/sdl/mix_picture.h"

namespace engine::sdl {

// Still items, one after another in a frame's list, kept as one picture mixed over whatever is drawn
// under them: a panel of many parts over moving sprites costs one mix a pixel instead of one per part.
class FlatLayer {
 public:
  FlatLayer(size_t start, std::vector<DrawItem> items, SDL_Rect box, MixPicture picture)
      : start_(start), items_(std::move(items)), box_(box), picture_(std::move(picture)) {
    FindClearTiles();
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

  // Whether nothing of the layer lies over `rect` (of the screen). Asked of whole tiles, so a rectangle near
  // what the layer shows may be refused.
  bool ClearOver(const SDL_Rect& rect) const {
    SDL_Rect inside;
    if (!SDL_IntersectRect(&rect, &box_, &inside)) return true;
    const int x0 = inside.x / TILE - tilesX0_, x1 = (inside.x + inside.w - 1) / TILE - tilesX0_;
    const int y0 = inside.y / TILE - tilesY0_, y1 = (inside.y + inside.h - 1) / TILE - tilesY0_;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (!clear_[static_cast<size_t>(y * tilesW_ + x)]) return false;
    return true;
  }

 private:
  // The screen in squares of this many pixels, each clear all over or not.
  static constexpr int TILE = 8;

  void FindClearTiles() {
    tilesX0_ = box_.x / TILE, tilesY0_ = box_.y / TILE;
    tilesW_ = (box_.x + box_.w - 1) / TILE - tilesX0_ + 1;
    const int tilesH = (box_.y + box_.h - 1) / TILE - tilesY0_ + 1;
    if (box_.w <= 0 || box_.h <= 0) return;
    clear_.assign(static_cast<size_t>(tilesW_) * static_cast<size_t>(tilesH), false);
    for (int ty = 0; ty < tilesH; ++ty)
      for (int tx = 0; tx < tilesW_; ++tx) {
        // The tile's part within the box, in the picture's own pixels.
        const int x0 = std::max((tilesX0_ + tx) * TILE, box_.x) - box_.x;
        const int x1 = std::min((tilesX0_ + tx + 1) * TILE, box_.x + box_.w) - box_.x;
        const int y0 = std::max((tilesY0_ + ty) * TILE, box_.y) - box_.y;
        const int y1 = std::min((tilesY0_ + ty + 1) * TILE, box_.y + box_.h) - box_.y;
        clear_[static_cast<size_t>(ty * tilesW_ + tx)] = picture_.OneOver({x0, y0, x1 - x0, y1 - y0}) == NOTHING_OVER;
      }
  }

  size_t start_;
  std::vector<DrawItem> items_;
  SDL_Rect box_;
  MixPicture picture_;
  std::vector<bool> clear_;  // for each tile, row after row
  int tilesX0_ = 0, tilesY0_ = 0, tilesW_ = 0;
};

}  // namespace engine::sdl
