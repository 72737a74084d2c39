#pragma once
#include <SDL.h>

#include <vector>

namespace engine::sdl {

// A picture kept for a software screen as the colour it adds over each pixel and how much of what lies under
// shows through, so mixing it is a few operations a pixel and its clear ends are skipped.
class MixPicture {
 public:
  // Whether this screen's pixels can be mixed: 32 bits, colour in the low three bytes.
  static bool Suits(const SDL_Surface* screen);
  // The pixel format, alpha on top, whose colour bytes lie as the screen's do.
  static Uint32 FormatWithAlpha(const SDL_Surface* screen);

  // From pixels with their own alpha, in FormatWithAlpha's layout.
  static MixPicture FromAlpha(int w, int h, std::vector<Uint32> pixels);
  // From the same picture drawn over black and over white (parts over parts, each see-through its own way):
  // the first as ReadBox read it, the second still on the screen in `box`.
  static MixPicture FromBlackAndWhite(std::vector<Uint32> onBlack, const SDL_Surface* onWhite, const SDL_Rect& box);

  int width() const { return w_; }
  int height() const { return h_; }
  // The pixel at (x, y) as it is mixed: the colour added in the low bytes, how much shows through on top.
  Uint32 At(int x, int y) const;
  // The same picture with every pixel passed through `change`, which leaves a pixel with nothing over it
  // as it is (so each row keeps its span).
  template <class Change>
  MixPicture Changed(Change change) const {
    MixPicture changed = *this;
    changed.opaque_ = true;
    for (Uint32& pixel : changed.pixels_) {
      pixel = change(pixel);
      changed.opaque_ = changed.opaque_ && (pixel >> 24) == 0;
    }
    return changed;
  }
  // Mixes the picture, its top left at `at`, onto the screen within `clip`, at `fade` of its strength.
  void MixOnto(SDL_Surface* screen, SDL_Point at, const SDL_Rect& clip, Uint8 fade = 255) const;

 private:
  MixPicture(int w, int h, std::vector<Uint32> pixels);

  int w_, h_;
  // Each row's pixels from its first to its last with something over it, one row after another (a turned
  // stick's box is mostly clear). Low bytes: the colour added; top byte: how much of the under shows, of 255.
  std::vector<Uint32> pixels_;
  struct Span {
    int first, end;  // the row's first and past-last pixel with something over it
    size_t at;       // where its pixels start in pixels_
  };
  std::vector<Span> spans_;
  bool opaque_ = true;  // nothing under shows anywhere
};

// Mixes one colour (in the screen's format), `alpha` of 255 strong, onto the screen over `rect`.
void MixColour(SDL_Surface* screen, const SDL_Rect& rect, Uint32 colour, Uint8 alpha);

// The pixels of a box of a 32-bit screen, row after row.
std::vector<Uint32> ReadBox(const SDL_Surface* screen, const SDL_Rect& box);

}  // namespace engine::sdl
