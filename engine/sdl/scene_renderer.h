#pragma once
#include <SDL.h>

#include <filesystem>
#include <vector>

#include "engine/math.h"
#include "engine/sdl/sprites.h"
#include "engine/sdl/text_cache.h"

namespace engine {
class GameObject;
class Scene;
class SpriteRenderer;
class ParticleEffect;
class Image;
class Text;
struct ScreenRect;
}  // namespace engine

namespace engine::sdl {

// Draws a scene: the world through the camera, then the interface over it.
class SceneRenderer {
 public:
  // Pictures come from <assets>/images, fonts from FindFonts(assets).
  SceneRenderer(SDL_Renderer* renderer, const std::filesystem::path& assets);

  // Draws the whole frame into the renderer's current target; the caller presents it.
  void Draw(const Scene& scene);

 private:
  struct WorldSprite {
    const SpriteRenderer* sprite;
    int treeOrder;
  };
  void CollectWorld(const GameObject& object);
  void DrawWorld(const Scene& scene);
  void DrawUi(const Scene& scene, const GameObject& element, const SDL_Rect* clip);
  void DrawImage(const Image& image, const ScreenRect& rect, Vec2 scale, float alpha);
  void DrawText(const Text& text, const ScreenRect& rect, Vec2 scale, float alpha);
  void DrawSliced(SDL_Texture* texture, int width, int height, int border, const SDL_FRect& to, float scale);
  // A texture centred on a point, `size` pixels (negative flips), turned counter-clockwise.
  void DrawTurned(SDL_Texture* texture, Vec2 centre, Vec2 size, float degrees, Color tint);
  void FillRect(const ScreenRect& rect, Color color);
  void SetClip(const SDL_Rect* clip);

  SDL_Renderer* renderer_;
  Sprites sprites_;
  TextCache texts_;
  std::vector<WorldSprite> worldSprites_;
  std::vector<const ParticleEffect*> worldParticles_;
  bool clipped_ = false;
  SDL_Rect clip_{};
};

}  // namespace engine::sdl
