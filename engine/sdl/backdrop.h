#pragma once
#include <SDL.h>

#include <cstddef>
#include <vector>

namespace engine::sdl {

// What a software screen shows under each of the items that move, without them: a copy of the screen over
// each one's reach, so where it was is put back with one copy instead of drawing everything under and over
// it again. Only as large as the items' reaches together.
class Backdrop {
 public:
  Backdrop() = default;
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;
  ~Backdrop();

  // Puts back what lay under every item kept, within `area`; each copy holds the same screen without the
  // items, so their order does not matter.
  void Restore(SDL_Surface* screen, const SDL_Rect& area) const;
  // Keeps the screen within `area` as what lies under item `item`, which now reaches `reach` (on the screen).
  // A new reach starts an empty copy, to be kept area by area.
  void Keep(size_t item, const SDL_Rect& reach, SDL_Surface* screen, const SDL_Rect& area);
  // Item `item` is no longer kept apart.
  void Forget(size_t item);
  // Items from `count` on are gone.
  void Trim(size_t count);

 private:
  struct Piece {
    SDL_Rect reach{};
    SDL_Surface* pixels = nullptr;  // at least as large as the reach, in the screen's format
  };
  std::vector<Piece> pieces_;
};

}  // namespace engine::sdl
