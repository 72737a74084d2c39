/*
 * Computes where interface elements lie in reference units and rewrites their rectangles for a
 * tall or a wide window. The setters record their choices in one Placements component per element,
 * and its arrangement callback has Apply work out the rectangle from them. Text sizes and touch
 * areas get callbacks of their own, while a note is placed once, when asked. Measuring walks up
 * the parents' current rectangles, so a parent must have its placement for the window before its
 * children are measured.
 */
#include "app/arrange_kit.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/ui_kit.h"

namespace app::kit {
using namespace engine;

namespace {

// Where a frame comes to rest.
class RestingPlace : public Behaviour<RestingPlace> {
 public:
  Vec2 anchorMin, anchorMax;
};

// A rectangle in reference units, y up, from the canvas's lower left corner.
struct Box {
  Vec2 min, size;
};

// The size is the anchor span plus sizeDelta, and the pivot is set from the anchors plus the
// offset. In a parent 1000 wide, anchors at 0.5, width 200, pivot 1 and offset -40 put the pivot
// at 460 and the left edge at 260.
Box ChildBox(const Box& parent, const GameObject& child) {
  RectTransform r = *child.rect;
  if (const auto* rest = child.GetComponent<RestingPlace>()) r.anchorMin = rest->anchorMin, r.anchorMax = rest->anchorMax;
  const Vec2 low = parent.min + r.anchorMin * parent.size, high = parent.min + r.anchorMax * parent.size;
  const Vec2 size = (high - low) + r.sizeDelta;
  const Vec2 pivotAt = low + (high - low) * r.pivot + r.anchoredPosition;
  return {pivotAt - size * r.pivot, size};
}

// Where the element lies once every frame above it has come to rest and nothing is scaled.
Box RestBox(const GameObject& element) {
  std::vector<const GameObject*> chain;
  // The walk stops at the object without a parent, whose box is taken to be the whole window; the
  // boxes are then worked out from the outermost inwards.
  for (const GameObject* o = &element; o && o->rect && o->parent(); o = o->parent()) chain.push_back(o);
  const Scene& scene = element.scene();
  const float f = UiSystem::ScaleFactor(scene.screenSize);
  Box box{{0, 0}, scene.screenSize * (1 / f)};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) box = ChildBox(box, **it);
  return box;
}

// The safe area in the same units: min and max corners.
Box SafeBox(const Scene& scene) {
  const float f = UiSystem::ScaleFactor(scene.screenSize);
  const SafeArea& s = scene.safeArea;
  const Vec2 min{s.left / f, s.bottom / f};
  const Vec2 max = scene.screenSize * (1 / f) - Vec2{s.right / f, s.top / f};
  return {min, max - min};
}

// Each call adds a further Arrangement, so an element can carry several callbacks.
void AddArrangement(GameObject& element, std::function<void()> arrange) {
  element.AddComponent<Arrangement>().arrange = std::move(arrange);
}

}  // namespace

// A square window counts as wide.
bool Upright(const Scene& scene) { return scene.screenSize.y > scene.screenSize.x; }

float Thumb(const Scene& scene) { return Upright(scene) ? THUMB_UPRIGHT : THUMB_WIDE; }

RectTransform Placement(Vec2 min, Vec2 max) {
  RectTransform r;
  r.anchorMin = min, r.anchorMax = max, r.sizeDelta = {0, 0};
  return r;
}

RectTransform Placement(Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 offset) {
  RectTransform r;
  r.anchorMin = r.anchorMax = anchor;
  r.pivot = pivot, r.sizeDelta = size, r.anchoredPosition = offset;
  return r;
}

namespace {

// An element's placements in both arrangements, and whether it is drawn in from under the insets.
class Placements : public Behaviour<Placements> {
 public:
  RectTransform wide;
  std::optional<RectTransform> upright;
  enum class Safe { ANYWHERE, INSET, MOVED_IN } safe = Safe::ANYWHERE;
  float aspect = 0;  // width over height it is narrowed to; 0 leaves it as placed
};

// Narrows the rectangle about its middle to `aspect` within the box it now fills.
void Narrow(RectTransform& r, const Box& box, float aspect) {
  const Vec2 size{std::min(box.size.x, aspect * box.size.y), std::min(box.size.y, box.size.x / aspect)};
  const Vec2 less = box.size - size;
  r.sizeDelta = r.sizeDelta - less;
  r.anchoredPosition = r.anchoredPosition + less * (Vec2{0.5f, 0.5f} - r.pivot);
}

// How far to move a span to bring it inside the safe span; a span too long for it keeps its low end in.
float MoveIn(float low, float size, float safeLow, float safeSize) {
  if (low < safeLow) return safeLow - low;
  // The larger move wins, so the low end never leaves the safe span: low 100, size 500 and a safe
  // span of 0 to 400 give max(-100, -200) = -100.
  if (low + size > safeLow + safeSize) return std::max(safeLow - low, safeLow + safeSize - low - size);
  return 0.0f;
}

void Apply(GameObject& element, const Placements& p) {
  RectTransform& r = *element.rect;
  // Starting afresh from the stored placement keeps the corrections below from adding up over
  // repeated runs.
  r = Upright(element.scene()) && p.upright ? *p.upright : p.wide;
  if (p.aspect > 0) Narrow(r, RestBox(element), p.aspect);
  if (p.safe == Placements::Safe::ANYWHERE) return;
  // Measured after narrowing, so the insets are checked against the final shape.
  const Box box = RestBox(element), safe = SafeBox(element.scene());
  if (p.safe == Placements::Safe::MOVED_IN) {
    r.anchoredPosition = r.anchoredPosition + Vec2{MoveIn(box.min.x, box.size.x, safe.min.x, safe.size.x),
                                                   MoveIn(box.min.y, box.size.y, safe.min.y, safe.size.y)};
    return;
  }
  const Vec2 low{std::max(0.0f, safe.min.x - box.min.x), std::max(0.0f, safe.min.y - box.min.y)};
  const Vec2 high{std::max(0.0f, box.min.x + box.size.x - safe.min.x - safe.size.x),
                  std::max(0.0f, box.min.y + box.size.y - safe.min.y - safe.size.y)};
  r.sizeDelta = r.sizeDelta - low - high;
  // Keeps the opposite edge still: with the pivot at 0.5, an overlap of 60 on the left takes 60
  // off the width and moves the middle 30 right.
  r.anchoredPosition = r.anchoredPosition + low * (Vec2{1, 1} - r.pivot) - high * r.pivot;
}

// The first call stores the current rectangle as the wide placement, so build the element fully
// before it; a later change to the rectangle is overwritten when Apply runs. Further calls share
// the one callback, and INSET and MOVED_IN replace each other.
Placements& PlacementsOf(GameObject& element) {
  if (auto* p = element.GetComponent<Placements>()) return *p;
  Placements& p = element.AddComponent<Placements>();
  p.wide = *element.rect;
  AddArrangement(element, [&element] { Apply(element, *element.GetComponent<Placements>()); });
  return p;
}

}  // namespace

GameObject& Arrange(GameObject& element, const RectTransform& upright) {
  PlacementsOf(element).upright = upright;
  return element;
}

GameObject& KeepAspect(GameObject& element, float aspect) {
  PlacementsOf(element).aspect = aspect;
  return element;
}

// Call this while the frame stands at rest, since it copies the anchors of that moment. Offsets
// and size are still read live.
void RestsAt(GameObject& frame) {
  auto& rest = frame.AddComponent<RestingPlace>();
  rest.anchorMin = frame.rect->anchorMin, rest.anchorMax = frame.rect->anchorMax;
}

GameObject& InsetBySafeArea(GameObject& element) {
  PlacementsOf(element).safe = Placements::Safe::INSET;
  return element;
}

GameObject& KeepInSafeArea(GameObject& element) {
  PlacementsOf(element).safe = Placements::Safe::MOVED_IN;
  return element;
}

void PlaceNoteBy(GameObject& note, const GameObject& near) {
  const Scene& scene = note.scene();
  if (!Upright(scene) || !note.parent()) return;
  constexpr float HEIGHT = 220, GAP = 24, WIDTH = 0.86f;
  const float f = UiSystem::ScaleFactor(scene.screenSize);
  const ScreenRect at = scene.ui().Place(near, scene.screenSize);
  // Screen y runs down from the top, while boxes here run up from the bottom, hence the
  // subtraction.
  const float nearTop = (scene.screenSize.y - at.y) / f, nearBottom = (scene.screenSize.y - at.y - at.h) / f;
  const Box parent = RestBox(*note.parent()), safe = SafeBox(scene);
  float top = nearBottom - GAP;
  // The note hangs from its top edge, so standing above `near` means adding its own height as well
  // as the gap.
  if (top - HEIGHT < safe.min.y) top = nearTop + GAP + HEIGHT;
  top = std::min(top, safe.min.y + safe.size.y);
  RectTransform& r = *note.rect;
  r = Placement({0.5f, 0}, {0.5f, 1}, {parent.size.x * WIDTH, HEIGHT}, {0, top - parent.min.y});
}

Text& ArrangeText(Text& label, float uprightSize) {
  // Read now, so the label must still have its wide size when this is called.
  const float wide = label.fontSize;
  AddArrangement(label.gameObject(), [&label, wide, uprightSize] {
    label.fontSize = Upright(label.gameObject().scene()) ? uprightSize : wide;
  });
  return label;
}

GameObject& Reach(GameObject& control) {
  GameObject& reach = Element(control, "Reach", {0.5f, 0.5f}, {0.5f, 0.5f});
  AddImage(reach, CLEAR);
  AddArrangement(reach, [&reach, &control] {
    const Scene& scene = reach.scene();
    const float thumb = Thumb(scene);
    const Box around = RestBox(control);
    RectTransform& r = *reach.rect;
    // The anchors coincide at the control's middle, so sizeDelta is the whole size. A 140 x 60
    // control gets 184 x 184 upright and 140 x 128 wide.
    r.sizeDelta = {std::max(around.size.x, thumb), std::max(around.size.y, thumb)};
    // Centred again before measuring, or the last run's shift would count as part of the position.
    r.anchoredPosition = {0, 0};
    // Moved in, never shrunk: a control at the screen's edge reaches inwards.
    const Box box = RestBox(reach), safe = SafeBox(scene);
    r.anchoredPosition = {MoveIn(box.min.x, box.size.x, safe.min.x, safe.size.x),
                          MoveIn(box.min.y, box.size.y, safe.min.y, safe.size.y)};
  });
  return reach;
}

}  // namespace app::kit
