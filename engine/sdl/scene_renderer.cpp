#include "engine/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene.h"

namespace engine::sdl {
namespace {

// More changed areas than this, or more than this share of the screen, and the frame is drawn whole.
constexpr size_t MAX_CHANGED_AREAS = 16;
constexpr float MAX_CHANGED_SHARE = 0.5f;
// Items drawn unchanged for this many frames running, this many or more in a row, are kept as one flat
// layer; fewer are cheaper drawn one by one.
constexpr int FLAT_AFTER_FRAMES = 15;
constexpr size_t FLAT_LEAST_ITEMS = 8;
// Pixels around an item that rounding and smoothing may reach.
constexpr int EDGE = 2;
// A moving item kept apart, drawn over the backdrop, reaches no more than this share of the screen, and all of
// them together no more than this one (the copies under them are held as long as they move).
constexpr long MOVING_SHARE = 16, ALL_MOVING_SHARE = 8;
// How far, as a share of its length, a kept copy of a turned picture may reach beyond the picture turned
// exactly: its angle is up to half a step (2.25 degrees) off.
constexpr float TURN_SLACK = 0.03f;
// A band of rows drawn again may hold this many pixels that cannot have changed before a new one is started:
// about what starting one costs (a copy of the background and a mix of each layer, each called once more).
constexpr int BAND_WASTE = 512;

// Where a kept copy `w` by `h` pixels is drawn: centred on its item.
SDL_Rect BakedPlace(const DrawItem& i, int w, int h) {
  return {static_cast<int>(std::lround(i.x + i.w / 2 - w / 2.0f)), static_cast<int>(std::lround(i.y + i.h / 2 - h / 2.0f)),
          w, h};
}

// The pixels an item may touch: drawn from a kept copy (bakedW > 0), the copy's place; else turned
// items by the box around them, with room for a copy turned a step away and for rounding.
SDL_Rect Reach(const DrawItem& i, int bakedW = 0, int bakedH = 0) {
  SDL_Rect reach;
  if (bakedW > 0) {
    reach = BakedPlace(i, bakedW, bakedH);
    reach = {reach.x - EDGE, reach.y - EDGE, reach.w + 2 * EDGE, reach.h + 2 * EDGE};
  } else {
    float halfW = i.w / 2, halfH = i.h / 2, margin = EDGE;
    if (i.angle != 0) {
      const float radians = i.angle * static_cast<float>(M_PI) / 180;
      const float c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
      halfW = (i.w * c + i.h * s) / 2, halfH = (i.w * s + i.h * c) / 2;
      margin += 2 + std::ceil(std::max(i.w, i.h) * TURN_SLACK);
    }
    const float cx = i.x + i.w / 2, cy = i.y + i.h / 2;
    const int x0 = static_cast<int>(std::floor(cx - halfW - margin)), y0 = static_cast<int>(std::floor(cy - halfH - margin));
    const int x1 = static_cast<int>(std::ceil(cx + halfW + margin)), y1 = static_cast<int>(std::ceil(cy + halfH + margin));
    reach = {x0, y0, x1 - x0, y1 - y0};
  }
  if (i.clipW >= 0) {
    const SDL_Rect clip{i.clipX, i.clipY, i.clipW, i.clipH};
    if (!SDL_IntersectRect(&reach, &clip, &reach)) return {0, 0, 0, 0};
  }
  return reach;
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Whether two rectangles share a pixel, without a call into SDL: asked for every item and part drawn.
bool Meet(const SDL_Rect& a, const SDL_Rect& b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Overlap(const DrawItem& a, const DrawItem& b) {
  const SDL_Rect ra = Reach(a), rb = Reach(b);
  return SDL_HasIntersection(&ra, &rb);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const std::filesystem::path& assets, SDL_Surface* screen)
    : renderer_(renderer),
      keepsPicture_(IsSoftware(renderer)),
      givenScreen_(screen),
      mixes_(MixPicture::Suits(Screen())),
      sprites_(renderer, assets / "images"),
      texts_(renderer, FindFonts(assets)),
      bakes_(renderer, mixes_ ? MixPicture::FormatWithAlpha(Screen()) : 0) {}

SDL_Surface* SceneRenderer::Screen() const {
  if (!keepsPicture_) return nullptr;
  if (givenScreen_) return givenScreen_;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  return window ? SDL_GetWindowSurface(window) : nullptr;
}

bool SceneRenderer::Prepare(const Scene& scene) {
  bakes_.StartListing();
  SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_);
  list_.List(scene);
  texts_.EndFrame();
  return items() != drawn_ || !(clearColour() == drawnClear_) || outputW_ != drawnW_ || outputH_ != drawnH_;
}

size_t SceneRenderer::FirstSeen() {
  // Whatever lies under an opaque fill or picture over the whole screen is never seen.
  covered_ = false;
  for (size_t i = items().size(); i-- > 0;) {
    const DrawItem& item = items()[i];
    if ((!item.texture || (item.opaque && item.angle == 0)) && item.opacity() == 255 && item.clipW < 0 &&
        item.x <= 0 && item.y <= 0 && item.x + item.w >= outputW_ && item.y + item.h >= outputH_) {
      covered_ = true;
      return i;
    }
  }
  return 0;
}

bool SceneRenderer::CountStillFrames() {
  const bool sameList = items().size() == drawn_.size();
  stillFrames_.resize(items().size());
  for (size_t i = 0; i < items().size(); ++i) {
    const bool same = sameList && items()[i] == drawn_[i];
    stillFrames_[i] = same ? stillFrames_[i] + 1 : 0;
    if (sameList && !same) drawn_[i] = items()[i];  // the rest stand as drawn
  }
  return sameList;
}

void SceneRenderer::LetGoChangedLayers(size_t first) {
  // Where a layer is made or let go the picture may differ by a unit or so: all of its box is drawn again.
  reworked_.clear();
  // A layer held the items last drawn, so it still holds them where each is drawn unchanged; else it compares.
  auto stillHeld = [&](const FlatLayer& flat) {
    if (flat.end() > items().size()) return false;
    for (size_t i = flat.start(); i < flat.end(); ++i)
      if (stillFrames_[i] == 0) return false;
    return true;
  };
  std::erase_if(flats_, [&](const FlatLayer& flat) {
    if (flatW_ == outputW_ && flatH_ == outputH_ && flat.start() >= first && (stillHeld(flat) || flat.Holds(items())))
      return false;
    reworked_.push_back(flat.box());
    return true;
  });
}

void SceneRenderer::Render() {
  bakes_.StartDrawing();
  const size_t first = FirstSeen();
  SDL_Surface* screen = Screen();
  const bool sameList = CountStillFrames();
  LetGoChangedLayers(first);
  // Baking switches the render target, so it is all done before the frame is drawn.
  std::vector<Ready>& ready = ready_;
  ready.assign(items().size(), {});
  rows_.clear();
  for (size_t i = first, next = 0; i < items().size(); ++i) {
    if (const FlatLayer* flat = FlatAt(i, next)) {
      i = flat->end() - 1;
      continue;
    }
    Ready& r = ready[i];
    r.kept = bakes_.Bake(items()[i]);
    r.reach = Reach(items()[i], r.kept ? r.kept.w : 0, r.kept.h);
    r.overBackground = !items()[i].texture && items()[i].opacity() < 255 && OverBackgroundOnly(i);
    KeepRows(i);
  }
  clipped_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  KeepStillItemsFlat(first, screen);
  FindMovingItems(first, screen);
  areas_.clear();
  redrawn_.clear();
  drawnWhole_ = !keepsPicture_ || !ChangedAreas(areas_, redrawn_);
  if (drawnWhole_) {
    const std::vector<SDL_Rect> whole{{0, 0, outputW_, outputH_}};
    DrawFrom(first, screen, whole, true);
    ShowMovingItems(screen, whole);
  } else {
    CutIntoBands(first);
    parts_.clear();
    for (size_t a = 0; a < areas_.size(); ++a) {
      if (redrawn_[a]) {
        parts_.push_back(areas_[a]);
      } else {
        SDL_RenderFlush(renderer_);
        backdrop_.Restore(screen, areas_[a]);
      }
    }
    DrawFrom(first, screen, parts_, false);
    ShowMovingItems(screen, areas_);
  }
  if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
  clipped_ = false;
  if (!sameList) drawn_ = items();
  std::swap(drawnReady_, ready_);
  std::swap(drawnRows_, rows_);
  drawnClear_ = clearColour();
  drawnW_ = outputW_, drawnH_ = outputH_;
}

void SceneRenderer::Present() {
  SDL_Window* window = givenScreen_ ? nullptr : SDL_RenderGetWindow(renderer_);
  if (drawnWhole_ || !window) return SDL_RenderPresent(renderer_);
  SDL_RenderFlush(renderer_);
  if (!areas_.empty()) SDL_UpdateWindowSurfaceRects(window, areas_.data(), static_cast<int>(areas_.size()));
}

void SceneRenderer::KeepStillItemsFlat(size_t first, SDL_Surface* screen) {
  if (!MixPicture::Suits(screen) || SDL_GetRenderTarget(renderer_)) return;
  for (size_t i = first, next = 0; i < items().size();) {
    if (const FlatLayer* flat = FlatAt(i, next)) {
      i = flat->end();
      continue;
    }
    const size_t stop = next < flats_.size() ? flats_[next].start() : items().size();
    size_t j = i;
    while (j < stop && stillFrames_[j] >= FLAT_AFTER_FRAMES) ++j;
    if (j - i >= FLAT_LEAST_ITEMS && Flatten(i, j, next, screen)) ++next;
    i = std::max(j, i + 1);
  }
}

bool SceneRenderer::Flatten(size_t begin, size_t end, size_t place, SDL_Surface* screen) {
  SDL_Rect box{0, 0, 0, 0};
  for (size_t i = begin; i < end; ++i) SDL_UnionRect(&box, &ready_[i].reach, &box);
  const SDL_Rect whole{0, 0, screen->w, screen->h};
  if (!SDL_IntersectRect(&box, &whole, &box)) return false;
  // Drawn on the screen itself, over black and over white; the box is then drawn again over it.
  std::optional<MixPicture> onBlack;
  for (const Uint8 under : {0, 255}) {
    Fill(box, under, under, under);
    for (size_t i = begin; i < end; ++i) DrawItemAt(i, ready_[i].kept, &box);
    SDL_RenderFlush(renderer_);
    if (under == 0) onBlack = MixPicture::Read(screen, box);
  }
  flats_.emplace(flats_.begin() + static_cast<long>(place), begin,
                 std::vector<DrawItem>(items().begin() + static_cast<long>(begin), items().begin() + static_cast<long>(end)),
                 box, MixPicture::FromBlackAndWhite(*onBlack, screen, box));
  flatW_ = outputW_, flatH_ = outputH_;
  for (size_t i = begin; i < end; ++i) ready_[i] = {};
  reworked_.push_back(box);
  return true;
}

const FlatLayer* SceneRenderer::FlatAt(size_t i, size_t& next) const {
  if (next >= flats_.size() || flats_[next].start() != i) return nullptr;
  return &flats_[next++];
}

void SceneRenderer::Fill(const SDL_Rect& rect, Uint8 r, Uint8 g, Uint8 b) {
  SetClip({}, &rect);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
  SDL_RenderFillRect(renderer_, &rect);
}

void SceneRenderer::DrawFrom(size_t first, SDL_Surface* screen, const std::vector<SDL_Rect>& parts, bool whole) {
  const Color clear = clearColour();
  // From an opaque item over the whole screen on, nothing needs clearing, in a part as in a whole frame.
  if (!covered_)
    for (const SDL_Rect& part : parts) Fill(part, ChannelByte(clear.r), ChannelByte(clear.g), ChannelByte(clear.b));
  // Item by item, each over every part it touches: the parts do not overlap, so each pixel sees the items in order.
  for (size_t i = first, next = 0; i < items().size(); ++i) {
    if (const FlatLayer* flat = FlatAt(i, next)) {
      SDL_RenderFlush(renderer_);
      for (const SDL_Rect& part : parts) flat->MixOnto(screen, part);
      i = flat->end() - 1;
      continue;
    }
    const Ready& r = ready_[i];
    if (r.apart) continue;
    for (const SDL_Rect& part : parts)
      if (whole || Meet(r.reach, part)) DrawItemAt(i, r.kept, whole ? nullptr : &part);
  }
}

void SceneRenderer::DrawItemAt(size_t index, const Kept& kept, const SDL_Rect* area) {
  const DrawItem& item = items()[index];
  if (kept.picture) return Mix(item, kept, area);
  if (kept.drawn && DrawCopy(item, kept, area)) return;
  SetClip(item, area);
  // An opaque picture is copied, not mixed, when nothing makes it see-through.
  const bool solid = item.opaque && item.a == 255 && item.fade == 255;
  if (kept.texture) {
    const SDL_Rect to = BakedPlace(item, kept.w, kept.h);
    SDL_SetTextureAlphaMod(kept.texture, item.fade);
    SDL_SetTextureBlendMode(kept.texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, kept.texture, nullptr, &to);
  } else if (!item.texture) {
    Uint8 alpha = item.opacity();
    Uint8 r = item.r, g = item.g, b = item.b;
    if (alpha < 255 && ready_[index].overBackground) {
      auto mix = [&](Uint8 over, float under) {
        return static_cast<Uint8>((over * alpha + ChannelByte(under) * (255 - alpha) + 127) / 255);
      };
      r = mix(r, clearColour().r), g = mix(g, clearColour().g), b = mix(b, clearColour().b), alpha = 255;
    }
    if (alpha < 255 && mixes_) return MixFill(item, r, g, b, alpha, area);
    SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, r, g, b, alpha);
    const SDL_FRect to{item.x, item.y, item.w, item.h};
    SDL_RenderFillRectF(renderer_, &to);
  } else {
    DrawPlain(item);
  }
}

SDL_Surface* SceneRenderer::MixingOnto(const DrawItem& item, const SDL_Rect* area, SDL_Rect& clip) {
  SDL_Surface* screen = Screen();
  if (!screen) return nullptr;
  clip = {0, 0, screen->w, screen->h};
  if (area && !SDL_IntersectRect(&clip, area, &clip)) return nullptr;
  const SDL_Rect own{item.clipX, item.clipY, item.clipW, item.clipH};
  if (item.clipW >= 0 && !SDL_IntersectRect(&clip, &own, &clip)) return nullptr;
  SDL_RenderFlush(renderer_);  // what the renderer queued lies under it
  return screen;
}

void SceneRenderer::Mix(const DrawItem& item, const Kept& kept, const SDL_Rect* area) {
  SDL_Rect clip;
  SDL_Surface* screen = MixingOnto(item, area, clip);
  if (!screen) return;
  const SDL_Rect to = BakedPlace(item, kept.w, kept.h);
  kept.picture->MixOnto(screen, {to.x, to.y}, clip, item.fade);
}

bool SceneRenderer::DrawCopy(const DrawItem& item, const Kept& kept, const SDL_Rect* area) {
  SDL_Rect clip;
  SDL_Surface* screen = MixingOnto(item, area, clip);
  if (!screen) return true;
  // Cut by the clip, the straight drawing scales only what shows, so it is drawn straight.
  const SDL_Rect box{kept.at.x, kept.at.y, kept.drawn->width(), kept.drawn->height()};
  SDL_Rect shown;
  if (!SDL_IntersectRect(&box, &clip, &shown)) return true;
  return SDL_RectEquals(&shown, &box) && kept.drawn->DrawOnto(screen, kept.at);
}

void SceneRenderer::MixFill(const DrawItem& item, Uint8 r, Uint8 g, Uint8 b, Uint8 alpha, const SDL_Rect* area) {
  SDL_Rect clip;
  SDL_Surface* screen = MixingOnto(item, area, clip);
  if (!screen) return;
  // Whole pixels as the renderer takes them from a fill's place.
  const SDL_Rect place{static_cast<int>(item.x), static_cast<int>(item.y), std::max(static_cast<int>(item.w), 1),
                       std::max(static_cast<int>(item.h), 1)};
  SDL_Rect part;
  if (SDL_IntersectRect(&place, &clip, &part)) MixColour(screen, part, SDL_MapRGB(screen->format, r, g, b), alpha);
}

void SceneRenderer::FindMovingItems(size_t first, SDL_Surface* screen) {
  SDL_BlendMode copied = SDL_BLENDMODE_BLEND;
  if (!MixPicture::Suits(screen) || SDL_GetRenderTarget(renderer_) || SDL_GetSurfaceBlendMode(screen, &copied) != 0 ||
      copied != SDL_BLENDMODE_NONE)
    return;
  const SDL_Rect whole{0, 0, outputW_, outputH_};
  const long screenArea = static_cast<long>(outputW_) * outputH_;
  long apart = 0;  // pixels under the items kept apart so far
  for (size_t i = items().size(); i-- > first;) {
    Ready& r = ready_[i];
    SDL_Rect reach;
    if ((!r.kept.picture && !r.kept.drawn) || items()[i].fade != 255 || stillFrames_[i] >= FLAT_AFTER_FRAMES ||
        !SDL_IntersectRect(&r.reach, &whole, &reach) || static_cast<long>(reach.w) * reach.h * MOVING_SHARE > screenArea ||
        (apart + static_cast<long>(reach.w) * reach.h) * ALL_MOVING_SHARE > screenArea)
      continue;
    // Nothing may lie over it but layers clear all over its reach and other items kept apart.
    bool clear = true;
    auto layer = std::lower_bound(flats_.begin(), flats_.end(), i + 1,
                                  [](const FlatLayer& flat, size_t at) { return flat.start() < at; });
    for (size_t j = i + 1; j < items().size() && clear; ++j) {
      if (layer != flats_.end() && layer->start() == j) {
        clear = layer->ClearOver(reach);
        j = layer->end() - 1;
        ++layer;
      } else {
        clear = ready_[j].apart || !Meet(ready_[j].reach, reach);
      }
    }
    if (!clear) continue;
    r.apart = true;
    apart += static_cast<long>(reach.w) * reach.h;
  }
}

void SceneRenderer::ShowMovingItems(SDL_Surface* screen, const std::vector<SDL_Rect>& areas) {
  SDL_RenderFlush(renderer_);
  const SDL_Rect whole{0, 0, outputW_, outputH_};
  apartItems_.clear();
  for (size_t i = 0; i < items().size(); ++i) {
    SDL_Rect reach;
    if (!ready_[i].apart || !SDL_IntersectRect(&ready_[i].reach, &whole, &reach)) {
      backdrop_.Forget(i);
      continue;
    }
    apartItems_.push_back(i);
    // A reach that changed lies within the areas.
    for (const SDL_Rect& area : areas)
      if (Meet(reach, area)) backdrop_.Keep(i, reach, screen, area);
  }
  backdrop_.Trim(items().size());
  // Item by item over the areas, which do not overlap.
  for (const size_t i : apartItems_)
    for (const SDL_Rect& area : areas)
      if (Meet(ready_[i].reach, area)) DrawItemAt(i, ready_[i].kept, &area);
}

bool SceneRenderer::ChangedAreas(std::vector<SDL_Rect>& areas, std::vector<bool>& redrawn) const {
  if (outputW_ != drawnW_ || outputH_ != drawnH_ || !(clearColour() == drawnClear_) || items().size() != drawn_.size())
    return false;
  const SDL_Rect screen{0, 0, outputW_, outputH_};
  auto add = [&](SDL_Rect area, bool redraw) {
    if (!SDL_IntersectRect(&area, &screen, &area)) return;
    // Overlapping areas become one, so nothing is drawn twice over.
    for (size_t i = 0; i < areas.size();)
      if (SDL_HasIntersection(&areas[i], &area)) {
        SDL_UnionRect(&areas[i], &area, &area);
        redraw = redraw || redrawn[i];
        areas.erase(areas.begin() + static_cast<long>(i));
        redrawn.erase(redrawn.begin() + static_cast<long>(i));
        i = 0;
      } else {
        ++i;
      }
    areas.push_back(area);
    redrawn.push_back(redraw);
  };
  for (const SDL_Rect& box : reworked_) add(box, true);
  for (size_t i = 0; i < items().size(); ++i) {
    // Where a moving item was and is, only the backdrop kept under it need be put back.
    if (!Changed(i)) continue;
    add(drawnReady_[i].reach, !drawnReady_[i].apart);
    add(ready_[i].reach, !ready_[i].apart);
    if (areas.size() > MAX_CHANGED_AREAS) return false;
  }
  float changed = 0;
  for (const SDL_Rect& a : areas) changed += static_cast<float>(a.w) * static_cast<float>(a.h);
  return changed <= MAX_CHANGED_SHARE * static_cast<float>(outputW_) * static_cast<float>(outputH_);
}

bool SceneRenderer::Changed(size_t i) const {
  // An item now drawn from a kept copy, or no longer, may differ by an edge pixel; a fill mixed in advance, or
  // no longer, by a unit of colour.
  const Ready &now = ready_[i], &last = drawnReady_[i];
  return stillFrames_[i] == 0 || !(now.kept == last.kept) || now.overBackground != last.overBackground ||
         now.apart != last.apart;
}

void SceneRenderer::KeepRows(size_t i) {
  Ready& r = ready_[i];
  // Needed of an item that changes, now and the frame before; one that has not changed for a while is drawn as
  // it was, unless it changes kind, and then its area is drawn whole.
  if (!r.kept.picture || stillFrames_[i] > 1) return;
  const SDL_Rect place = BakedPlace(items()[i], r.kept.w, r.kept.h);
  r.rows = static_cast<int>(rows_.size()), r.top = place.y, r.height = r.kept.picture->height();
  for (int y = 0; y < r.height; ++y) {
    const auto [x0, x1] = r.kept.picture->Shown(y);
    rows_.push_back({place.x + x0, place.x + x1});
  }
}

void SceneRenderer::CutIntoBands(size_t first) {
  changedItems_.clear();
  for (size_t i = first, next = 0; i < items().size(); ++i) {
    if (const FlatLayer* flat = FlatAt(i, next)) i = flat->end() - 1;
    else if (Changed(i)) changedItems_.push_back(i);
  }
  cut_.clear();
  cutRedrawn_.clear();
  for (size_t a = 0; a < areas_.size(); ++a) {
    if (!redrawn_[a] || !Bands(areas_[a], cut_)) cut_.push_back(areas_[a]);
    cutRedrawn_.resize(cut_.size(), redrawn_[a]);
  }
  std::swap(areas_, cut_);
  std::swap(redrawn_, cutRedrawn_);
}

bool SceneRenderer::Bands(const SDL_Rect& area, std::vector<SDL_Rect>& bands) {
  for (const SDL_Rect& box : reworked_)
    if (Meet(box, area)) return false;
  const int right = area.x + area.w, bottom = area.y + area.h;
  hull_.assign(static_cast<size_t>(area.h), {right, area.x});
  auto cover = [&](int y, const Span& s) {
    const int x0 = std::max(s.x0, area.x), x1 = std::min(s.x1, right);
    if (y < area.y || y >= bottom || x0 >= x1) return;
    Span& h = hull_[static_cast<size_t>(y - area.y)];
    h.x0 = std::min(h.x0, x0), h.x1 = std::max(h.x1, x1);
  };
  auto coverRows = [&](const Ready& r, const std::vector<Span>& rows) {
    for (int y = 0; y < r.height; ++y) cover(r.top + y, rows[static_cast<size_t>(r.rows + y)]);
  };
  for (const size_t i : changedItems_) {
    const Ready &now = ready_[i], &last = drawnReady_[i];
    if (!Meet(now.reach, area) && !Meet(last.reach, area)) continue;
    if (last.rows < 0 || (now.rows < 0 && !now.apart)) return false;
    coverRows(last, drawnRows_);
    if (!now.apart) {
      coverRows(now, rows_);
      continue;
    }
    // The backdrop under it is kept anew, all over its reach.
    for (int y = now.reach.y; y < now.reach.y + now.reach.h; ++y) cover(y, {now.reach.x, now.reach.x + now.reach.w});
  }
  // Rows go into a band until the pixels in it that cannot have changed come to more than starting another costs.
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;  // the band being made, empty while there is none
  int shown = 0;                       // its pixels that may have changed
  for (int y = area.y; y < bottom; ++y) {
    const Span& s = hull_[static_cast<size_t>(y - area.y)];
    if (s.x0 >= s.x1) continue;
    const int left = std::min(x0, s.x0), end = std::max(x1, s.x1);
    if (y0 < y1 && (end - left) * (y + 1 - y0) - shown - (s.x1 - s.x0) <= BAND_WASTE) {
      x0 = left, x1 = end, y1 = y + 1, shown += s.x1 - s.x0;
      continue;
    }
    if (y0 < y1) bands.push_back({x0, y0, x1 - x0, y1 - y0});
    x0 = s.x0, x1 = s.x1, y0 = y, y1 = y + 1, shown = s.x1 - s.x0;
  }
  if (y0 < y1) bands.push_back({x0, y0, x1 - x0, y1 - y0});
  return true;
}

bool SceneRenderer::OverBackgroundOnly(size_t index) const {
  for (size_t i = 0; i < index; ++i)
    if (Overlap(items()[i], items()[index])) return false;
  return true;
}

void SceneRenderer::DrawPlain(const DrawItem& item) {
  SDL_SetTextureColorMod(item.texture, item.r, item.g, item.b);
  SDL_SetTextureAlphaMod(item.texture, item.opacity());
  const SDL_FRect to{item.x, item.y, item.w, item.h};
  if (item.border > 0) return CopySliced(renderer_, item.texture, item.border, item.borderScale, to);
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

}  // namespace engine::sdl
