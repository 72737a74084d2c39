/*
 * Turns a scene into one flat list of items in drawing order: world sprites by their sorting
 * order, world particles, the interface tree, then the sprites marked to lie over the interface.
 * Each listing starts the list afresh, but pictures and texts keep what was worked out in slots
 * handed out by turn, so an element whose inputs held since the last listing reuses its finished
 * item. Sprites and particles are worked out anew each time. Opacity and clips are passed down the
 * interface tree and settled on each item as it is finished, where those that would not show are
 * dropped.
 */
#include "engine/sdl/draw_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene.h"
#include "engine/sdl/sprites.h"
#include "engine/sdl/text_cache.h"

namespace engine::sdl {
namespace {

// The object's first component of kind T, when it is enabled.
template <class T>
const T* Shown(const GameObject& o) {
  const T* c = o.GetComponent<T>();
  return c && c->enabled ? c : nullptr;
}

// What an interface element shows and how: of each kind its first component, when that one is enabled.
// Found in one pass, as every element of every screen is looked at on every frame.
struct Parts {
  const CanvasGroup* group = nullptr;
  const Image* image = nullptr;
  const Text* text = nullptr;
  const ParticleEffect* effect = nullptr;
  const ScrollView* scroll = nullptr;
  const Button* button = nullptr;

  explicit Parts(const GameObject& o) {
    // Last to first, so each kind ends with its first; the commonest kinds are tried first.
    const auto& all = o.components();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      const Component& c = **it;
      // The chain stops at the first kind that matches, so Take must answer true for a disabled
      // component as well.
      Take(c.As<Image>(), image) || Take(c.As<Text>(), text) || Take(c.As<Button>(), button) ||
          Take(c.As<CanvasGroup>(), group) || Take(c.As<ScrollView>(), scroll) || Take(c.As<ParticleEffect>(), effect);
    }
  }
  // Whether the component is of the slot's kind.
  template <class T>
  static bool Take(const T* found, const T*& slot) {
    if (!found) return false;
    // A disabled component empties the slot instead of being passed over. With a disabled image
    // before an enabled one, the walk from the back sets the second and then clears it, so neither
    // shows.
    slot = found->enabled ? found : nullptr;
    return true;
  }
};

// A pressed button darkens its picture; one that cannot be pressed fades.
Color ButtonLook(const Button* button, Color c) {
  if (!button) return c;
  if (button->pressed()) c.r *= 0.78f, c.g *= 0.78f, c.b *= 0.78f;
  if (!button->interactable) c.a *= 0.5f;
  return c;
}

// Rounds outward, so a pixel covered only in part stays inside: x 10.4 and width 5.2 end at 15.6,
// which gives pixels 10 to 16, a width of 6.
SDL_Rect ToPixels(const ScreenRect& r) {
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void DrawList::List(const Scene& scene) {
  items_.clear();
  shownTexts_.clear();
  sprites_.StartListing();
  texts_.StartListing();
  clear_ = scene.camera().backgroundColor;
  if (scene.world().activeSelf()) ListWorld(scene);
  const GameObject& canvas = scene.canvas();
  if (canvas.activeSelf() && canvas.rect)
    ListUi(canvas, UiSystem::CanvasLayout(scene.screenSize), canvas.parent() ? UiSystem::GroupAlpha(*canvas.parent()) : 1,
           {});
  // Goes through the sprites ListWorld collected above, hence the same condition: with the world
  // inactive, worldSprites_ would still hold pointers from an earlier listing.
  if (scene.world().activeSelf()) ListSprites(scene, true);
  // Only what this listing made is kept: its texts were all asked for or kept in it.
  pictures_.resize(std::exchange(pictureTurn_, 0));
  // The exchange gives the number of slots used and sets the turn back to 0 for the next listing.
  // If 40 were held and 37 used, the last three go, and with them pointers to rendered texts that
  // nothing kept this time.
  madeTexts_.resize(std::exchange(textTurn_, 0));
}

// Walks depth first, so a parent comes before its children. An inactive object hides its whole
// subtree, while a disabled sprite hides only itself.
void DrawList::CollectWorld(const GameObject& object) {
  if (!object.activeSelf()) return;
  if (const auto* sprite = Shown<SpriteRenderer>(object))
    worldSprites_.push_back({sprite, static_cast<int>(worldSprites_.size())});
  if (const auto* effect = Shown<ParticleEffect>(object); effect && !effect->particles().empty())
    worldParticles_.push_back(effect);
  for (const auto& child : object.children()) CollectWorld(*child);
}

void DrawList::ListWorld(const Scene& scene) {
  worldSprites_.clear();
  worldParticles_.clear();
  CollectWorld(scene.world());
  // By sorting order, then in the tree's order; a stable sort would take a buffer every frame.
  std::sort(worldSprites_.begin(), worldSprites_.end(), [](const WorldSprite& a, const WorldSprite& b) {
    // Sorting orders 1, 0, 1 at tree places 0, 1, 2 come out as places 1, 0, 2. Without the tree
    // order, equal sprites could swap from frame to frame.
    return a.sprite->sortingOrder != b.sprite->sortingOrder ? a.sprite->sortingOrder < b.sprite->sortingOrder
                                                            : a.treeOrder < b.treeOrder;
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
      c.a *= p.opacity();
      ListTurned(texture ? texture : sprites_.white(), false, camera.WorldToScreen(o.LocalToWorld(p.position), screen),
                 scale * p.size * ppu, o.WorldAngle() + p.angle, c, {});
    }
  }
}

// Runs twice in a listing, before and after the interface; each sprite is taken by just one of the
// two passes.
void DrawList::ListSprites(const Scene& scene, bool overInterface) {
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

// Lists an element before its children, so they are drawn over it. `rowsOf` is set only when this
// element is the content of a scroll view, and then its direct children are tested as rows.
void DrawList::ListUi(const GameObject& element, const UiSystem::Layout& layout, float alpha, const Clip& clip,
                      const ScrollView* rowsOf) {
  const Parts parts(element);
  // Group alphas multiply on the way down: 0.5 within 0.5 leaves 0.25. At zero the whole subtree
  // is skipped.
  if (parts.group) alpha *= parts.group->alpha;
  if (alpha <= 0) return;
  Vec2 scale;
  // A group that only holds others shows nothing of its own.
  const bool shows = parts.image || parts.text || parts.effect || parts.scroll;
  // `scale` is filled only here; the branches that read it each need one of the parts counted in
  // `shows`.
  const ScreenRect rect = shows ? UiSystem::ToScreen(layout, &scale) : ScreenRect{};
  // What a picture shows lies inside its rectangle.
  if (parts.image && !clip.Hides(rect.x, rect.y, rect.w, rect.h))
    ListImage(*parts.image, parts.button, rect, scale, alpha, clip);
  if (parts.text) ListText(element, *parts.text, rect, scale, alpha, clip);
  if (const auto* effect = parts.effect; effect && !effect->particles().empty()) {
    SDL_Texture* texture = sprites_.Find(effect->sprite).texture;
    for (const auto& p : effect->particles()) {
      Color c = effect->color;
      c.a *= alpha * p.opacity();
      ListTurned(texture ? texture : sprites_.white(), false, rect.centre() + Vec2{p.position.x, -p.position.y} * scale,
                 scale * p.size, p.angle, c, clip);
    }
  }
  Clip inner;
  if (parts.scroll) {
    const SDL_Rect own = ToPixels(rect);
    SDL_Rect within = own;
    if (clip.w >= 0) {
      const SDL_Rect outer{clip.x, clip.y, clip.w, clip.h};
      // A scroll view wholly outside the clip around it can show none of its children, so the walk
      // ends here. Otherwise they get the overlap: 80 to 150 within 0 to 100 leaves 80 to 100.
      if (!SDL_IntersectRect(&outer, &own, &within)) return;
    }
    inner = Clip(within.x, within.y, within.w, within.h);
  }
  const Clip& childClip = parts.scroll ? inner : clip;
  for (const auto& child : element.children()) {
    if (!child->activeSelf() || !child->rect) continue;
    const UiSystem::Layout childLayout = UiSystem::ChildLayout(layout, *child);
    // A long list's rows out of view are most of its elements.
    if (rowsOf && childClip.HidesRow(UiSystem::ToScreen(childLayout), rowsOf->rowReach)) continue;
    const bool rows = parts.scroll && child.get() == parts.scroll->content;
    ListUi(*child, childLayout, alpha, childClip, rows ? parts.scroll : nullptr);
  }
}

void DrawList::Add(DrawItem& item, Color tint, float fade, const Clip& clip) {
  if (Finish(item, tint, fade, clip)) items_.push_back(item);
}

// Fills in the tint, fade and clip, and tells whether the item shows. On false the item may be
// only partly filled and must not be listed.
bool DrawList::Finish(DrawItem& item, Color tint, float fade, const Clip& clip) {
  // An upright item wholly outside its clip shows nothing, as the rows of a long list out of view.
  if (item.angle == 0 && clip.Hides(item.x, item.y, item.w, item.h)) return false;
  item.r = ChannelByte(tint.r), item.g = ChannelByte(tint.g), item.b = ChannelByte(tint.b);
  item.a = ChannelByte(tint.a);
  item.fade = ChannelByte(fade);
  // Needs both `a` and `fade` set above. Faint values can round away: a 1 under a fade of 100
  // gives 227 / 255, which is 0, while under 128 it gives 1 and stays.
  if (item.opacity() == 0) return false;
  item.clipX = clip.x, item.clipY = clip.y, item.clipW = clip.w, item.clipH = clip.h;
  return true;
}

// Slots go by order alone: the nth picture of this listing gets the slot of the nth in the last.
// An element added midway shifts those after it onto others' slots, where their inputs are
// compared and remade if different.
template <class Inputs>
DrawList::Made<Inputs>& DrawList::Turn(std::vector<Made<Inputs>>& made, size_t& turn) {
  // Sixteen and eighteen fields of four bytes: no padding to compare.
  static_assert(sizeof(PictureInputs) == 16 * 4 && sizeof(TextInputs) == 18 * 4);
  // Growing the vector may move its slots, so a caller must be done with its reference before the
  // next turn is taken.
  if (turn == made.size()) made.emplace_back();
  return made[turn++];
}

void DrawList::ListImage(const Image& image, const Button* button, const ScreenRect& rect, Vec2 scale, float alpha,
                         const Clip& clip) {
  // Whatever MakePicture depends on in the element must be in here or in the name, or a change to
  // it would leave the old item on the screen. The button's state comes in through the colour.
  const PictureInputs in{ButtonLook(button, image.color), rect, scale.x, alpha, image.slice, image.preserveAspect,
                         clip.x, clip.y, clip.w, clip.h};
  Made<PictureInputs>& made = Turn(pictures_, pictureTurn_);
  if (made.Renew(in, image.sprite)) MakePicture(in, made);
  if (made.listed) items_.push_back(made.item);
}

void DrawList::MakePicture(const PictureInputs& in, Made<PictureInputs>& made) {
  const Clip clip(in.clipX, in.clipY, in.clipW, in.clipH);
  const ScreenRect& rect = in.rect;
  const Sprites::Sprite* sprite = made.name.empty() ? nullptr : &sprites_.Find(made.name);
  DrawItem item;
  item.x = rect.x, item.y = rect.y, item.w = rect.w, item.h = rect.h;
  if (sprite && sprite->texture) {
    item.texture = sprite->texture;
    item.opaque = sprite->opaque;
    if (in.slice > 0) {
      item.border = in.slice;
      item.borderScale = in.borderScale;
    } else if (in.preserveAspect && sprite->width > 0 && sprite->height > 0) {
      // The smaller ratio fits both sides: a 200 by 100 picture in a 100 by 100 box gets 0.5, so
      // it is 100 by 50 and starts 25 down. Slicing, tested first, ignores the aspect.
      const float fit = std::min(rect.w / sprite->width, rect.h / sprite->height);
      item.w = sprite->width * fit, item.h = sprite->height * fit;
      item.x = rect.x + (rect.w - item.w) / 2, item.y = rect.y + (rect.h - item.h) / 2;
    }
  }
  made.listed = Finish(item, in.colour, in.fade, clip);
  made.item = item;
}

void DrawList::ListText(const GameObject& element, const Text& text, const ScreenRect& rect, Vec2 scale, float alpha,
                        const Clip& clip) {
  if (text.text.empty()) return;
  const TextInputs in{text.color, rect, text.fontSize, scale.y, alpha, static_cast<int>(text.alignment), text.wrap,
                      text.bold, clip.x, clip.y, clip.w, clip.h};
  Made<TextInputs>& made = Turn(madeTexts_, textTurn_);
  // A reused text asks the cache for nothing, so it is marked as still in use there; its item
  // points to the cached texture.
  if (made.Renew(in, text.text)) MakeText(in, made);
  else if (made.shown) texts_.Keep(*made.rendered);
  if (made.shown && alpha >= 0.01f) shownTexts_.push_back({&element, &text, rect, made.width, made.height});
  if (made.listed) items_.push_back(made.item);
}

void DrawList::MakeText(const TextInputs& in, Made<TextInputs>& made) {
  // Cleared first, since the slot may hold another text's result and the early returns below leave
  // it as it is.
  made.listed = made.shown = false;
  const Clip clip(in.clipX, in.clipY, in.clipW, in.clipH);
  const ScreenRect& rect = in.rect;
  const std::string& text = made.name;
  // Alignments count along rows of three: 5 is column 2, row 1, so right and middle.
  const int column = in.alignment % 3, row = in.alignment / 3;
  const auto lineAlign = static_cast<TextCache::LineAlign>(column);
  const int pixelSize = static_cast<int>(std::lround(in.fontSize * in.scale));
  // At least 1 when wrapping, because 0 means no wrapping.
  const int wrapWidth = in.wrap ? std::max(1, static_cast<int>(rect.w)) : 0;
  // Under a clip a text is measured first, and its texture made only once it shows.
  auto find = [&](int size) {
    return clip.w >= 0 ? texts_.Measure(text, size, in.bold, wrapWidth, lineAlign)
                       : texts_.Get(text, size, in.bold, wrapWidth, lineAlign);
  };
  int drawnSize = pixelSize;
  const TextCache::Rendered* r = find(pixelSize);
  // A text longer than its box was made for (a translation) is drawn smaller, down to 0.59 of its size.
  auto tooBig = [&](const TextCache::Rendered& t) {
    return t.height > rect.h * Text::MAX_HEIGHT_OVER || (!in.wrap && t.width > rect.w * Text::MAX_WIDTH_OVER);
  };
  for (int size = pixelSize, tries = 0; r && tries < 5 && size > 1 && tooBig(*r); ++tries) {
    // Whole-number steps drop the fraction: 40 goes to 36, 32, 28, 25, 22. After five tries the
    // text is shown even if still too big.
    size = size * 9 / 10;
    if (const TextCache::Rendered* smaller = find(size)) r = smaller, drawnSize = size;
  }
  if (!r) return;
  const float w = static_cast<float>(r->width), h = static_cast<float>(r->height);
  const float x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.w - w) / 2 : rect.x + rect.w - w;
  const float y = row == 0 ? rect.y : row == 1 ? rect.y + (rect.h - h) / 2 : rect.y + rect.h - h;
  DrawItem item;
  item.x = std::round(x), item.y = std::round(y), item.w = w, item.h = h;
  if (clip.Hides(item.x, item.y, w, h)) return;
  // A text that was only measured gets its texture here, at the size settled on above, so it
  // matches the place worked out from that measure.
  if (!r->texture && !(r = texts_.Get(text, drawnSize, in.bold, wrapWidth, lineAlign))) return;
  item.texture = r->texture;
  // Set whatever Finish answers: a text with no opacity is not listed, yet its rendering is still
  // kept and its place still recorded.
  made.shown = true, made.rendered = r, made.width = r->width, made.height = r->height;
  made.listed = Finish(item, in.colour, in.fade, clip);
  made.item = item;
}

void DrawList::ListTurned(SDL_Texture* texture, bool opaque, Vec2 centre, Vec2 size, float degrees, Color tint,
                          const Clip& clip) {
  if (!texture) return;
  const float w = std::abs(size.x), h = std::abs(size.y);
  if (w < 0.01f || h < 0.01f) return;
  DrawItem item;
  item.texture = texture;
  item.opaque = opaque;
  // A negative size mirrors the picture about its centre: -30 by 20 is drawn 30 by 20, flipped
  // left to right.
  item.flip = (size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (size.y < 0 ? SDL_FLIP_VERTICAL : 0);
  item.x = centre.x - w / 2, item.y = centre.y - h / 2, item.w = w, item.h = h;
  // Angles come in anticlockwise and items turn clockwise, hence the sign; 450 becomes -90.
  item.angle = static_cast<float>(-std::fmod(static_cast<double>(degrees), 360.0));
  if (item.angle == 0) item.angle = 0;  // no negative zero, so equal frames compare equal
  // The fade is 1 because interface particles already have their groups' alpha multiplied into the
  // tint.
  Add(item, tint, 1, clip);
}

}  // namespace engine::sdl
