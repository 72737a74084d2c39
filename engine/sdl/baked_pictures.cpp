#include "engine/sdl/baked_pictures.h"

#include <cmath>
#include <cstdlib>

#include "engine/sdl/text_cache.h"

namespace engine::sdl {
namespace {

// A baked picture no larger than this on a side; bigger ones are drawn straight.
constexpr int MAX_BAKED_SIDE = 4096;
// Frames a baked picture may go undrawn before it is dropped; fewer than the text cache keeps its
// textures, so no bake outlives the texture it was made from.
constexpr long KEEP_BAKED_FRAMES = 120;
static_assert(KEEP_BAKED_FRAMES + 30 < TextCache::KEEP_FRAMES);

int QuarterTurns(float angle) {
  const float turn = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
  const int quarters = static_cast<int>(std::lround(turn / 90));
  return std::abs(turn - quarters * 90.0f) < 0.01f ? quarters % 4 : -1;
}

}  // namespace

BakedPictures::~BakedPictures() {
  for (auto& [key, baked] : baked_)
    if (baked.texture) SDL_DestroyTexture(baked.texture);
}

void BakedPictures::StartListing() {
  ++listedFrames_;
  if (listedFrames_ % 30 != 0) return;
  std::erase_if(baked_, [&](auto& entry) {
    if (listedFrames_ - entry.second.lastUsed <= KEEP_BAKED_FRAMES) return false;
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

SDL_Texture* BakedPictures::Bake(const DrawItem& item, int& w, int& h) {
  if (!item.texture) return nullptr;
  const int quarters = QuarterTurns(item.angle);
  if (quarters < 0 || (item.border > 0 && quarters != 0)) return nullptr;
  const int drawnW = static_cast<int>(std::lround(item.w)), drawnH = static_cast<int>(std::lround(item.h));
  w = quarters % 2 ? drawnH : drawnW;
  h = quarters % 2 ? drawnW : drawnH;
  if (w <= 0 || h <= 0 || w > MAX_BAKED_SIDE || h > MAX_BAKED_SIDE) return nullptr;
  const Key key{item.texture, item.sx, item.sy, item.sw, item.sh, item.border, item.borderScale, w, h,
                quarters, item.flip, item.r, item.g, item.b, item.a};
  auto [it, inserted] = baked_.try_emplace(key);
  Baked& entry = it->second;
  // A look seen on two drawn frames running is likely to stay; one that changes every frame
  // (a growing box, a fading colour) is drawn straight.
  const bool steady = !inserted && entry.lastDrawn == drawnFrames_ - 1;
  entry.lastUsed = listedFrames_;
  if (entry.lastDrawn != drawnFrames_ && !entry.texture && !steady) {
    entry.lastDrawn = drawnFrames_;
    return nullptr;
  }
  entry.lastDrawn = drawnFrames_;
  if (entry.texture) return entry.texture;

  SDL_Texture* baked = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!baked) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, baked) != 0) {
    SDL_DestroyTexture(baked);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureBlendMode(item.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(item.texture, item.r, item.g, item.b);
  SDL_SetTextureAlphaMod(item.texture, item.a);
  if (item.border > 0) {
    const SDL_FRect all{0, 0, static_cast<float>(w), static_cast<float>(h)};
    CopySliced(renderer_, item.texture, item.border, item.borderScale, all);
  } else {
    const SDL_Rect part{item.sx, item.sy, item.sw, item.sh};
    const SDL_FRect to{(w - drawnW) / 2.0f, (h - drawnH) / 2.0f, static_cast<float>(drawnW),
                       static_cast<float>(drawnH)};
    SDL_RenderCopyExF(renderer_, item.texture, item.sw > 0 ? &part : nullptr, &to, quarters * 90.0, nullptr,
                      static_cast<SDL_RendererFlip>(item.flip));
  }
  SDL_SetTextureBlendMode(item.texture, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetTextureBlendMode(baked, SDL_BLENDMODE_BLEND);
  entry.texture = baked;
  return baked;
}

}  // namespace engine::sdl
