#pragma once
#include <SDL.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/sdl/listing_memory.h"

namespace engine::sdl {

// Pictures from the images folder, loaded on first use and kept.
class Sprites {
 public:
  struct Sprite {
    SDL_Texture* texture = nullptr;  // null when the picture could not be loaded
    int width = 0, height = 0;
    bool opaque = false;  // every pixel fully opaque
  };

  Sprites(SDL_Renderer* renderer, std::filesystem::path folder);
  ~Sprites();
  Sprites(const Sprites&) = delete;
  Sprites& operator=(const Sprites&) = delete;

  // A missing or unreadable picture is logged once and gives a sprite without texture.
  const Sprite& Find(const std::string& name);
  // The lookups from here on are a new listing's (see ListingMemory).
  void StartListing() { lastFound_.StartListing(); }
  // A plain white texture, tinted and turned to draw rectangles.
  SDL_Texture* white() const { return white_; }
  // The picture file a texture was loaded from; empty for the white one or a stranger.
  std::filesystem::path FileOf(SDL_Texture* texture) const;

 private:
  SDL_Renderer* renderer_;
  std::filesystem::path folder_;
  std::unordered_map<std::string, Sprite> loaded_;  // never forgets, so a pointer to an entry stays good
  ListingMemory<const std::pair<const std::string, Sprite>*> lastFound_;
  SDL_Texture* white_ = nullptr;
};

}  // namespace engine::sdl
