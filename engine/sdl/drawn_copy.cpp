#include "engine/sdl/drawn_copy.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {
namespace {

// What one more SDL blit costs, in the pixels it could mix for the same: patches are merged while
// mixing a few pixels more is cheaper than blitting apart.
constexpr int BLIT_COST_IN_PIXELS = 2;

// The parts drawn onto a new target of `format` cleared to `clear`, as the target's pixels; empty if SDL fails.
std::vector<Uint32> DrawnOn(SDL_Renderer* renderer, Uint32 format, int w, int h, Uint8 clear, Uint8 clearAlpha,
                            SDL_Texture* texture, const std::vector<DrawnCopy::Part>& parts) {
  SDL_Texture* target = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) return {};
  std::vector<Uint32> pixels;
  SDL_Texture* was = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, target) == 0) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, clear, clear, clear, clearAlpha);
    SDL_RenderClear(renderer);
    for (const DrawnCopy::Part& part : parts) SDL_RenderCopy(renderer, texture, &part.from, &part.to);
    pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    if (SDL_RenderReadPixels(renderer, nullptr, format, pixels.data(), w * 4) != 0) pixels.clear();
    SDL_SetRenderTarget(renderer, was);
  }
  SDL_DestroyTexture(target);
  return pixels;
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
  {
    // Over black and over white: a pixel that comes out the same over both covers what lies under it, one
    // that leaves both as they were is clear, and the rest SDL mixes.
    const std::vector<Uint32> onBlack = DrawnOn(renderer, screenFormat, w, h, 0, 255, texture, parts);
    const std::vector<Uint32> onWhite = DrawnOn(renderer, screenFormat, w, h, 255, 255, texture, parts);
    if (onBlack.empty() || onWhite.empty()) return nullptr;
    const Uint32 colour = rMask | gMask | bMask;
    std::vector<Run>& runs = copy->runs_;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const size_t i = static_cast<size_t>(y) * w + x;
        const Uint32 black = onBlack[i] & colour, white = onWhite[i] & colour;
        if (black != white) {
          mixed[i] = !(black == 0 && white == colour);
        } else if (!runs.empty() && runs.back().y == y && runs.back().x + runs.back().n == x &&
                   runs.back().colour == onBlack[i]) {
          ++runs.back().n;
        } else {
          runs.push_back({x, y, 1, onBlack[i]});
        }
      }
    runs.shrink_to_fit();
  }
  // The scaled picture itself, untinted and unblended, as SDL scales it before it mixes it.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const std::vector<Uint32> scaled = DrawnOn(renderer, textureFormat, w, h, 0, 0, texture, parts);
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  if (scaled.empty()) return nullptr;
  for (const SDL_Rect& p : Patches(mixed, w, h)) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, 32, textureFormat);
    if (!pixels) return nullptr;
    copy->patches_.push_back({pixels, {p.x, p.y}});
    for (int y = 0; y < p.h; ++y)
      SDL_memcpy(static_cast<Uint8*>(pixels->pixels) + static_cast<long>(y) * pixels->pitch,
                 scaled.data() + static_cast<size_t>(p.y + y) * w + p.x, static_cast<size_t>(p.w) * 4);
    SDL_SetSurfaceBlendMode(pixels, blend);
    SDL_SetSurfaceColorMod(pixels, r, g, b);
    SDL_SetSurfaceAlphaMod(pixels, a);
  }
  return copy;
}

DrawnCopy::~DrawnCopy() {
  for (const Patch& patch : patches_) SDL_FreeSurface(patch.pixels);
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
    SDL_Rect to{at.x + patch.to.x, at.y + patch.to.y, patch.pixels->w, patch.pixels->h};
    SDL_BlitSurface(patch.pixels, nullptr, screen, &to);
  }
  SDL_SetClipRect(screen, &clip);
  return true;
}

}  // namespace engine::sdl
