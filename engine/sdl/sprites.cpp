/*
 * Turns picture names into textures, reading each file at its first lookup and keeping the result
 * until destruction. A lookup tries the listing memory, then the map, and only a newly inserted
 * name reaches the disk. A failed load keeps its entry without a texture, so it is neither retried
 * nor logged again.
 */
#include "engine/sdl/sprites.h"


#include "engine/log.h"
#include "engine/sdl/asset_files.h"

namespace engine::sdl {
namespace {

// Read where the picture holds its pixels as whole 32-bit words, as a decoded PNG with alpha does;
// other layouts are converted first. A picture without an alpha channel is opaque at once.
bool Opaque(SDL_Surface* surface) {
  if (!surface->format->Amask) return true;
  SDL_Surface* words = surface->format->BytesPerPixel == 4 ? surface
                                                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  // A picture that cannot be converted counts as see-through, since its alpha was never checked.
  if (!words) return false;
  const Uint32 alpha = words->format->Amask;
  bool opaque = true;
  for (int y = 0; y < words->h && opaque; ++y) {
    const Uint8* row = static_cast<const Uint8*>(words->pixels) + y * words->pitch;
    for (int x = 0; x < words->w && opaque; ++x) {
      Uint32 pixel;
      SDL_memcpy(&pixel, row + x * 4, 4);
      // With an alpha mask of 0xFF000000, a pixel 0x80FFFFFF leaves 0x80000000, which differs from
      // the mask and ends both loops.
      opaque = (pixel & alpha) == alpha;
    }
  }
  if (words != surface) SDL_FreeSurface(words);
  return opaque;
}

}  // namespace

Sprites::Sprites(SDL_Renderer* renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {
  if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32)) {
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    white_ = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  if (white_) SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
}

// The textures belong to the renderer, so this must run while the renderer still exists.
Sprites::~Sprites() {
  for (auto& [name, sprite] : loaded_)
    if (sprite.texture) SDL_DestroyTexture(sprite.texture);
  if (white_) SDL_DestroyTexture(white_);
}

const Sprites::Sprite& Sprites::Find(const std::string& name) {
  if (const auto* last = lastFound_.Recall(); last && (*last)->first == name) return (*last)->second;
  auto [it, inserted] = loaded_.try_emplace(name);
  // Remembered before loading, which is sound because the pointer is to the map entry that the
  // rest of the function fills in.
  lastFound_.Remember(&*it);
  if (!inserted) return it->second;
  const std::string file = (folder_ / (name + ".png")).string();
  Sprite& sprite = it->second;
  if (name.find("..") != std::string::npos) {
    Log("sprite name leaves the images folder: " + name);
    return sprite;
  }
  std::string why;
  SDL_Surface* loaded = LoadPicture(file, why);
  sprite.texture = loaded ? SDL_CreateTextureFromSurface(renderer_, loaded) : nullptr;
  if (!sprite.texture) {
    Log("no picture " + file + " (" + (loaded ? SDL_GetError() : why) + "); drawing a plain rectangle");
    if (loaded) SDL_FreeSurface(loaded);
    return sprite;
  }
  // Opacity is read from the surface's pixels, so this has to come before the surface is freed.
  sprite.opaque = Opaque(loaded);
  SDL_FreeSurface(loaded);
  SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
  SDL_QueryTexture(sprite.texture, nullptr, nullptr, &sprite.width, &sprite.height);
  return sprite;
}

std::filesystem::path Sprites::FileOf(SDL_Texture* texture) const {
  for (const auto& [name, sprite] : loaded_)
    if (sprite.texture && sprite.texture == texture) return folder_ / (name + ".png");
  return {};
}

}  // namespace engine::sdl
