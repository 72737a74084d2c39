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
  // the screen is in the format it was made for. A patch over the very pixels SDL last mixed it with is
  // given what SDL made of them then, instead of being mixed again.
  bool DrawOnto(SDL_Surface* screen, SDL_Point at);

 private:
  DrawnCopy(int w, int h, Uint32 format) : w_(w), h_(h), format_(format) {}
  // Reads the copy drawn over black (the render target's first rows) and over white (the next as many): the
  // pixels that come out the same over both into runs, those SDL mixes marked in `mixed`; false if SDL fails.
  bool SortPixels(SDL_Renderer* renderer, Uint32 colour, std::vector<bool>& mixed);
  // Reads the scaled picture's pixels at `patches` (the render target's, one to each of patches_) into the
  // shelves; false if SDL fails.
  bool ReadPatches(SDL_Renderer* renderer, Uint32 textureFormat, const std::vector<SDL_Rect>& patches);

  // Pixels of one colour that cover what lies under them, `n` in a row, in `rows` rows one under another.
  struct Run {
    int x, y, n;
    Uint32 colour;
    int rows = 1;
  };
  // Runs alike in rows one under another, made one.
  void StackRuns();
  // A rectangle of pixels SDL mixes, the scaled picture's own, kept in `shelves_` at `from`; the screen's
  // pixels under it when SDL last mixed it, and after, at `mixedAt` in `mixed_` (once `mixed`).
  struct Patch {
    SDL_Rect from;
    SDL_Point to;
    size_t mixedAt = 0;
    bool mixed = false;
  };
  // Mixes the patches onto the screen (the copy at `at`, on it, with no clip) with SDL, or copies what SDL
  // made of each last.
  void MixPatches(SDL_Surface* screen, SDL_Point at);
  int w_, h_;
  Uint32 format_;
  std::vector<Run> runs_;
  std::vector<Patch> patches_;
  SDL_Surface* shelves_ = nullptr;  // tinted and blended as the picture is drawn
  std::vector<Uint32> mixed_;       // each patch's pixels under, then after, row by row; made when first drawn
  size_t mixedSize_ = 0;
};

}  // namespace engine::sdl
