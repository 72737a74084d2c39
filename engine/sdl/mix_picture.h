#pragma once
#include <SDL.h>

#include <optional>
#include <utility>
#include <vector>

namespace engine::sdl {

// A pixel to mix with nothing over it: all of the under shows, nothing is added.
inline constexpr Uint32 NOTHING_OVER = 0xFF000000;

// A picture kept for a software screen as the colour it adds over each pixel and how much of what lies under
// shows through, so mixing it is a few operations a pixel and its clear stretches are skipped.
class MixPicture {
 public:
  // Whether this screen's pixels can be mixed: 32 bits, colour in the low three bytes.
  static bool Suits(const SDL_Surface* screen);
  // The pixel format, alpha on top, whose colour bytes lie as the screen's do.
  static Uint32 FormatWithAlpha(const SDL_Surface* screen);

  // From pixels with their own alpha, in FormatWithAlpha's layout.
  static MixPicture FromAlpha(int w, int h, std::vector<Uint32> pixels);
  // What a box of the screen shows, opaque.
  static MixPicture Read(const SDL_Surface* screen, const SDL_Rect& box);
  // From the same picture drawn over black and over white (parts over parts, each see-through its own way):
  // the first as Read took it, the second still on the screen in `box`.
  static MixPicture FromBlackAndWhite(const MixPicture& onBlack, const SDL_Surface* onWhite, const SDL_Rect& box);

  int width() const { return w_; }
  int height() const { return h_; }
  // Whether every pixel of `rect` (in the picture's own place, within it) is one and the same, and if so that
  // pixel: the colour it adds in the low bytes, how much of the under shows (of 255) on top.
  std::optional<Uint32> OneOver(const SDL_Rect& rect) const;
  // The first pixel of row `y` with something over it and the one past its last; equal when there is none.
  std::pair<int, int> Shown(int y) const {
    const Uint32 begin = rowStarts_[static_cast<size_t>(y)], end = rowStarts_[static_cast<size_t>(y) + 1];
    return begin == end ? std::pair{0, 0} : std::pair{pieces_[begin].x, pieces_[end - 1].end};
  }
  // Mixes the picture, its top left at `at`, onto the screen within `clip`, at `fade` of its strength.
  void MixOnto(SDL_Surface* screen, SDL_Point at, const SDL_Rect& clip, Uint8 fade = 255) const;

 private:
  MixPicture(int w, int h);
  void AddRow(const Uint32* row);
  void Finish();
  // Row `y`'s pixels, all `w_` of them.
  void RowInto(int y, Uint32* out) const;

  int w_, h_;
  // Low bytes: the colour added; top byte: how much of the under shows, of 255. A row is kept as pieces:
  // stretches of differing pixels, and runs of one pixel repeated (a veil is one colour, a button's face
  // mostly one); stretches with nothing over them are left out.
  std::vector<Uint32> pixels_;
  struct Piece {
    int x, end;  // the row's pixels it covers
    Uint32 at;   // where its pixels start in pixels_ (a run keeps one)
    bool run;
  };
  std::vector<Piece> pieces_;      // row after row
  std::vector<Uint32> rowStarts_;  // row y's pieces run from rowStarts_[y] to rowStarts_[y + 1]
  bool opaque_ = true;             // nothing under shows anywhere
};

// Mixes one colour (in the screen's format), `alpha` of 255 strong, onto the screen over `rect`.
void MixColour(SDL_Surface* screen, const SDL_Rect& rect, Uint32 colour, Uint8 alpha);

}  // namespace engine::sdl
