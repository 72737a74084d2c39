/*
 * Keeps copies of screen areas, one per item index, and puts them back on request. Keep copies
 * from the screen into an item's piece and Restore copies the other way, both only inside the
 * given area. A piece's surface has its top left corner at the corner of its reach.
 */
#include "engine/sdl/backdrop.h"

namespace engine::sdl {

Backdrop::~Backdrop() {
  for (const Piece& piece : pieces_) SDL_FreeSurface(piece.pixels);
}

void Backdrop::Restore(SDL_Surface* screen, const SDL_Rect& area) const {
  for (const Piece& piece : pieces_) {
    SDL_Rect part;
    // Screen coordinates become piece coordinates by taking off the reach's corner: a reach at x
    // 100 and an area from x 120 read from x 20.
    if (!piece.pixels || !SDL_IntersectRect(&piece.reach, &area, &part)) continue;
    // Within both surfaces already; the screen's clip is the renderer's, not ours.
    SDL_Rect from{part.x - piece.reach.x, part.y - piece.reach.y, part.w, part.h};
    SDL_LowerBlit(piece.pixels, &from, screen, &part);
  }
}

void Backdrop::Keep(size_t item, const SDL_Rect& reach, SDL_Surface* screen, const SDL_Rect& area) {
  if (item >= pieces_.size()) pieces_.resize(item + 1);
  Piece& piece = pieces_[item];
  // Once the reach changes, the stored pixels no longer match their places; only the part inside
  // `area` is copied afresh below.
  if (!SDL_RectEquals(&piece.reach, &reach)) {
    piece.reach = reach;
    if (piece.pixels && (piece.pixels->w < reach.w || piece.pixels->h < reach.h || piece.pixels->format->format != screen->format->format)) {
      SDL_FreeSurface(piece.pixels);
      piece.pixels = nullptr;
    }
    // A little room to grow, as a turning item's reach does.
    if (!piece.pixels) {
      // A reach 80 wide gets 90, so it can grow to 90 before a new surface is needed.
      piece.pixels = SDL_CreateRGBSurfaceWithFormat(0, reach.w + reach.w / 8, reach.h + reach.h / 8, 32, screen->format->format);
      if (!piece.pixels) return;
      // Pixels are copied back as they are, alpha included, not mixed with the screen.
      SDL_SetSurfaceBlendMode(piece.pixels, SDL_BLENDMODE_NONE);
    }
  }
  SDL_Rect part;
  if (!piece.pixels || !SDL_IntersectRect(&reach, &area, &part)) return;
  SDL_Rect to{part.x - reach.x, part.y - reach.y, part.w, part.h};
  SDL_LowerBlit(screen, &part, piece.pixels, &to);
}

void Backdrop::Forget(size_t item) {
  if (item >= pieces_.size()) return;
  SDL_FreeSurface(pieces_[item].pixels);
  // Emptied, not erased, so that the items after it keep their indices.
  pieces_[item] = {};
}

void Backdrop::Trim(size_t count) {
  while (pieces_.size() > count) {
    SDL_FreeSurface(pieces_.back().pixels);
    pieces_.pop_back();
  }
}

}  // namespace engine::sdl
