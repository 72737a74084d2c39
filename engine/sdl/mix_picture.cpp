#include "engine/sdl/mix_picture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine::sdl {
namespace {

constexpr Uint32 TOP = 0xFF000000, COLOUR = 0x00FFFFFF;

// Each colour byte times `by` / 255, rounded.
Uint32 Scaled(Uint32 colour, Uint32 by) {
  // Adding 127 before the division rounds to the nearest: 255 at 64 gives 64, and 200 at 128 gives
  // 100.
  Uint32 out = 0;
  for (int shift = 0; shift < 24; shift += 8) out |= (((colour >> shift) & 0xFF) * by + 127) / 255 << shift;
  return out;
}

// A colour `alpha` of 255 strong as a pixel to mix.
Uint32 Over(Uint32 colour, Uint32 alpha) { return (255 - alpha) << 24 | Scaled(colour, alpha); }

// The pixel at `fade` of its strength: less colour added, more of the under showing.
Uint32 Faded(Uint32 over, Uint32 fade) {
  // The strength is faded, not the share showing through. White at alpha 64 is 0xBF404040; at fade
  // 128 its strength of 64 becomes 32, giving 0xDF202020. Fade 0 gives NOTHING_OVER.
  const Uint32 shown = 255 - (over >> 24);
  return (255 - (shown * fade + 127) / 255) << 24 | Scaled(over, fade);
}

// Row `y` of a 32-bit surface.
Uint32* Row(SDL_Surface* surface, int y) {
  // The pitch counts bytes and may include padding after the row, so the step is taken on a byte
  // pointer.
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + static_cast<long>(y) * surface->pitch);
}
const Uint32* Row(const SDL_Surface* surface, int y) { return Row(const_cast<SDL_Surface*>(surface), y); }

using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Words = std::uint16_t __attribute__((vector_size(32)));

// Four pixels mixed at once: under * through / 255 + colour for each colour byte, the under's top byte kept.
inline __attribute__((always_inline)) Bytes Mixed(Bytes under, Bytes on) {
  const Words u = __builtin_convertvector(under, Words), o = __builtin_convertvector(on, Words);
  const Words through = __builtin_shufflevector(o, o, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
  Words m = u * through + 128;
  m = (m + (m >> 8)) >> 8;
  const Bytes top = {0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF};
  return (__builtin_convertvector(m + o, Bytes) & ~top) | (under & top);
}

// Mixes `count` pixels of a row with the pixels `over`, or, for a run, with `over`'s first throughout.
template <bool RUN>
inline __attribute__((always_inline)) void MixRowIn(Uint32* row, const Uint32* over, int count) {
  Bytes on;
  if (RUN) {
    const Uint32 four[4] = {*over, *over, *over, *over};
    std::memcpy(&on, four, sizeof on);
  }
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    Bytes under;
    std::memcpy(&under, row + i, sizeof under);
    if (!RUN) std::memcpy(&on, over + i, sizeof on);
    const Bytes mixed = Mixed(under, on);
    std::memcpy(row + i, &mixed, sizeof mixed);
  }
  if (i == count) return;
  // The last one to three pixels through a copy four wide, so every pixel mixes the same way.
  Uint32 under[4] = {}, last[4] = {};
  for (int k = 0; i + k < count; ++k) under[k] = row[i + k], last[k] = over[RUN ? 0 : i + k];
  Bytes u, o;
  std::memcpy(&u, under, sizeof u);
  std::memcpy(&o, last, sizeof o);
  if (!RUN) on = o;
  const Bytes mixed = Mixed(u, on);
  std::memcpy(under, &mixed, sizeof mixed);
  for (int k = 0; i + k < count; ++k) row[i + k] = under[k];
}

// Built again for processors with wider registers, where four pixels take one step instead of two; the
// mix is the same to the bit.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WIDER_WHERE_IT_CAN __attribute__((target_clones("avx2", "default")))
#else
#define WIDER_WHERE_IT_CAN
#endif
WIDER_WHERE_IT_CAN void MixStretch(Uint32* row, const Uint32* over, int count) { MixRowIn<false>(row, over, count); }
WIDER_WHERE_IT_CAN void MixRun(Uint32* row, const Uint32* over, int count) { MixRowIn<true>(row, over, count); }
template <bool RUN>
void MixRow(Uint32* row, const Uint32* over, int count) {
  if constexpr (RUN) MixRun(row, over, count);
  else MixStretch(row, over, count);
}

// Puts `count` pixels of a picture onto a row of the screen: copied where the picture is opaque, else mixed.
template <bool RUN>
void Put(Uint32* row, const Uint32* over, int count, Uint8 fade, bool opaque, std::vector<Uint32>& faded) {
  if (fade == 255 && opaque) {
    if (RUN) std::fill_n(row, count, *over);
    else std::memcpy(row, over, static_cast<size_t>(count) * 4);
  } else if (fade == 255) {
    MixRow<RUN>(row, over, count);
  } else if (RUN) {
    const Uint32 one = Faded(*over, fade);
    MixRow<true>(row, &one, count);
  } else {
    faded.resize(static_cast<size_t>(count));
    std::transform(over, over + count, faded.begin(), [&](Uint32 p) { return Faded(p, fade); });
    MixRow<false>(row, faded.data(), count);
  }
}

// Fewer equal pixels than this in a row are kept one by one: a piece costs more than they save.
constexpr int LEAST_RUN = 64;

}  // namespace

bool MixPicture::Suits(const SDL_Surface* screen) {
  // The byte order matters because MixRow takes byte 3 of each pixel in memory as its top byte.
  return SDL_BYTEORDER == SDL_LIL_ENDIAN && screen && screen->format->BytesPerPixel == 4 &&
         (screen->format->Rmask | screen->format->Gmask | screen->format->Bmask) == COLOUR;
}

Uint32 MixPicture::FormatWithAlpha(const SDL_Surface* screen) {
  return SDL_MasksToPixelFormatEnum(32, screen->format->Rmask, screen->format->Gmask, screen->format->Bmask, TOP);
}

MixPicture::MixPicture(int w, int h) : w_(w), h_(h) {
  rowStarts_.reserve(static_cast<size_t>(h) + 1);
  rowStarts_.push_back(0);
}

void MixPicture::AddRow(const Uint32* row) {
  opaque_ = opaque_ && std::all_of(row, row + w_, [](Uint32 p) { return (p & TOP) == 0; });
  int x = 0, end = w_;
  while (x < end && row[x] == NOTHING_OVER) ++x;
  while (end > x && row[end - 1] == NOTHING_OVER) --end;
  while (x < end) {
    int same = x + 1;
    while (same < end && row[same] == row[x]) ++same;
    const Uint32 at = static_cast<Uint32>(pixels_.size());
    if (same - x >= LEAST_RUN) {
      if (row[x] != NOTHING_OVER) {
        pieces_.push_back({x, same, at, true});
        pixels_.push_back(row[x]);
      }
    } else {
      Piece* last = pieces_.size() > rowStarts_.back() ? &pieces_.back() : nullptr;
      if (last && !last->run && last->end == x) last->end = same;
      else pieces_.push_back({x, same, at, false});
      pixels_.insert(pixels_.end(), row + x, row + same);
    }
    x = same;
  }
  rowStarts_.push_back(static_cast<Uint32>(pieces_.size()));
}

void MixPicture::Finish() {
  // A smaller copy only where it saves an eighth or more: for a moment both are held.
  auto fit = [](auto& kept) {
    if (kept.capacity() - kept.size() >= kept.capacity() / 8) kept.shrink_to_fit();
  };
  fit(pixels_);
  fit(pieces_);
}

void MixPicture::RowInto(int y, Uint32* out) const {
  std::fill_n(out, w_, NOTHING_OVER);
  for (Uint32 i = rowStarts_[static_cast<size_t>(y)]; i < rowStarts_[static_cast<size_t>(y) + 1]; ++i) {
    const Piece& p = pieces_[i];
    const Uint32* from = pixels_.data() + p.at;
    if (p.run) std::fill(out + p.x, out + p.end, *from);
    else std::copy(from, from + (p.end - p.x), out + p.x);
  }
}

MixPicture MixPicture::FromAlpha(int w, int h, std::vector<Uint32> pixels) {
  MixPicture picture(w, h);
  for (int y = 0; y < h; ++y) {
    Uint32* row = pixels.data() + static_cast<long>(y) * w;
    for (int x = 0; x < w; ++x) row[x] = Over(row[x], row[x] >> 24);
    picture.AddRow(row);
  }
  picture.Finish();
  return picture;
}

MixPicture MixPicture::Read(const SDL_Surface* screen, const SDL_Rect& box) {
  MixPicture picture(box.w, box.h);
  std::vector<Uint32> row(static_cast<size_t>(box.w));
  for (int y = 0; y < box.h; ++y) {
    const Uint32* from = Row(screen, box.y + y) + box.x;
    std::transform(from, from + box.w, row.begin(), [](Uint32 p) { return p & COLOUR; });
    picture.AddRow(row.data());
  }
  picture.Finish();
  return picture;
}

MixPicture MixPicture::FromBlackAndWhite(const MixPicture& onBlack, const SDL_Surface* onWhite, const SDL_Rect& box) {
  MixPicture picture(box.w, box.h);
  // Its pieces lie mostly where the picture over black has them: room for as many, so that it does not grow
  // by doubling and then shrink by copying while the picture over black is held too.
  picture.pixels_.reserve(onBlack.pixels_.size());
  picture.pieces_.reserve(onBlack.pieces_.size());
  std::vector<Uint32> black(static_cast<size_t>(box.w));
  for (int y = 0; y < box.h; ++y) {
    onBlack.RowInto(y, black.data());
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
    picture.AddRow(black.data());
  }
  picture.Finish();
  return picture;
}

std::optional<Uint32> MixPicture::OneOver(const SDL_Rect& rect) const {
  std::optional<Uint32> one;
  auto same = [&](Uint32 pixel) {
    if (!one) one = pixel;
    return *one == pixel;
  };
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    const size_t row = static_cast<size_t>(y);
    const Piece* const last = pieces_.data() + rowStarts_[row + 1];
    const Piece* p = std::partition_point(pieces_.data() + rowStarts_[row], last, [&](const Piece& q) { return q.end <= rect.x; });
    int x = rect.x;  // the first pixel not yet looked at
    for (; x < rect.x + rect.w; ++p) {
      // Nothing over up to the next piece, or to the rectangle's end.
      const int next = p != last ? std::min(p->x, rect.x + rect.w) : rect.x + rect.w;
      if (x < next && !same(NOTHING_OVER)) return std::nullopt;
      if (p == last || next == rect.x + rect.w) break;
      x = std::max(x, p->x);
      const int end = std::min(p->end, rect.x + rect.w);
      const Uint32* over = pixels_.data() + p->at;
      if (p->run ? !same(*over) : !std::all_of(over + (x - p->x), over + (end - p->x), same)) return std::nullopt;
      x = end;
    }
  }
  return one;
}

void MixPicture::MixOnto(SDL_Surface* screen, SDL_Point at, const SDL_Rect& clip, Uint8 fade) const {
  const SDL_Rect box{at.x, at.y, w_, h_}, whole{0, 0, screen->w, screen->h};
  SDL_Rect part;
  if (!SDL_IntersectRect(&clip, &box, &part) || !SDL_IntersectRect(&part, &whole, &part)) return;
  if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return;
  // The part's columns in the picture's own.
  const int from = part.x - at.x, to = from + part.w;
  std::vector<Uint32> faded;
  for (int y = part.y; y < part.y + part.h; ++y) {
    const size_t row = static_cast<size_t>(y - at.y);
    const Piece* const last = pieces_.data() + rowStarts_[row + 1];
    // From the first piece that ends past the part's left edge.
    const Piece* p = std::partition_point(pieces_.data() + rowStarts_[row], last, [&](const Piece& q) { return q.end <= from; });
    for (; p != last && p->x < to; ++p) {
      const int x0 = std::max(from, p->x), count = std::min(to, p->end) - x0;
      Uint32* onto = Row(screen, y) + at.x + x0;
      const Uint32* over = pixels_.data() + p->at;
      if (p->run) Put<true>(onto, over, count, fade, opaque_, faded);
      else Put<false>(onto, over + (x0 - p->x), count, fade, opaque_, faded);
    }
  }
  if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
}

void MixColour(SDL_Surface* screen, const SDL_Rect& rect, Uint32 colour, Uint8 alpha) {
  const SDL_Rect whole{0, 0, screen->w, screen->h};
  SDL_Rect part;
  if (!SDL_IntersectRect(&rect, &whole, &part)) return;
  const Uint32 over = Over(colour, alpha);
  if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return;
  for (int y = part.y; y < part.y + part.h; ++y) MixRow<true>(Row(screen, y) + part.x, &over, part.w);
  if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
}

}  // namespace engine::sdl
