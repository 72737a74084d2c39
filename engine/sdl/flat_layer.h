#pragma once
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "engine/sdl/draw_item.h"

namespace engine::sdl {

// Still items, one after another in a frame's list, kept as one picture mixed over whatever is drawn
// under them: a panel of many parts over moving sprites costs one mix a pixel instead of one per part.
// Each pixel keeps the colour the items add and how much of what lies under them shows through.
class FlatLayer {
 public:
  // Whether pixels of this screen can be mixed: 32 bits, colour in the low three bytes.
  static bool Suits(const SDL_Surface* screen);
  // The items' pixels over `box` of the screen, drawn once over black and once over white.
  FlatLayer(size_t start, std::vector<DrawItem> items, SDL_Rect box, const std::vector<Uint32>& onBlack,
            const std::vector<Uint32>& onWhite);

  // The frame still shows these items, in the same place in its list.
  bool Holds(const std::vector<DrawItem>& frame) const;
  size_t start() const { return start_; }
  size_t end() const { return start_ + items_.size(); }
  // Mixes the picture onto the screen within `area`.
  void MixOnto(SDL_Surface* screen, const SDL_Rect& area) const;

 private:
  size_t start_;
  std::vector<DrawItem> items_;
  SDL_Rect box_;
  std::vector<Uint32> pixels_;  // low bytes: the colour added; top byte: how much of the under shows, of 255
};

// The pixels of a box of a 32-bit screen, row after row.
std::vector<Uint32> ReadBox(const SDL_Surface* screen, const SDL_Rect& box);

}  // namespace engine::sdl
