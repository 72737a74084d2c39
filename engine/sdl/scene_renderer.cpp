#include "engine/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"

namespace engine::sdl {
namespace {

// A baked picture no larger than this on a side; bigger ones are drawn straight.
constexpr int MAX_BAKED_SIDE = 4096;
// Frames a baked picture may go undrawn before it is dropped; fewer than the text cache keeps its
// textures, so no bake outlives the texture it was made from.
constexpr long KEEP_BAKED_FRAMES = 120;
static_assert(KEEP_BAKED_FRAMES + 30 < TextCache::KEEP_FRAMES);
// More changed areas than this, or more than this share of the screen, and the frame is drawn whole.
constexpr size_t MAX_CHANGED_AREAS = 8;
constexpr float MAX_CHANGED_SHARE = 0.5f;
// Pixels around an item that rounding and smoothing may reach.
constexpr int EDGE = 2;

Uint8 Byte(float unit) { return static_cast<Uint8>(std::lround(Clamp01(unit) * 255)); }
Uint8 Times(Uint8 a, Uint8 b) { return static_cast<Uint8>((a * b + 127) / 255); }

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

// The pixels an item may touch: turned items by their circumscribed square, which holds them at any angle.
SDL_Rect Reach(const DrawItem& i) {
  const float r = i.angle == 0 ? 0.0f : std::max(i.w, i.h) / 2;
  const int x0 = static_cast<int>(std::floor(i.x - r)) - EDGE, y0 = static_cast<int>(std::floor(i.y - r)) - EDGE;
  const int x1 = static_cast<int>(std::ceil(i.x + i.w + r)) + EDGE, y1 = static_cast<int>(std::ceil(i.y + i.h + r)) + EDGE;
  SDL_Rect reach{x0, y0, x1 - x0, y1 - y0};
  if (i.clipW >= 0) {
    const SDL_Rect clip{i.clipX, i.clipY, i.clipW, i.clipH};
    if (!SDL_IntersectRect(&reach, &clip, &reach)) return {0, 0, 0, 0};
  }
  return reach;
}

bool Overlap(const DrawItem& a, const DrawItem& b) {
  const SDL_Rect ra = Reach(a), rb = Reach(b);
  return SDL_HasIntersection(&ra, &rb);
}

int QuarterTurns(float angle) {
  const float turn = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
  const int quarters = static_cast<int>(std::lround(turn / 90));
  return std::abs(turn - quarters * 90.0f) < 0.01f ? quarters % 4 : -1;
}

}  // namespace

std::array<SlicePiece, 9> SlicePieces(int width, int height, int border, float borderScale, const SDL_FRect& to) {
  const int b = std::min({border, width / 2, height / 2});
  const float onScreen = std::min({b * borderScale, to.w / 2, to.h / 2});
  const int srcX[] = {0, b, width - b, width};
  const int srcY[] = {0, b, height - b, height};
  // Whole-pixel edges, shared by neighbouring pieces, so no seam shows between them.
  const float dstX[] = {std::round(to.x), std::round(to.x + onScreen), std::round(to.x + to.w - onScreen),
                        std::round(to.x + to.w)};
  const float dstY[] = {std::round(to.y), std::round(to.y + onScreen), std::round(to.y + to.h - onScreen),
                        std::round(to.y + to.h)};
  std::array<SlicePiece, 9> pieces;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      pieces[row * 3 + col] = {{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]},
                               {dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]}};
  return pieces;
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const std::filesystem::path& assets)
    : renderer_(renderer), sprites_(renderer, assets / "images"), texts_(renderer, FindFonts(assets)) {
  SDL_RendererInfo info;
  keepsPicture_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SceneRenderer::~SceneRenderer() {
  for (auto& [key, baked] : baked_)
    if (baked.texture) SDL_DestroyTexture(baked.texture);
}

bool SceneRenderer::Prepare(const Scene& scene) {
  ++frame_;
  DropUnusedBakes();
  items_.clear();
  SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_);
  clear_ = scene.camera().backgroundColor;
  if (scene.world().activeSelf()) ListWorld(scene);
  const GameObject& canvas = scene.canvas();
  if (canvas.activeSelf() && canvas.rect)
    ListUi(canvas, UiSystem::CanvasLayout(scene.screenSize), canvas.parent() ? UiSystem::GroupAlpha(*canvas.parent()) : 1,
           {});
  if (scene.world().activeSelf()) ListSprites(scene, true);
  texts_.EndFrame();
  return items_ != drawn_ || !(clear_ == drawnClear_) || outputW_ != drawnW_ || outputH_ != drawnH_;
}

void SceneRenderer::CollectWorld(const GameObject& object) {
  if (!object.activeSelf()) return;
  if (const auto* sprite = Shown<SpriteRenderer>(object))
    worldSprites_.push_back({sprite, static_cast<int>(worldSprites_.size())});
  if (const auto* effect = Shown<ParticleEffect>(object); effect && !effect->particles().empty())
    worldParticles_.push_back(effect);
  for (const auto& child : object.children()) CollectWorld(*child);
}

void SceneRenderer::ListWorld(const Scene& scene) {
  worldSprites_.clear();
  worldParticles_.clear();
  CollectWorld(scene.world());
  std::stable_sort(worldSprites_.begin(), worldSprites_.end(), [](const WorldSprite& a, const WorldSprite& b) {
    return a.sprite->sortingOrder < b.sprite->sortingOrder;
  });
  ListSprites(scene, false);
  const Camera& camera = scene.camera();
  const Vec2 screen = scene.screenSize;
  const float ppu = camera.PixelsPerUnit(screen);
  for (const ParticleEffect* effect : worldParticles_) {
    const GameObject& o = effect->gameObject();
    SDL_Texture* texture = sprites_.Find(effect->sprite).texture;
    const Vec2 scale = o.WorldScale();
    for (const auto& p : effect->particles()) {
      Color c = effect->color;
      c.a *= 1 - p.age / p.lifetime;
      ListTurned(texture ? texture : sprites_.white(), false, camera.WorldToScreen(o.LocalToWorld(p.position), screen),
                 scale * p.size * ppu, o.WorldAngle() + p.angle, c, {});
    }
  }
}

void SceneRenderer::ListSprites(const Scene& scene, bool overInterface) {
  const Camera& camera = scene.camera();
  const Vec2 screen = scene.screenSize;
  const float ppu = camera.PixelsPerUnit(screen);
  for (const WorldSprite& item : worldSprites_) {
    const SpriteRenderer& s = *item.sprite;
    if (s.overInterface != overInterface) continue;
    const GameObject& o = s.gameObject();
    const Vec3 at = o.WorldPosition();
    const Sprites::Sprite* picture = s.sprite.empty() ? nullptr : &sprites_.Find(s.sprite);
    SDL_Texture* texture = picture ? picture->texture : nullptr;
    ListTurned(texture ? texture : sprites_.white(), !texture || picture->opaque, camera.WorldToScreen({at.x, at.y}, screen),
               s.size * o.WorldScale() * ppu, o.WorldAngle(), s.color, {});
  }
}

void SceneRenderer::ListUi(const GameObject& element, const UiSystem::Layout& layout, float alpha, Clip clip) {
  if (const auto* group = Shown<CanvasGroup>(element)) alpha *= group->alpha;
  if (alpha <= 0) return;
  Vec2 scale;
  const ScreenRect rect = UiSystem::ToScreen(layout, &scale);
  if (const auto* image = Shown<Image>(element)) ListImage(*image, rect, scale, alpha, clip);
  if (const auto* text = Shown<Text>(element)) ListText(*text, rect, scale, alpha, clip);
  if (const auto* effect = Shown<ParticleEffect>(element); effect && !effect->particles().empty()) {
    SDL_Texture* texture = sprites_.Find(effect->sprite).texture;
    for (const auto& p : effect->particles()) {
      Color c = effect->color;
      c.a *= alpha * (1 - p.age / p.lifetime);
      ListTurned(texture ? texture : sprites_.white(), false, rect.centre() + Vec2{p.position.x, -p.position.y} * scale,
                 scale * p.size, p.angle, c, clip);
    }
  }
  if (Shown<ScrollView>(element)) {
    const SDL_Rect own = ToPixels(rect);
    SDL_Rect inner = own;
    if (clip.w >= 0) {
      const SDL_Rect outer{clip.x, clip.y, clip.w, clip.h};
      if (!SDL_IntersectRect(&outer, &own, &inner)) return;
    }
    clip = {inner.x, inner.y, inner.w, inner.h};
  }
  for (const auto& child : element.children())
    if (child->activeSelf() && child->rect) ListUi(*child, UiSystem::ChildLayout(layout, *child), alpha, clip);
}

void SceneRenderer::Add(DrawItem item, Color tint, float fade, Clip clip) {
  item.r = Byte(tint.r), item.g = Byte(tint.g), item.b = Byte(tint.b), item.a = Byte(tint.a);
  item.fade = Byte(fade);
  if (Times(item.a, item.fade) == 0) return;
  item.clipX = clip.x, item.clipY = clip.y, item.clipW = clip.w, item.clipH = clip.h;
  items_.push_back(item);
}

void SceneRenderer::ListImage(const Image& image, const ScreenRect& rect, Vec2 scale, float alpha, Clip clip) {
  const Color c = ButtonLook(image.gameObject(), image.color);
  const Sprites::Sprite* sprite = image.sprite.empty() ? nullptr : &sprites_.Find(image.sprite);
  DrawItem item;
  item.x = rect.x, item.y = rect.y, item.w = rect.w, item.h = rect.h;
  if (!sprite || !sprite->texture) return Add(item, c, alpha, clip);
  item.texture = sprite->texture;
  item.opaque = sprite->opaque;
  if (image.slice > 0) {
    item.border = image.slice;
    item.borderScale = scale.x;
  } else if (image.preserveAspect && sprite->width > 0 && sprite->height > 0) {
    const float fit = std::min(rect.w / sprite->width, rect.h / sprite->height);
    item.w = sprite->width * fit, item.h = sprite->height * fit;
    item.x = rect.x + (rect.w - item.w) / 2, item.y = rect.y + (rect.h - item.h) / 2;
  }
  Add(item, c, alpha, clip);
}

void SceneRenderer::ListText(const Text& text, const ScreenRect& rect, Vec2 scale, float alpha, Clip clip) {
  if (text.text.empty()) return;
  const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
  const auto lineAlign = static_cast<TextCache::LineAlign>(column);
  const int pixelSize = static_cast<int>(std::lround(text.fontSize * scale.y));
  const int wrapWidth = text.wrap ? std::max(1, static_cast<int>(rect.w)) : 0;
  const TextCache::Rendered* r = texts_.Get(text.text, pixelSize, text.bold, wrapWidth, lineAlign);
  if (!r) return;
  const float w = static_cast<float>(r->width), h = static_cast<float>(r->height);
  const float x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.w - w) / 2 : rect.x + rect.w - w;
  const float y = row == 0 ? rect.y : row == 1 ? rect.y + (rect.h - h) / 2 : rect.y + rect.h - h;
  DrawItem item;
  item.texture = r->texture;
  item.x = std::round(x), item.y = std::round(y), item.w = w, item.h = h;
  Add(item, text.color, alpha, clip);
}

void SceneRenderer::ListTurned(SDL_Texture* texture, bool opaque, Vec2 centre, Vec2 size, float degrees, Color tint,
                               Clip clip) {
  if (!texture) return;
  const float w = std::abs(size.x), h = std::abs(size.y);
  if (w < 0.01f || h < 0.01f) return;
  DrawItem item;
  item.texture = texture;
  item.opaque = opaque;
  item.flip = (size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (size.y < 0 ? SDL_FLIP_VERTICAL : 0);
  item.x = centre.x - w / 2, item.y = centre.y - h / 2, item.w = w, item.h = h;
  item.angle = static_cast<float>(-std::fmod(static_cast<double>(degrees), 360.0));
  if (item.angle == 0) item.angle = 0;  // no negative zero, so equal frames compare equal
  Add(item, tint, 1, clip);
}

void SceneRenderer::Render() {
  ++drawnFrames_;
  // Whatever lies under an opaque fill or picture over the whole screen is never seen.
  size_t first = 0;
  for (size_t i = items_.size(); i-- > 0;) {
    const DrawItem& item = items_[i];
    if ((!item.texture || (item.opaque && item.angle == 0)) && Times(item.a, item.fade) == 255 && item.clipW < 0 &&
        item.x <= 0 && item.y <= 0 && item.x + item.w >= outputW_ && item.y + item.h >= outputH_) {
      first = i;
      break;
    }
  }
  // Baking switches the render target, so it is all done before the frame is drawn.
  std::vector<Ready>& ready = ready_;
  ready.assign(items_.size(), {});
  for (size_t i = first; i < items_.size(); ++i) ready[i].baked = Bake(items_[i], ready[i].w, ready[i].h);
  clipped_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  std::vector<SDL_Rect> areas;
  if (keepsPicture_ && ChangedAreas(areas)) {
    for (const SDL_Rect& area : areas) {
      SetClip({}, &area);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, Byte(clear_.r), Byte(clear_.g), Byte(clear_.b), 255);
      SDL_RenderFillRect(renderer_, &area);
      for (size_t i = first; i < items_.size(); ++i) {
        const SDL_Rect reach = Reach(items_[i]);
        if (!SDL_HasIntersection(&reach, &area)) continue;
        SetClip(items_[i], &area);
        DrawItemAt(i, ready[i].baked, ready[i].w, ready[i].h);
      }
    }
  } else {
    if (first == 0) {
      SDL_SetRenderDrawColor(renderer_, Byte(clear_.r), Byte(clear_.g), Byte(clear_.b), 255);
      SDL_RenderClear(renderer_);
    }
    for (size_t i = first; i < items_.size(); ++i) {
      SetClip(items_[i]);
      DrawItemAt(i, ready[i].baked, ready[i].w, ready[i].h);
    }
  }
  if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
  clipped_ = false;
  drawn_ = items_;
  std::swap(drawnReady_, ready_);
  drawnClear_ = clear_;
  drawnW_ = outputW_, drawnH_ = outputH_;
}

void SceneRenderer::DrawItemAt(size_t index, SDL_Texture* baked, int bakedW, int bakedH) {
  const DrawItem& item = items_[index];
  if (baked) {
    const SDL_Rect to{static_cast<int>(std::lround(item.x + item.w / 2 - bakedW / 2.0f)),
                      static_cast<int>(std::lround(item.y + item.h / 2 - bakedH / 2.0f)), bakedW, bakedH};
    SDL_SetTextureAlphaMod(baked, item.fade);
    // An opaque picture is copied, not mixed, when nothing makes it see-through.
    const bool solid = item.opaque && item.a == 255 && item.fade == 255;
    SDL_SetTextureBlendMode(baked, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, baked, nullptr, &to);
  } else if (!item.texture) {
    Uint8 alpha = Times(item.a, item.fade);
    Uint8 r = item.r, g = item.g, b = item.b;
    if (alpha < 255 && OverBackgroundOnly(index)) {
      auto mix = [&](Uint8 over, float under) {
        return static_cast<Uint8>((over * alpha + Byte(under) * (255 - alpha) + 127) / 255);
      };
      r = mix(r, clear_.r), g = mix(g, clear_.g), b = mix(b, clear_.b), alpha = 255;
    }
    SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, r, g, b, alpha);
    const SDL_FRect to{item.x, item.y, item.w, item.h};
    SDL_RenderFillRectF(renderer_, &to);
  } else {
    DrawPlain(item);
  }
}

bool SceneRenderer::ChangedAreas(std::vector<SDL_Rect>& areas) const {
  if (outputW_ != drawnW_ || outputH_ != drawnH_ || !(clear_ == drawnClear_) || items_.size() != drawn_.size())
    return false;
  const SDL_Rect screen{0, 0, outputW_, outputH_};
  auto add = [&](SDL_Rect area) {
    if (!SDL_IntersectRect(&area, &screen, &area)) return;
    // Overlapping areas become one, so nothing is drawn twice over.
    for (size_t i = 0; i < areas.size();)
      if (SDL_HasIntersection(&areas[i], &area)) {
        SDL_UnionRect(&areas[i], &area, &area);
        areas.erase(areas.begin() + static_cast<long>(i));
        i = 0;
      } else {
        ++i;
      }
    areas.push_back(area);
  };
  for (size_t i = 0; i < items_.size(); ++i) {
    // An item now drawn from a kept copy, or no longer, may differ by an edge pixel.
    if (items_[i] == drawn_[i] && ready_[i].baked == drawnReady_[i].baked) continue;
    add(Reach(drawn_[i]));
    add(Reach(items_[i]));
    if (areas.size() > MAX_CHANGED_AREAS) return false;
  }
  float changed = 0;
  for (const SDL_Rect& a : areas) changed += static_cast<float>(a.w) * static_cast<float>(a.h);
  return changed <= MAX_CHANGED_SHARE * static_cast<float>(outputW_) * static_cast<float>(outputH_);
}

bool SceneRenderer::OverBackgroundOnly(size_t index) const {
  for (size_t i = 0; i < index; ++i)
    if (Overlap(items_[i], items_[index])) return false;
  return true;
}

SDL_Texture* SceneRenderer::Bake(const DrawItem& item, int& w, int& h) {
  if (!item.texture) return nullptr;
  const int quarters = QuarterTurns(item.angle);
  if (quarters < 0 || (item.border > 0 && quarters != 0)) return nullptr;
  const int drawnW = static_cast<int>(std::lround(item.w)), drawnH = static_cast<int>(std::lround(item.h));
  w = quarters % 2 ? drawnH : drawnW;
  h = quarters % 2 ? drawnW : drawnH;
  if (w <= 0 || h <= 0 || w > MAX_BAKED_SIDE || h > MAX_BAKED_SIDE) return nullptr;
  const BakeKey key{item.texture, item.sx, item.sy, item.sw, item.sh, item.border, item.borderScale, w, h,
                    quarters, item.flip, item.r, item.g, item.b, item.a};
  auto [it, inserted] = baked_.try_emplace(key);
  Baked& entry = it->second;
  // A look seen on two drawn frames running is likely to stay; one that changes every frame
  // (a growing box, a fading colour) is drawn straight.
  const bool steady = !inserted && entry.lastDrawn == drawnFrames_ - 1;
  entry.lastUsed = frame_;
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
    int width = 0, height = 0;
    SDL_QueryTexture(item.texture, nullptr, nullptr, &width, &height);
    const SDL_FRect all{0, 0, static_cast<float>(w), static_cast<float>(h)};
    for (const SlicePiece& piece : SlicePieces(width, height, item.border, item.borderScale, all))
      if (piece.from.w > 0 && piece.from.h > 0 && piece.to.w > 0 && piece.to.h > 0)
        SDL_RenderCopyF(renderer_, item.texture, &piece.from, &piece.to);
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

void SceneRenderer::DrawPlain(const DrawItem& item) {
  SDL_SetTextureColorMod(item.texture, item.r, item.g, item.b);
  SDL_SetTextureAlphaMod(item.texture, Times(item.a, item.fade));
  const SDL_FRect to{item.x, item.y, item.w, item.h};
  if (item.border > 0) {
    int width = 0, height = 0;
    SDL_QueryTexture(item.texture, nullptr, nullptr, &width, &height);
    for (const SlicePiece& piece : SlicePieces(width, height, item.border, item.borderScale, to))
      if (piece.from.w > 0 && piece.from.h > 0 && piece.to.w > 0 && piece.to.h > 0)
        SDL_RenderCopyF(renderer_, item.texture, &piece.from, &piece.to);
    return;
  }
  const SDL_Rect part{item.sx, item.sy, item.sw, item.sh};
  const SDL_Rect* from = item.sw > 0 ? &part : nullptr;
  if (item.angle == 0 && item.flip == SDL_FLIP_NONE)
    SDL_RenderCopyF(renderer_, item.texture, from, &to);
  else
    SDL_RenderCopyExF(renderer_, item.texture, from, &to, item.angle, nullptr,
                      static_cast<SDL_RendererFlip>(item.flip));
}

void SceneRenderer::SetClip(const DrawItem& item, const SDL_Rect* area) {
  SDL_Rect clip{item.clipX, item.clipY, item.clipW, item.clipH};
  bool wanted = item.clipW >= 0;
  if (area) {
    if (!wanted || !SDL_IntersectRect(&clip, area, &clip)) clip = wanted ? SDL_Rect{0, 0, 0, 0} : *area;
    wanted = true;
  }
  if (wanted == clipped_ && (!wanted || SDL_RectEquals(&clip, &clip_))) return;
  clipped_ = wanted;
  clip_ = clip;
  SDL_RenderSetClipRect(renderer_, wanted ? &clip : nullptr);
}

void SceneRenderer::DropUnusedBakes() {
  if (frame_ % 30 != 0) return;
  std::erase_if(baked_, [&](auto& entry) {
    if (frame_ - entry.second.lastUsed <= KEEP_BAKED_FRAMES) return false;
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace engine::sdl
