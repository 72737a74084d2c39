#include "engine/sdl/mix_picture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine::sdl {
namespace {

constexpr Uint32 TOP = 0xFF000000, COLOUR = 0x00FFFFFF;
constexpr Uint32 NOTHING_OVER = 0xFF000000;  // all of the under shows, nothing added

// under * through / 255 + colour for each colour byte, the under's top byte kept. The exact sum the
// four-at-once mix below makes too, so a pixel mixes the same wherever a row starts.
Uint32 MixPixel(Uint32 under, Uint32 over) {
  const Uint32 through = over >> 24;
  Uint32 out = under & TOP;
  for (int shift = 0; shift < 24; shift += 8) {
    const Uint32 m = ((under >> shift) & 0xFF) * through + 128;
    out |= (((m + (m >> 8)) >> 8) + ((over >> shift) & 0xFF)) << shift;
  }
  return out;
}

// Each colour byte times `by` / 255, rounded.
Uint32 Scaled(Uint32 colour, Uint32 by) {
  Uint32 out = 0;
  for (int shift = 0; shift < 24; shift += 8) out |= (((colour >> shift) & 0xFF) * by + 127) / 255 << shift;
  return out;
}

// A colour `alpha` of 255 strong as a pixel to mix.
Uint32 Over(Uint32 colour, Uint32 alpha) { return (255 - alpha) << 24 | Scaled(colour, alpha); }

// The pixel at `fade` of its strength: less colour added, more of the under showing.
Uint32 Faded(Uint32 over, Uint32 fade) {
  const Uint32 shown = 255 - (over >> 24);
  return (255 - (shown * fade + 127) / 255) << 24 | Scaled(over, fade);
}

// Row `y` of a 32-bit surface.
Uint32* Row(SDL_Surface* surface, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + static_cast<long>(y) * surface->pitch);
}
const Uint32* Row(const SDL_Surface* surface, int y) { return Row(const_cast<SDL_Surface*>(surface), y); }

using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Words = std::uint16_t __attribute__((vector_size(32)));

void MixRow(Uint32* row, const Uint32* over, int count) {
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    Bytes under, on;
    std::memcpy(&under, row + i, sizeof under);
    std::memcpy(&on, over + i, sizeof on);
    const Words u = __builtin_convertvector(under, Words), o = __builtin_convertvector(on, Words);
    const Words through = __builtin_shufflevector(o, o, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    Words m = u * through + 128;
    m = (m + (m >> 8)) >> 8;
    const Bytes top = {0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF};
    const Bytes mixed = (__builtin_convertvector(m + o, Bytes) & ~top) | (under & top);
    std::memcpy(row + i, &mixed, sizeof mixed);
  }
  for (; i < count; ++i) row[i] = MixPixel(row[i], over[i]);
}

}  // namespace

bool MixPicture::Suits(const SDL_Surface* screen) {
  return SDL_BYTEORDER == SDL_LIL_ENDIAN && screen && screen->format->BytesPerPixel == 4 &&
         (screen->format->Rmask | screen->format->Gmask | screen->format->Bmask) == COLOUR;
}

Uint32 MixPicture::FormatWithAlpha(const SDL_Surface* screen) {
  return SDL_MasksToPixelFormatEnum(32, screen->format->Rmask, screen->format->Gmask, screen->format->Bmask, TOP);
}

MixPicture::MixPicture(int w, int h, std::vector<Uint32> pixels) : w_(w), h_(h) {
  opaque_ = std::all_of(pixels.begin(), pixels.end(), [](Uint32 p) { return (p & TOP) == 0; });
  spans_.resize(static_cast<size_t>(h_));
  size_t kept = 0;
  for (int y = 0; y < h_; ++y) {
    const Uint32* row = pixels.data() + static_cast<long>(y) * w_;
    int x0 = 0, x1 = w_;
    while (x0 < x1 && row[x0] == NOTHING_OVER) ++x0;
    while (x1 > x0 && row[x1 - 1] == NOTHING_OVER) --x1;
    // Moved down over what earlier rows left out.
    std::memmove(pixels.data() + kept, row + x0, static_cast<size_t>(x1 - x0) * 4);
    spans_[static_cast<size_t>(y)] = {x0, x1, kept};
    kept += static_cast<size_t>(x1 - x0);
  }
  // A new, smaller copy only where it saves an eighth or more: for a moment both are held.
  if (kept <= pixels.size() / 8 * 7) pixels_.assign(pixels.begin(), pixels.begin() + static_cast<long>(kept));
  else pixels_ = std::move(pixels);
}

MixPicture MixPicture::FromAlpha(int w, int h, std::vector<Uint32> pixels) {
  for (Uint32& pixel : pixels) pixel = Over(pixel, pixel >> 24);
  return MixPicture(w, h, std::move(pixels));
}

MixPicture MixPicture::FromBlackAndWhite(std::vector<Uint32> onBlack, const SDL_Surface* onWhite, const SDL_Rect& box) {
  for (int y = 0; y < box.h; ++y) {
    Uint32* black = onBlack.data() + static_cast<long>(y) * box.w;
    const Uint32* white = Row(onWhite, box.y + y) + box.x;
    for (int x = 0; x < box.w; ++x) {
      // What shows through is the same share of each channel; the smallest keeps every sum within a byte.
      Uint32 through = 255;
      for (int shift = 0; shift < 24; shift += 8) {
        const int b = static_cast<int>((black[x] >> shift) & 0xFF), w = static_cast<int>((white[x] >> shift) & 0xFF);
        through = std::min<Uint32>(through, static_cast<Uint32>(std::max(0, w - b)));
      }
      black[x] = through << 24 | (black[x] & COLOUR);
    }
  }
  return MixPicture(box.w, box.h, std::move(onBlack));
}

Uint32 MixPicture::At(int x, int y) const {
  const Span& span = spans_[static_cast<size_t>(y)];
  return x >= span.first && x < span.end ? pixels_[span.at + static_cast<size_t>(x - span.first)] : NOTHING_OVER;
}

void MixPicture::MixOnto(SDL_Surface* screen, SDL_Point at, const SDL_Rect& clip, Uint8 fade) const {
  const SDL_Rect box{at.x, at.y, w_, h_}, whole{0, 0, screen->w, screen->h};
  SDL_Rect part;
  if (!SDL_IntersectRect(&clip, &box, &part) || !SDL_IntersectRect(&part, &whole, &part)) return;
  if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return;
  std::vector<Uint32> faded;
  for (int y = part.y; y < part.y + part.h; ++y) {
    // Only between the row's first and last pixel that has something over it.
    const Span& span = spans_[static_cast<size_t>(y - at.y)];
    const int x0 = std::max(part.x, at.x + span.first), x1 = std::min(part.x + part.w, at.x + span.end);
    if (x0 >= x1) continue;
    Uint32* row = Row(screen, y) + x0;
    const Uint32* over = pixels_.data() + span.at + static_cast<size_t>(x0 - at.x - span.first);
    if (fade == 255 && opaque_) {
      std::memcpy(row, over, static_cast<size_t>(x1 - x0) * 4);
    } else if (fade == 255) {
      MixRow(row, over, x1 - x0);
    } else {
      faded.resize(static_cast<size_t>(x1 - x0));
      std::transform(over, over + (x1 - x0), faded.begin(), [&](Uint32 p) { return Faded(p, fade); });
      MixRow(row, faded.data(), x1 - x0);
    }
  }
  if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
}

void MixColour(SDL_Surface* screen, const SDL_Rect& rect, Uint32 colour, Uint8 alpha) {
  const SDL_Rect whole{0, 0, screen->w, screen->h};
  SDL_Rect part;
  if (!SDL_IntersectRect(&rect, &whole, &part)) return;
  const std::vector<Uint32> row(static_cast<size_t>(part.w), Over(colour, alpha));
  if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return;
  for (int y = part.y; y < part.y + part.h; ++y) MixRow(Row(screen, y) + part.x, row.data(), part.w);
  if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
}

std::vector<Uint32> ReadBox(const SDL_Surface* screen, const SDL_Rect& box) {
  std::vector<Uint32> pixels(static_cast<size_t>(box.w) * static_cast<size_t>(box.h));
  for (int y = 0; y < box.h; ++y)
    std::memcpy(pixels.data() + static_cast<long>(y) * box.w, Row(screen, box.y + y) + box.x, static_cast<size_t>(box.w) * 4);
  return pixels;
}

}  // namespace engine::sdl
