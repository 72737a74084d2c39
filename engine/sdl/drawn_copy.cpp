#include "engine/sdl/drawn_copy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace engine::sdl {
namespace {

// What one more patch row costs, in the pixels that could be compared and copied for the same: patches are
// merged while taking a few pixels more is cheaper than keeping them apart.
constexpr int PATCH_COST_IN_PIXELS = 6;
// Patches are at most this many rows high and pixels wide (what passes under an edge has SDL mix again only
// the few it crosses), kept in shelves of one picture at least this wide.
constexpr int PATCH_ROWS = 8, PATCH_COLUMNS = 32, SHELF_LEAST_WIDTH = 64;

// Draws the parts over each of `unders` (grey, alpha), one band the copy's size under another, on a new
// target of `format`, and has `read` read it while it is the render target; false if SDL fails.
template <class Read>
bool DrawnOn(SDL_Renderer* renderer, Uint32 format, int w, int h, std::initializer_list<SDL_Color> unders,
             SDL_Texture* texture, const std::vector<DrawnCopy::Part>& parts, Read read) {
  const int bands = static_cast<int>(unders.size());
  SDL_Texture* target = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h * bands);
  if (!target) return false;
  bool done = false;
  SDL_Texture* was = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, target) == 0) {
    int top = 0;
    for (const SDL_Color& under : unders) {
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, under.r, under.g, under.b, under.a);
      const SDL_Rect band{0, top, w, h};
      SDL_RenderFillRect(renderer, &band);
      for (const DrawnCopy::Part& part : parts) {
        const SDL_Rect to{part.to.x, part.to.y + top, part.to.w, part.to.h};
        SDL_RenderCopy(renderer, texture, &part.from, &to);
      }
      top += h;
    }
    done = read();
    SDL_SetRenderTarget(renderer, was);
  }
  SDL_DestroyTexture(target);
  return done;
}

// A row's runs of pixels SDL mixes, as [first, end) pairs, joined across short gaps.
std::vector<std::pair<int, int>> MixedRuns(const std::vector<bool>& mixed, int y, int w) {
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < w; ++x) {
    if (!mixed[static_cast<size_t>(y) * w + x]) continue;
    if (!runs.empty() && x - runs.back().second <= PATCH_COST_IN_PIXELS && x - runs.back().first < PATCH_COLUMNS)
      runs.back().second = x + 1;
    else runs.emplace_back(x, x + 1);
  }
  return runs;
}

using Two = Uint64;
using Four = Uint32 __attribute__((vector_size(16)));

// Sets `n` pixels of each of `rows` rows to `colour`, thirty-two at a time; the last few by a store that overlaps
// the one before.
void FillRows(Uint8* first, long pitch, int rows, int n, Uint32 colour) {
  if (n < 4) {
    const Two two = colour * 0x100000001ull;
    for (Uint8* row = first; rows-- > 0; row += pitch) {
      if (n == 1) {
        std::memcpy(row, &colour, sizeof colour);
        continue;
      }
      std::memcpy(row, &two, sizeof two);
      std::memcpy(row + (n - 2) * 4, &two, sizeof two);
    }
    return;
  }
  const Four four = Four{} + colour;
  const int thirtyTwos = n / 32, fours = n % 32 / 4;
  for (Uint8* row = first; rows-- > 0; row += pitch) {
    Uint8* at = row;
    for (int i = 0; i < thirtyTwos; ++i, at += 128) {
      std::memcpy(at, &four, sizeof four);
      std::memcpy(at + 16, &four, sizeof four);
      std::memcpy(at + 32, &four, sizeof four);
      std::memcpy(at + 48, &four, sizeof four);
      std::memcpy(at + 64, &four, sizeof four);
      std::memcpy(at + 80, &four, sizeof four);
      std::memcpy(at + 96, &four, sizeof four);
      std::memcpy(at + 112, &four, sizeof four);
    }
    for (int i = 0; i < fours; ++i, at += 16) std::memcpy(at, &four, sizeof four);
    std::memcpy(row + (n - 4) * 4, &four, sizeof four);
  }
}

// Whether `n` pixels (one or more) at `a` and `b` are the same, four at a time; the last few overlapping.
bool SamePixels(const Uint32* a, const Uint32* b, int n) {
  auto differ = [&](int i, int count) {
    Two x[2], y[2];
    std::memcpy(x, a + i, count * 4), std::memcpy(y, b + i, count * 4);
    return count == 2 ? x[0] != y[0] : ((x[0] ^ y[0]) | (x[1] ^ y[1])) != 0;
  };
  if (n < 2) return *a == *b;
  if (n < 4) return !differ(0, 2) && !differ(n - 2, 2);
  for (int i = 0; i + 4 <= n; i += 4)
    if (differ(i, 4)) return false;
  return n % 4 == 0 || !differ(n - 4, 4);
}

// Copies `n` pixels (one or more), four at a time; the last few overlapping.
void CopyPixels(Uint32* to, const Uint32* from, int n) {
  if (n < 2) {
    *to = *from;
  } else if (n < 4) {
    Two first, last;
    std::memcpy(&first, from, sizeof first), std::memcpy(&last, from + n - 2, sizeof last);
    std::memcpy(to, &first, sizeof first), std::memcpy(to + n - 2, &last, sizeof last);
  } else {
    for (int i = 0; i + 4 <= n; i += 4) std::memcpy(to + i, from + i, sizeof(Four));
    std::memcpy(to + n - 4, from + n - 4, sizeof(Four));
  }
}

long Area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

// Rectangles, apart from one another, that hold every mixed pixel: each row's runs, grown down over the
// runs below them while that costs less than keeping them apart, up to PATCH_ROWS by PATCH_COLUMNS.
std::vector<SDL_Rect> Patches(const std::vector<bool>& mixed, int w, int h) {
  std::vector<SDL_Rect> rects;
  std::vector<size_t> open;  // the rectangles that reach the row above
  for (int y = 0; y < h; ++y) {
    std::vector<size_t> reaching;
    for (const auto& [x0, x1] : MixedRuns(mixed, y, w)) {
      const SDL_Rect run{x0, y, x1 - x0, 1};
      bool grown = false;
      for (size_t& at : open) {
        if (at == SIZE_MAX || rects[at].h >= PATCH_ROWS) continue;
        SDL_Rect joined;
        SDL_UnionRect(&rects[at], &run, &joined);
        if (Area(joined) > Area(rects[at]) + Area(run) + PATCH_COST_IN_PIXELS || joined.w > PATCH_COLUMNS) continue;
        const bool apart = std::none_of(rects.begin(), rects.end(), [&](const SDL_Rect& other) {
          return &other != &rects[at] && SDL_HasIntersection(&other, &joined);
        });
        if (!apart) continue;
        rects[at] = joined;
        reaching.push_back(at);
        at = SIZE_MAX;  // a rectangle grows by one run a row
        grown = true;
        break;
      }
      if (grown) continue;
      rects.push_back(run);
      reaching.push_back(rects.size() - 1);
    }
    open = std::move(reaching);
  }
  return rects;
}

// The patches side by side in shelves of one picture, tallest first: gives each one's place in it, and its size.
SDL_Point Shelve(const std::vector<SDL_Rect>& patches, std::vector<SDL_Point>& places) {
  std::vector<size_t> order(patches.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return patches[a].h > patches[b].h; });
  int shelvesW = SHELF_LEAST_WIDTH, shelvesH = 0;
  for (const SDL_Rect& patch : patches) shelvesW = std::max(shelvesW, patch.w);
  for (int x = shelvesW, shelfH = 0; size_t i : order) {
    if (x + patches[i].w > shelvesW) shelvesH += shelfH, shelfH = patches[i].h, x = 0;
    places[i] = {x, shelvesH};
    x += patches[i].w;
    if (i == order.back()) shelvesH += shelfH;
  }
  return {shelvesW, shelvesH};
}

}  // namespace

std::unique_ptr<DrawnCopy> DrawnCopy::Make(SDL_Renderer* renderer, Uint32 screenFormat, SDL_Texture* texture,
                                           const std::vector<Part>& parts, int w, int h) {
  Uint32 textureFormat = 0;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  int bits = 0;
  Uint32 rMask = 0, gMask = 0, bMask = 0, aMask = 0;
  if (w <= 0 || h <= 0 || SDL_QueryTexture(texture, &textureFormat, nullptr, nullptr, nullptr) != 0 ||
      !SDL_PixelFormatEnumToMasks(screenFormat, &bits, &rMask, &gMask, &bMask, &aMask) || bits != 32)
    return nullptr;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  SDL_GetTextureBlendMode(texture, &blend);
  std::unique_ptr<DrawnCopy> copy(new DrawnCopy(w, h, screenFormat));
  std::vector<bool> mixed(static_cast<size_t>(w) * static_cast<size_t>(h));
  const Uint32 colour = rMask | gMask | bMask;
  if (!DrawnOn(renderer, screenFormat, w, h, {{0, 0, 0, 255}, {255, 255, 255, 255}}, texture, parts,
               [&] { return copy->SortPixels(renderer, colour, mixed); }))
    return nullptr;
  copy->StackRuns();
  // Where it mixes, the scaled picture itself, untinted and unblended, as SDL scales it before it mixes it.
  const std::vector<SDL_Rect> patches = Patches(mixed, w, h);
  if (patches.empty()) return copy;
  std::vector<SDL_Point> places(patches.size());
  const SDL_Point shelves = Shelve(patches, places);
  SDL_Surface* shelved = SDL_CreateRGBSurfaceWithFormat(0, shelves.x, shelves.y, 32, textureFormat);
  if (!shelved) return nullptr;
  copy->shelves_ = shelved;
  SDL_SetSurfaceBlendMode(shelved, blend);
  SDL_SetSurfaceColorMod(shelved, r, g, b);
  SDL_SetSurfaceAlphaMod(shelved, a);
  copy->patches_.resize(patches.size());
  for (size_t i = 0; i < patches.size(); ++i) {
    const SDL_Rect& patch = patches[i];
    copy->patches_[i] = {{places[i].x, places[i].y, patch.w, patch.h}, {patch.x, patch.y}, copy->mixedSize_};
    copy->mixedSize_ += 2 * static_cast<size_t>(patch.w) * static_cast<size_t>(patch.h);
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const bool read = DrawnOn(renderer, textureFormat, w, h, {{0, 0, 0, 0}}, texture, parts,
                            [&] { return copy->ReadPatches(renderer, textureFormat, patches); });
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  if (!read) return nullptr;
  return copy;
}

bool DrawnCopy::SortPixels(SDL_Renderer* renderer, Uint32 colour, std::vector<bool>& mixed) {
  // Over black and over white: a pixel that comes out the same over both covers what lies under it, one
  // that leaves both as they were is clear, and the rest SDL mixes.
  std::vector<Uint32> onBlack(static_cast<size_t>(w_)), onWhite(static_cast<size_t>(w_));
  for (int y = 0; y < h_; ++y) {
    const SDL_Rect black{0, y, w_, 1}, white{0, h_ + y, w_, 1};
    if (SDL_RenderReadPixels(renderer, &black, format_, onBlack.data(), w_ * 4) != 0 ||
        SDL_RenderReadPixels(renderer, &white, format_, onWhite.data(), w_ * 4) != 0)
      return false;
    for (int x = 0; x < w_; ++x) {
      const Uint32 over = onBlack[static_cast<size_t>(x)];
      if ((over & colour) != (onWhite[static_cast<size_t>(x)] & colour)) {
        mixed[static_cast<size_t>(y) * w_ + x] = !((over & colour) == 0 && (onWhite[static_cast<size_t>(x)] & colour) == colour);
      } else if (!runs_.empty() && runs_.back().y == y && runs_.back().x + runs_.back().n == x && runs_.back().colour == over) {
        ++runs_.back().n;
      } else {
        runs_.push_back({x, y, 1, over});
      }
    }
  }
  return true;
}

bool DrawnCopy::ReadPatches(SDL_Renderer* renderer, Uint32 textureFormat, const std::vector<SDL_Rect>& patches) {
  for (size_t i = 0; i < patches.size(); ++i) {
    Uint8* at = static_cast<Uint8*>(shelves_->pixels) + static_cast<long>(patches_[i].from.y) * shelves_->pitch + patches_[i].from.x * 4;
    if (SDL_RenderReadPixels(renderer, &patches[i], textureFormat, at, shelves_->pitch) != 0) return false;
  }
  return true;
}

DrawnCopy::~DrawnCopy() {
  SDL_FreeSurface(shelves_);
}

bool DrawnCopy::DrawOnto(SDL_Surface* screen, SDL_Point at) {
  if (screen->format->format != format_ || at.x < 0 || at.y < 0 || at.x + w_ > screen->w || at.y + h_ > screen->h)
    return false;
  // One SDL must lock (an RLE surface) cannot have its pixels read and blitted onto by turns; a screen never is.
  if (SDL_MUSTLOCK(screen)) return false;
  for (const Run& run : runs_)
    FillRows(static_cast<Uint8*>(screen->pixels) + static_cast<long>(at.y + run.y) * screen->pitch + (at.x + run.x) * 4,
             screen->pitch, run.rows, run.n, run.colour);
  if (!patches_.empty()) {
    mixed_.resize(mixedSize_);
    // The renderer leaves its last clip on the screen; the copy lies within the screen, so none is wanted.
    SDL_Rect clip;
    SDL_GetClipRect(screen, &clip);
    SDL_SetClipRect(screen, nullptr);
    MixPatches(screen, at);
    SDL_SetClipRect(screen, &clip);
  }
  return true;
}

void DrawnCopy::MixPatches(SDL_Surface* screen, SDL_Point at) {
  // What SDL makes of a patch depends only on its pixels, tint and blending, all fixed, and the pixels under it.
  for (Patch& patch : patches_) {
    const int w = patch.from.w, h = patch.from.h;
    Uint32* const under = mixed_.data() + patch.mixedAt;
    Uint32* const after = under + static_cast<size_t>(w) * static_cast<size_t>(h);
    Uint8* const first = static_cast<Uint8*>(screen->pixels) + static_cast<long>(at.y + patch.to.y) * screen->pitch + (at.x + patch.to.x) * 4;
    auto row = [&](int y) { return reinterpret_cast<Uint32*>(first + static_cast<long>(y) * screen->pitch); };
    int y = 0;
    if (patch.mixed) {
      for (; y < h && SamePixels(row(y), under + y * w, w); ++y) CopyPixels(row(y), after + y * w, w);
      if (y == h) continue;
      while (y-- > 0) CopyPixels(row(y), under + y * w, w);  // as it was, to be mixed anew
    }
    for (y = 0; y < h; ++y) CopyPixels(under + y * w, row(y), w);
    SDL_Rect to{at.x + patch.to.x, at.y + patch.to.y, w, h};
    patch.mixed = SDL_BlitSurface(shelves_, &patch.from, screen, &to) == 0;
    for (y = 0; y < h; ++y) CopyPixels(after + y * w, row(y), w);
  }
}

void DrawnCopy::StackRuns() {
  // Runs are listed row by row, left to right; `above` and `here` hold those that end in the row above and this one.
  std::vector<Run> stacked;
  std::vector<size_t> above, here;
  size_t next = 0;
  for (const Run& run : runs_) {
    if (here.empty() || stacked[here.back()].y + stacked[here.back()].rows - 1 != run.y) {
      const bool below = !here.empty() && stacked[here.back()].y + stacked[here.back()].rows == run.y;
      above = below ? std::move(here) : std::vector<size_t>{};
      here.clear();
      next = 0;
    }
    while (next < above.size() && stacked[above[next]].x < run.x) ++next;
    if (next < above.size()) {
      Run& up = stacked[above[next]];
      if (up.x == run.x && up.n == run.n && up.colour == run.colour) {
        ++up.rows;
        here.push_back(above[next]);
        continue;
      }
    }
    stacked.push_back(run);
    here.push_back(stacked.size() - 1);
  }
  stacked.shrink_to_fit();
  runs_ = std::move(stacked);
}

}  // namespace engine::sdl
