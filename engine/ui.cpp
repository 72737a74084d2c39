/*
 * Turns anchored rectangles into screen pixels and decides which control a press, drag or wheel
 * acts on. A layout is worked out from the canvas down, each child from its parent's, and hit
 * tests, touch areas and scrolling all read the same layouts. HandlePointer raycasts the frame's
 * pointer, climbs from the element hit to a button or scroll view, and holds those as raw pointers
 * from press to release. Forget therefore has to be called for a dying object before the next
 * HandlePointer, while its parent links still stand.
 */
#include "engine/ui.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene.h"

namespace engine {
namespace {

// How far a press may wander, in reference units, before it scrolls instead of pressing.
constexpr float DRAG_THRESHOLD = 24;

using Frame = UiSystem::Layout;

// Local units start at the bottom left with y up, hence the origin at the screen's lower edge and
// the negative y scale: on a 1920 by 1080 screen, local (0, 0) lands on pixel (0, 1080).
Frame CanvasFrame(Vec2 screenSize) {
  const float f = UiSystem::ScaleFactor(screenSize);
  return {{0, 0}, {screenSize.x / f, screenSize.y / f}, {0, screenSize.y}, {f, -f}};
}

// The recursion ends at an element with no parent, or whose parent has no rectangle: it counts as
// the canvas itself and its own rectangle is not read.
Frame FrameOf(const GameObject& element, Vec2 screenSize) {
  if (!element.parent() || !element.parent()->rect) return CanvasFrame(screenSize);
  return UiSystem::ChildLayout(FrameOf(*element.parent(), screenSize), element);
}

bool TakesPointer(const GameObject& o) {
  if (auto* image = o.GetComponent<Image>(); image && image->enabled && image->raycastTarget) return true;
  if (auto* text = o.GetComponent<Text>(); text && text->enabled && text->raycastTarget) return true;
  return false;
}

// Visits parents before children and siblings in order, and each later match overwrites `hit`, so
// what remains is the topmost. A child is tested even where it sticks out of its parent, unless a
// scroll view above it does not contain the point.
void RaycastTree(const GameObject& o, const Frame& parent, Vec2 point, bool clipped, const GameObject*& hit) {
  if (!o.activeSelf() || !o.rect) return;
  if (auto* group = o.GetComponent<CanvasGroup>(); group && !group->blocksRaycasts) return;
  const Frame frame = UiSystem::ChildLayout(parent, o);
  const bool inside = UiSystem::ToScreen(frame).Contains(point);
  if (inside && !clipped && TakesPointer(o)) hit = &o;
  const bool clipsChildren = o.GetComponent<ScrollView>() != nullptr;
  for (auto& child : o.children()) RaycastTree(*child, frame, point, clipped || (clipsChildren && !inside), hit);
}

// A disabled component is passed over and the climb goes on; a null start gives null.
template <class T>
T* NearestUp(GameObject* o) {
  for (; o; o = o->parent())
    if (auto* t = o->GetComponent<T>(); t && t->enabled) return t;
  return nullptr;
}

bool Within(const GameObject* o, const GameObject& ancestor) {
  for (; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

// How far the content can travel, in reference units: content 2000 high in a viewport of 800 gives
// 1200, and content shorter than the viewport gives 0. The height is read from sizeDelta, which
// equals it only while the content's vertical anchors coincide.
float ContentRange(const ScrollView& view) {
  if (!view.content || !view.content->rect) return 0;
  const Scene& scene = view.scene();
  const Vec2 screen = scene.screenSize;
  const float viewport = UiSystem::ToScreen(FrameOf(view.gameObject(), screen)).h / UiSystem::ScaleFactor(screen);
  return std::max(0.0f, view.content->rect->sizeDelta.y - viewport);
}

void ScrollTo(ScrollView& view, float y) {
  if (view.content && view.content->rect) view.content->rect->anchoredPosition.y = std::clamp(y, 0.0f, ContentRange(view));
}

}  // namespace

void ScrollView::SetVerticalNormalizedPosition(float position) {
  // Position 1 is offset 0, the top; with a range of 1200, position 0.25 gives offset 900.
  ScrollTo(*this, (1 - Clamp01(position)) * ContentRange(*this));
}

float ScrollView::VerticalNormalizedPosition() const {
  const float range = ContentRange(*this);
  if (range <= 0 || !content || !content->rect) return 1;
  return 1 - content->rect->anchoredPosition.y / range;
}

void ScrollView::Reveal(const GameObject& element) {
  if (!content || !content->rect || !Within(&element, *content)) return;
  const Vec2 screen = scene().screenSize;
  const float f = UiSystem::ScaleFactor(screen);
  const ScreenRect view = UiSystem::ToScreen(FrameOf(gameObject(), screen));
  const ScreenRect shown = UiSystem::ToScreen(FrameOf(element, screen));
  float y = content->rect->anchoredPosition.y;
  // Pixel distances are divided by the scale to become reference units: at scale 0.5, an element
  // reaching 30 pixels below the view adds 60 to the offset.
  if (shown.y < view.y) y -= (view.y - shown.y) / f;
  else if (shown.y + shown.h > view.y + view.h) y += (shown.y + shown.h - view.y - view.h) / f;
  ScrollTo(*this, y);
}

// A 1080 by 1920 window has `wide` 0.5625 and `turned` 1, so it gets their geometric mean, 0.75.
// The floor keeps divisions by the factor finite when the window has no size.
float UiSystem::ScaleFactor(Vec2 screenSize) {
  const float wide = std::min(screenSize.x / REFERENCE_WIDTH, screenSize.y / REFERENCE_HEIGHT);
  // A tall window meets the reference area turned on its side halfway, so its text does not shrink away.
  const float turned = std::min(screenSize.x / REFERENCE_HEIGHT, screenSize.y / REFERENCE_WIDTH);
  return std::max(1e-3f, screenSize.y > screenSize.x ? std::sqrt(wide * turned) : wide);
}

ScreenRect UiSystem::Place(const GameObject& element, Vec2 screenSize, Vec2* scale) const {
  const Frame f = FrameOf(element, screenSize);
  if (scale) *scale = {std::abs(f.scale.x), std::abs(f.scale.y)};
  return UiSystem::ToScreen(f);
}

namespace {
// The first part that takes the pointer replaces the starting area and later ones widen it, so the
// control's own rectangle counts only if it takes the pointer itself or nothing does. `root` lets
// the control be a button while buttons nested in it are left out with all they hold.
void GrowTouchArea(const GameObject& o, const Frame& frame, bool root, bool& any, ScreenRect& area) {
  if (!o.activeSelf() || !o.rect || (!root && o.GetComponent<Button>())) return;
  if (TakesPointer(o)) {
    const ScreenRect r = UiSystem::ToScreen(frame);
    if (!any) {
      area = r, any = true;
    } else {
      // The far edges are worked out before x and y change, since they need the old ones: x 10,
      // width 20 joined with x 0, width 15 ends at 30, giving x 0, width 30.
      const float right = std::max(area.x + area.w, r.x + r.w), bottom = std::max(area.y + area.h, r.y + r.h);
      area.x = std::min(area.x, r.x), area.y = std::min(area.y, r.y);
      area.w = right - area.x, area.h = bottom - area.y;
    }
  }
  for (auto& child : o.children()) GrowTouchArea(*child, UiSystem::ChildLayout(frame, *child), false, any, area);
}
}  // namespace

ScreenRect UiSystem::TouchArea(const GameObject& control, Vec2 screenSize) const {
  const Frame parent =
      control.parent() && control.parent()->rect ? FrameOf(*control.parent(), screenSize) : CanvasFrame(screenSize);
  const Frame frame = UiSystem::ChildLayout(parent, control, false);
  ScreenRect area = UiSystem::ToScreen(frame);
  bool any = false;
  GrowTouchArea(control, frame, true, any, area);
  return area;
}

ScreenRect UiSystem::PlaceAtRest(const GameObject& element, Vec2 screenSize) const {
  const Frame parent =
      element.parent() && element.parent()->rect ? FrameOf(*element.parent(), screenSize) : CanvasFrame(screenSize);
  return UiSystem::ToScreen(UiSystem::ChildLayout(parent, element, false));
}

UiSystem::Layout UiSystem::CanvasLayout(Vec2 screenSize) { return CanvasFrame(screenSize); }

float UiSystem::GroupAlpha(const GameObject& element) {
  float alpha = 1;
  for (const GameObject* o = &element; o; o = o->parent())
    if (auto* group = o->GetComponent<CanvasGroup>(); group && group->enabled) alpha *= group->alpha;
  return alpha;
}

GameObject* UiSystem::Raycast(Vec2 point, Vec2 screenSize) const {
  const GameObject* hit = nullptr;
  if (!canvas_.activeSelf()) return nullptr;
  const Frame canvas = CanvasFrame(screenSize);
  for (auto& child : canvas_.children()) RaycastTree(*child, canvas, point, false, hit);
  return const_cast<GameObject*>(hit);
}

bool UiSystem::Reachable(const GameObject& element, Vec2 screenSize) const {
  if (!element.activeInHierarchy() || element.destroyed()) return false;
  const GameObject* probe = &element;
  // The climb goes to the top, so with nested scroll views the outermost one becomes the probe.
  for (const GameObject* o = &element; o; o = o->parent()) {
    if (auto* group = o->GetComponent<CanvasGroup>(); group && !group->blocksRaycasts) return false;
    if (o->GetComponent<ScrollView>()) probe = o;
  }
  const GameObject* hit = Raycast(Place(*probe, screenSize).centre(), screenSize);
  return hit && Within(hit, *probe);
}

bool UiSystem::pointerOverUi() const {
  if (!pointerOverUi_) pointerOverUi_ = Raycast(pointer_, screen_) != nullptr;
  return *pointerOverUi_;
}

// Press, drag and release are handled in that order, so a press and release arriving in the same
// frame still click.
void UiSystem::HandlePointer(const Input& input, Vec2 screenSize) {
  pointer_ = input.pointerPosition, screen_ = screenSize;
  // Only a press, a release or a wheel needs what lies under the pointer.
  GameObject* hit = nullptr;
  if (input.pointerWentDown || input.pointerWentUp || input.wheel != 0) {
    hit = Raycast(pointer_, screen_);
    pointerOverUi_ = hit != nullptr;
  } else {
    pointerOverUi_.reset();
  }
  const float f = ScaleFactor(screenSize);

  if (input.pointerWentDown) {
    pressed_ = NearestUp<Button>(hit);
    // A button that cannot be pressed moves from `pressed_` to `refused_`, so at most one of the
    // two is set.
    refused_ = pressed_ && !pressed_->interactable ? std::exchange(pressed_, nullptr) : nullptr;
    if (pressed_) pressed_->pressed_ = true;
    dragging_ = NearestUp<ScrollView>(hit);
    dragStart_ = input.pointerPosition;
    // The drag is measured from this starting offset rather than added up frame by frame, so
    // clamping at an end loses no distance.
    dragContentStart_ = dragging_ && dragging_->content && dragging_->content->rect
                            ? dragging_->content->rect->anchoredPosition.y
                            : 0;
    dragMoved_ = false;
  }
  if (dragging_ && input.pointerHeld) {
    const float dy = dragStart_.y - input.pointerPosition.y;  // pixels upwards
    // At scale 0.5 the threshold is 12 pixels. Once passed it stays passed until the next press,
    // so moving back does not revive the click.
    if (std::abs(dy) > DRAG_THRESHOLD * f) dragMoved_ = true;
    if (dragMoved_) {
      if (pressed_) pressed_->pressed_ = false, pressed_ = nullptr;
      refused_ = nullptr;
      ScrollTo(*dragging_, dragContentStart_ + dy / f);
    }
  }
  if (input.pointerWentUp) {
    // The held pointers are emptied before a callback runs, so a handler finds no press or drag in
    // progress.
    Button* released = std::exchange(pressed_, nullptr);
    dragging_ = nullptr;
    if (Button* refused = std::exchange(refused_, nullptr);
        refused && hit && Within(hit, refused->gameObject()) && !refused->interactable && refused->onRefused)
      refused->onRefused();
    if (released) {
      released->pressed_ = false;
      if (hit && Within(hit, released->gameObject()) && released->interactable && released->onClick)
        released->onClick();
    }
  }
  if (input.wheel != 0) {
    // A positive wheel moves toward the top: one notch of 120 takes offset 300 to 180.
    if (ScrollView* view = NearestUp<ScrollView>(hit); view && view->content && view->content->rect)
      ScrollTo(*view, view->content->rect->anchoredPosition.y - input.wheel * view->wheelStep);
  }
}

// An object counts as within itself, so this covers both the control dying and any of its
// ancestors dying.
void UiSystem::Forget(const GameObject& dying) {
  if (pressed_ && Within(&pressed_->gameObject(), dying)) pressed_ = nullptr;
  if (refused_ && Within(&refused_->gameObject(), dying)) refused_ = nullptr;
  if (dragging_ && Within(&dragging_->gameObject(), dying)) dragging_ = nullptr;
}

}  // namespace engine
