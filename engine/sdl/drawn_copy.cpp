#include "engine/sdl/drawn_copy.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace engine::sdl {
namespace {

// What one more SDL blit costs, in the pixels it could mix for the same: patches are merged while
// mixing a few pixels more is cheaper than blitting apart.
constexpr int BLIT_COST_IN_PIXELS = 2;
// Patches up to this many rows high share a picture, in shelves at least this wide.
constexpr int SHELF_ROWS = 8, SHELF_LEAST_WIDTH = 64;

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
    if (!runs.empty() && x - runs.back().second <= BLIT_COST_IN_PIXELS) runs.back().second = x + 1;
    else runs.emplace_back(x, x + 1);
  }
  return runs;
}

// Sets `n` pixels of a row to `colour`, eight at a time.
void FillRow(Uint32* row, int n, Uint32 colour) {
  using Eight = Uint32 __attribute__((vector_size(32)));
  const Eight eight = Eight{} + colour;
  int i = 0;
  for (; i + 8 <= n; i += 8) std::memcpy(row + i, &eight, sizeof eight);
  for (; i < n; ++i) row[i] = colour;
}

long Area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

// Rectangles, apart from one another, that hold every mixed pixel: each row's runs, grown down over the
// runs below them while that costs less than blitting them apart.
std::vector<SDL_Rect> Patches(const std::vector<bool>& mixed, int w, int h) {
  std::vector<SDL_Rect> rects;
  std::vector<size_t> open;  // the rectangles that reach the row above
  for (int y = 0; y < h; ++y) {
    std::vector<size_t> reaching;
    for (const auto& [x0, x1] : MixedRuns(mixed, y, w)) {
      const SDL_Rect run{x0, y, x1 - x0, 1};
      bool grown = false;
      for (size_t& at : open) {
        if (at == SIZE_MAX) continue;
        SDL_Rect joined;
        SDL_UnionRect(&rects[at], &run, &joined);
        if (Area(joined) > Area(rects[at]) + Area(run) + BLIT_COST_IN_PIXELS) continue;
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

// Patches a few rows high are kept side by side in shelves of one picture (an arc's or a letter's edge),
// tallest first; taller ones (a side's edge) each in a picture of its own. Gives each low patch's place in
// the shelves' picture, and that picture's size (no rows when there is none).
SDL_Point Shelve(const std::vector<SDL_Rect>& patches, std::vector<SDL_Point>& places) {
  std::vector<size_t> low;
  for (size_t i = 0; i < patches.size(); ++i)
    if (patches[i].h <= SHELF_ROWS) low.push_back(i);
  std::sort(low.begin(), low.end(), [&](size_t a, size_t b) { return patches[a].h > patches[b].h; });
  int shelvesW = SHELF_LEAST_WIDTH, shelvesH = 0;
  for (size_t i : low) shelvesW = std::max(shelvesW, patches[i].w);
  for (int x = shelvesW, shelfH = 0; size_t i : low) {
    if (x + patches[i].w > shelvesW) shelvesH += shelfH, shelfH = patches[i].h, x = 0;
    places[i] = {x, shelvesH};
    x += patches[i].w;
    if (i == low.back()) shelvesH += shelfH;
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
  copy->runs_.shrink_to_fit();
  // Where it mixes, the scaled picture itself, untinted and unblended, as SDL scales it before it mixes it.
  const std::vector<SDL_Rect> patches = Patches(mixed, w, h);
  if (patches.empty()) return copy;
  std::vector<SDL_Point> places(patches.size());
  const SDL_Point shelves = Shelve(patches, places);
  std::vector<Patch>& kept = copy->patches_;
  kept.resize(patches.size());
  std::vector<SDL_Surface*>& pictures = copy->pictures_;
  auto add = [&](int pictureW, int pictureH) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, pictureW, pictureH, 32, textureFormat);
    if (!picture) return false;
    SDL_SetSurfaceBlendMode(picture, blend);
    SDL_SetSurfaceColorMod(picture, r, g, b);
    SDL_SetSurfaceAlphaMod(picture, a);
    pictures.push_back(picture);
    return true;
  };
  if (shelves.y > 0 && !add(shelves.x, shelves.y)) return nullptr;
  for (size_t i = 0; i < patches.size(); ++i) {
    const SDL_Rect& patch = patches[i];
    if (patch.h <= SHELF_ROWS) {
      kept[i] = {0, {places[i].x, places[i].y, patch.w, patch.h}, {patch.x, patch.y}};
      continue;
    }
    if (!add(patch.w, patch.h)) return nullptr;
    kept[i] = {pictures.size() - 1, {0, 0, patch.w, patch.h}, {patch.x, patch.y}};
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
    const SDL_Surface* picture = pictures_[patches_[i].picture];
    Uint8* at = static_cast<Uint8*>(picture->pixels) + static_cast<long>(patches_[i].from.y) * picture->pitch + patches_[i].from.x * 4;
    if (SDL_RenderReadPixels(renderer, &patches[i], textureFormat, at, picture->pitch) != 0) return false;
  }
  return true;
}

DrawnCopy::~DrawnCopy() {
  for (SDL_Surface* picture : pictures_) SDL_FreeSurface(picture);
}

bool DrawnCopy::DrawOnto(SDL_Surface* screen, SDL_Point at) const {
  if (screen->format->format != format_ || at.x < 0 || at.y < 0 || at.x + w_ > screen->w || at.y + h_ > screen->h)
    return false;
  if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return false;
  for (const Run& run : runs_) {
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(screen->pixels) + static_cast<long>(at.y + run.y) * screen->pitch);
    FillRow(row + at.x + run.x, run.n, run.colour);
  }
  if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
  if (patches_.empty()) return true;
  // The renderer leaves its last clip on the screen; the copy lies within the screen, so none is wanted.
  SDL_Rect clip;
  SDL_GetClipRect(screen, &clip);
  SDL_SetClipRect(screen, nullptr);
  for (const Patch& patch : patches_) {
    SDL_Rect to{at.x + patch.to.x, at.y + patch.to.y, patch.from.w, patch.from.h};
    SDL_BlitSurface(pictures_[patch.picture], &patch.from, screen, &to);
  }
  SDL_SetClipRect(screen, &clip);
  return true;
}

}  // namespace engine::sdl
