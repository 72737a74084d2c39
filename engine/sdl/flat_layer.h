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
      : start_(start), items_(std::move(items)), box_(box), picture_(std::move(picture)) {}

  // The frame still shows these items, in the same place in its list.
  bool Holds(const std::vector<DrawItem>& frame) const {
    return end() <= frame.size() && std::equal(items_.begin(), items_.end(), frame.begin() + static_cast<long>(start_));
  }
  size_t start() const { return start_; }
  size_t end() const { return start_ + items_.size(); }
  const SDL_Rect& box() const { return box_; }
  // Mixes the picture onto the screen within `area`.
  void MixOnto(SDL_Surface* screen, const SDL_Rect& area) const { picture_.MixOnto(screen, {box_.x, box_.y}, area); }

 private:
  size_t start_;
  std::vector<DrawItem> items_;
  SDL_Rect box_;
  MixPicture picture_;
};

}  // namespace engine::sdl
