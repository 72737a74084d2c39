#include "engine/sdl/flat_layer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine::sdl {
namespace {

constexpr Uint32 TOP = 0xFF000000, NOTHING_OVER = 0xFF000000;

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

using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Words = std::uint16_t __attribute__((vector_size(32)));

void MixRow(Uint32* row, const Uint32* over, int count) {
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    if ((over[i] & over[i + 1] & over[i + 2] & over[i + 3]) == NOTHING_OVER &&
        (over[i] | over[i + 1] | over[i + 2] | over[i + 3]) == NOTHING_OVER)
      continue;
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

bool FlatLayer::Suits(const SDL_Surface* screen) {
  return SDL_BYTEORDER == SDL_LIL_ENDIAN && screen && screen->format->BytesPerPixel == 4 &&
         ((screen->format->Rmask | screen->format->Gmask | screen->format->Bmask) == 0xFFFFFF);
}

FlatLayer::FlatLayer(size_t start, std::vector<DrawItem> items, SDL_Rect box, const std::vector<Uint32>& onBlack,
                     const std::vector<Uint32>& onWhite)
    : start_(start), items_(std::move(items)), box_(box), pixels_(onBlack.size()) {
  for (size_t p = 0; p < pixels_.size(); ++p) {
    // What shows through is the same share of each channel; the smallest keeps every sum within a byte.
    Uint32 through = 255;
    for (int shift = 0; shift < 24; shift += 8) {
      const int black = static_cast<int>((onBlack[p] >> shift) & 0xFF), white = static_cast<int>((onWhite[p] >> shift) & 0xFF);
      through = std::min<Uint32>(through, static_cast<Uint32>(std::max(0, white - black)));
    }
    pixels_[p] = through << 24 | (onBlack[p] & 0xFFFFFF);
  }
}

bool FlatLayer::Holds(const std::vector<DrawItem>& frame) const {
  return end() <= frame.size() && std::equal(items_.begin(), items_.end(), frame.begin() + static_cast<long>(start_));
}

void FlatLayer::MixOnto(SDL_Surface* screen, const SDL_Rect& area) const {
  SDL_Rect part;
  if (!SDL_IntersectRect(&area, &box_, &part)) return;
  if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return;
  for (int y = part.y; y < part.y + part.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(screen->pixels) + static_cast<long>(y) * screen->pitch);
    MixRow(row + part.x, pixels_.data() + static_cast<long>(y - box_.y) * box_.w + (part.x - box_.x), part.w);
  }
  if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
}

std::vector<Uint32> ReadBox(const SDL_Surface* screen, const SDL_Rect& box) {
  std::vector<Uint32> pixels(static_cast<size_t>(box.w) * static_cast<size_t>(box.h));
  for (int y = 0; y < box.h; ++y)
    std::memcpy(pixels.data() + static_cast<long>(y) * box.w,
                static_cast<const Uint8*>(screen->pixels) + static_cast<long>(box.y + y) * screen->pitch + box.x * 4,
                static_cast<size_t>(box.w) * 4);
  return pixels;
}

}  // namespace engine::sdl
