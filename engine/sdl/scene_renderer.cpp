#include "engine/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"

namespace engine::sdl {
namespace {

Uint8 Byte(float unit) { return static_cast<Uint8>(std::lround(Clamp01(unit) * 255)); }

void Tint(SDL_Texture* texture, Color c) {
  SDL_SetTextureColorMod(texture, Byte(c.r), Byte(c.g), Byte(c.b));
  SDL_SetTextureAlphaMod(texture, Byte(c.a));
}

// A pressed button darkens its picture; one that cannot be pressed fades.
Color ButtonLook(const GameObject& o, Color c) {
  const Button* button = o.GetComponent<Button>();
  if (!button || !button->enabled) return c;
  if (button->pressed()) c.r *= 0.78f, c.g *= 0.78f, c.b *= 0.78f;
  if (!button->interactable) c.a *= 0.5f;
  return c;
}

template <class T>
const T* Shown(const GameObject& o) {
  const T* t = o.GetComponent<T>();
  return t && t->enabled ? t : nullptr;
}

SDL_Rect ToPixels(const ScreenRect& r) {
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const std::filesystem::path& assets)
    : renderer_(renderer), sprites_(renderer, assets / "images"), texts_(renderer, FindFonts(assets)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SceneRenderer::Draw(const Scene& scene) {
  clipped_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  const Color bg = scene.camera().backgroundColor;
  SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
  SDL_RenderClear(renderer_);
  if (scene.world().activeSelf()) DrawWorld(scene);
  DrawUi(scene, scene.canvas(), nullptr);
  SetClip(nullptr);
  texts_.EndFrame();
}

void SceneRenderer::CollectWorld(const GameObject& object) {
  if (!object.activeSelf()) return;
  if (const auto* sprite = Shown<SpriteRenderer>(object))
    worldSprites_.push_back({sprite, static_cast<int>(worldSprites_.size())});
  if (const auto* effect = Shown<ParticleEffect>(object); effect && !effect->particles().empty())
    worldParticles_.push_back(effect);
  for (const auto& child : object.children()) CollectWorld(*child);
}

void SceneRenderer::DrawWorld(const Scene& scene) {
  worldSprites_.clear();
  worldParticles_.clear();
  CollectWorld(scene.world());
  std::stable_sort(worldSprites_.begin(), worldSprites_.end(), [](const WorldSprite& a, const WorldSprite& b) {
    return a.sprite->sortingOrder < b.sprite->sortingOrder;
  });
  const Camera& camera = scene.camera();
  const Vec2 screen = scene.screenSize;
  const float ppu = camera.PixelsPerUnit(screen);
  for (const WorldSprite& item : worldSprites_) {
    const SpriteRenderer& s = *item.sprite;
    if (s.color.a <= 0) continue;
    const GameObject& o = s.gameObject();
    const Vec3 at = o.WorldPosition();
    SDL_Texture* texture = s.sprite.empty() ? nullptr : sprites_.Find(s.sprite).texture;
    DrawTurned(texture ? texture : sprites_.white(), camera.WorldToScreen({at.x, at.y}, screen),
               s.size * o.WorldScale() * ppu, o.WorldAngle(), s.color);
  }
  for (const ParticleEffect* effect : worldParticles_) {
    const GameObject& o = effect->gameObject();
    SDL_Texture* texture = sprites_.Find(effect->sprite).texture;
    const Vec2 scale = o.WorldScale();
    for (const auto& p : effect->particles()) {
      Color c = effect->color;
      c.a *= 1 - p.age / p.lifetime;
      DrawTurned(texture ? texture : sprites_.white(), camera.WorldToScreen(o.LocalToWorld(p.position), screen),
                 scale * p.size * ppu, o.WorldAngle() + p.angle, c);
    }
  }
}

void SceneRenderer::DrawUi(const Scene& scene, const GameObject& element, const SDL_Rect* clip) {
  if (!element.activeSelf() || !element.rect) return;
  const float alpha = UiSystem::GroupAlpha(element);
  if (alpha <= 0) return;
  Vec2 scale;
  const ScreenRect rect = scene.ui().Place(element, scene.screenSize, &scale);
  SetClip(clip);
  if (const auto* image = Shown<Image>(element)) DrawImage(*image, rect, scale, alpha);
  if (const auto* text = Shown<Text>(element)) DrawText(*text, rect, scale, alpha);
  if (const auto* effect = Shown<ParticleEffect>(element); effect && !effect->particles().empty()) {
    SDL_Texture* texture = sprites_.Find(effect->sprite).texture;
    for (const auto& p : effect->particles()) {
      Color c = effect->color;
      c.a *= alpha * (1 - p.age / p.lifetime);
      DrawTurned(texture ? texture : sprites_.white(), rect.centre() + Vec2{p.position.x, -p.position.y} * scale,
                 scale * p.size, p.angle, c);
    }
  }
  SDL_Rect inner;
  if (Shown<ScrollView>(element)) {
    const SDL_Rect own = ToPixels(rect);
    if (!clip)
      inner = own;
    else if (!SDL_IntersectRect(clip, &own, &inner))
      return;
    clip = &inner;
  }
  for (const auto& child : element.children()) DrawUi(scene, *child, clip);
}

void SceneRenderer::DrawImage(const Image& image, const ScreenRect& rect, Vec2 scale, float alpha) {
  Color c = ButtonLook(image.gameObject(), image.color);
  c.a *= alpha;
  if (c.a <= 0) return;
  const Sprites::Sprite* sprite = image.sprite.empty() ? nullptr : &sprites_.Find(image.sprite);
  if (!sprite || !sprite->texture) {
    FillRect(rect, c);
    return;
  }
  Tint(sprite->texture, c);
  SDL_FRect to{rect.x, rect.y, rect.w, rect.h};
  if (image.slice > 0) {
    DrawSliced(sprite->texture, sprite->width, sprite->height, image.slice, to, scale.x);
    return;
  }
  if (image.preserveAspect && sprite->width > 0 && sprite->height > 0) {
    const float fit = std::min(rect.w / sprite->width, rect.h / sprite->height);
    to.w = sprite->width * fit, to.h = sprite->height * fit;
    to.x = rect.x + (rect.w - to.w) / 2, to.y = rect.y + (rect.h - to.h) / 2;
  }
  SDL_RenderCopyF(renderer_, sprite->texture, nullptr, &to);
}

void SceneRenderer::DrawSliced(SDL_Texture* texture, int width, int height, int border, const SDL_FRect& to,
                               float scale) {
  const int b = std::min({border, width / 2, height / 2});
  const float onScreen = std::min({b * scale, to.w / 2, to.h / 2});
  const int srcX[] = {0, b, width - b, width};
  const int srcY[] = {0, b, height - b, height};
  // Whole-pixel edges, shared by neighbouring pieces, so no seam shows between them.
  const float dstX[] = {std::round(to.x), std::round(to.x + onScreen), std::round(to.x + to.w - onScreen),
                        std::round(to.x + to.w)};
  const float dstY[] = {std::round(to.y), std::round(to.y + onScreen), std::round(to.y + to.h - onScreen),
                        std::round(to.y + to.h)};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const SDL_Rect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
      const SDL_FRect dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
      if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) SDL_RenderCopyF(renderer_, texture, &src, &dst);
    }
}

void SceneRenderer::DrawText(const Text& text, const ScreenRect& rect, Vec2 scale, float alpha) {
  Color c = text.color;
  c.a *= alpha;
  if (c.a <= 0 || text.text.empty()) return;
  const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
  const auto lineAlign = static_cast<TextCache::LineAlign>(column);
  const int pixelSize = static_cast<int>(std::lround(text.fontSize * scale.y));
  const int wrapWidth = text.wrap ? std::max(1, static_cast<int>(rect.w)) : 0;
  const TextCache::Rendered* r = texts_.Get(text.text, pixelSize, text.bold, wrapWidth, lineAlign);
  if (!r) return;
  const float w = static_cast<float>(r->width), h = static_cast<float>(r->height);
  const float x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.w - w) / 2 : rect.x + rect.w - w;
  const float y = row == 0 ? rect.y : row == 1 ? rect.y + (rect.h - h) / 2 : rect.y + rect.h - h;
  const SDL_FRect to{std::round(x), std::round(y), w, h};
  Tint(r->texture, c);
  SDL_RenderCopyF(renderer_, r->texture, nullptr, &to);
}

void SceneRenderer::DrawTurned(SDL_Texture* texture, Vec2 centre, Vec2 size, float degrees, Color tint) {
  if (!texture || tint.a <= 0) return;
  const float w = std::abs(size.x), h = std::abs(size.y);
  if (w < 0.01f || h < 0.01f) return;
  const int flip = (size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (size.y < 0 ? SDL_FLIP_VERTICAL : 0);
  const SDL_FRect to{centre.x - w / 2, centre.y - h / 2, w, h};
  Tint(texture, tint);
  const double turn = std::fmod(static_cast<double>(degrees), 360.0);
  if (turn == 0 && flip == 0)
    SDL_RenderCopyF(renderer_, texture, nullptr, &to);
  else
    SDL_RenderCopyExF(renderer_, texture, nullptr, &to, -turn, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SceneRenderer::FillRect(const ScreenRect& rect, Color c) {
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  const SDL_FRect to{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRectF(renderer_, &to);
}

void SceneRenderer::SetClip(const SDL_Rect* clip) {
  const bool same = clip ? clipped_ && SDL_RectEquals(clip, &clip_) : !clipped_;
  if (same) return;
  clipped_ = clip != nullptr;
  if (clip) clip_ = *clip;
  SDL_RenderSetClipRect(renderer_, clip);
}

}  // namespace engine::sdl
