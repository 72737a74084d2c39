#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

namespace engine::sdl {

// A see-through picture kept as SDL draws it at one size and tint, so a frame need not scale it again. The
// pixels it covers whatever lies under them are kept as runs of one colour; the few it mixes with what lies
// under (its smoothed edges) are kept as the scaled picture's own pixels and mixed by SDL, with the same
// tint and the same blending, as drawing the picture straight mixes them. Drawn where the straight drawing
// puts it, wholly on the screen, it sets every pixel as that drawing would.
class DrawnCopy {
 public:
  // A part of the picture: where it comes from in the texture and where it goes in the copy.
  struct Part {
    SDL_Rect from, to;
  };
  // The parts of `texture` drawn as SDL draws them for a screen in `screenFormat`, with the texture's tint
  // and opacity as they are set now. Switches the render target while it draws. Null if SDL fails.
  static std::unique_ptr<DrawnCopy> Make(SDL_Renderer* renderer, Uint32 screenFormat, SDL_Texture* texture,
                                         const std::vector<Part>& parts, int w, int h);
  ~DrawnCopy();
  DrawnCopy(const DrawnCopy&) = delete;
  DrawnCopy& operator=(const DrawnCopy&) = delete;

  int width() const { return w_; }
  int height() const { return h_; }
  // Draws it with its top left at `at`; false, drawing nothing, unless all of it lies on the screen and
  // the screen is in the format it was made for.
  bool DrawOnto(SDL_Surface* screen, SDL_Point at) const;

 private:
  DrawnCopy(int w, int h, Uint32 format) : w_(w), h_(h), format_(format) {}
  // Reads the copy drawn over black (the render target's first rows) and over white (the next as many): the
  // pixels that come out the same over both into runs, those SDL mixes marked in `mixed`; false if SDL fails.
  bool SortPixels(SDL_Renderer* renderer, Uint32 colour, std::vector<bool>& mixed);
  // Reads the scaled picture's pixels at `patches` (the render target's, one to each of patches_) into the
  // pictures kept; false if SDL fails.
  bool ReadPatches(SDL_Renderer* renderer, Uint32 textureFormat, const std::vector<SDL_Rect>& patches);

  // Pixels of one colour that cover what lies under them.
  struct Run {
    int x, y, n;
    Uint32 colour;
  };
  // A rectangle of pixels SDL mixes, the scaled picture's own, kept in `pictures_[picture]` at `from`.
  struct Patch {
    size_t picture;
    SDL_Rect from;
    SDL_Point to;
  };
  int w_, h_;
  Uint32 format_;
  std::vector<Run> runs_;
  std::vector<Patch> patches_;
  std::vector<SDL_Surface*> pictures_;  // tinted and blended as the picture is drawn
};

}  // namespace engine::sdl
