#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "engine/input.h"
#include "engine/object.h"

namespace engine {

// Opacity and input for an object and everything under it.
class CanvasGroup : public Behaviour<CanvasGroup> {
 public:
  float alpha = 1;
  // While false, presses pass through the group and its buttons cannot be pressed.
  bool blocksRaycasts = true;
};

class Image : public Behaviour<Image> {
 public:
  Color color{};
  std::string sprite;   // image name under images/, empty for a plain rectangle
  int slice = 0;        // border of a nine-sliced sprite, in the sprite's pixels
  bool raycastTarget = true;
  bool preserveAspect = false;
};

class Text : public Behaviour<Text> {
 public:
  enum class Align { TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTER, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT };
  std::string text;
  float fontSize = 48;  // reference units
  Color color{0, 0, 0, 1};
  Align alignment = Align::CENTER;
  bool wrap = true;  // break lines at the rectangle's width; '\n' always breaks
  bool bold = false;
  bool raycastTarget = false;
  // How far a text's lines may reach past its rectangle before it is drawn smaller: the face's leading over a
  // box drawn round the letters, and a name that runs on over a narrow list.
  static constexpr float MAX_HEIGHT_OVER = 1.3f, MAX_WIDTH_OVER = 1.1f;
};

class Button : public Behaviour<Button> {
 public:
  bool interactable = true;
  bool focusable = true;       // reached by the arrows and Tab; a screen that takes the keys itself turns it off
  bool startsFocused = false;  // the control a player most likely wants when its screen opens
  std::function<void()> onClick;
  // A press and release on it while it cannot be pressed, such as a locked level: it may say why.
  std::function<void()> onRefused;
  bool pressed() const { return pressed_; }

 private:
  friend class UiSystem;
  bool pressed_ = false;
};

// Drags and wheels its `content` child up and down inside its own rectangle, which clips it.
class ScrollView : public Behaviour<ScrollView> {
 public:
  GameObject* content = nullptr;
  float wheelStep = 120;  // reference units per notch
  // What a row (a child of the content) shows lies within its rectangle grown by this share of its size on
  // each side, so a row lying wholly farther out of view is not looked at when the list is drawn.
  float rowReach = 0.5f;

  // 1 shows the top of the content, 0 the bottom.
  void SetVerticalNormalizedPosition(float position);
  float VerticalNormalizedPosition() const;
  // Scrolls the least that shows the whole of an element of the content.
  void Reveal(const GameObject& element);
  void Relink(const CloneMap& map) override { content = map.Find(content); }
};

// An on-screen rectangle in pixels, y down.
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 centre() const { return {x + w / 2, y + h / 2}; }
};

// How far in from each edge of the window, in its pixels, a notch, rounded corners or a system bar may
// cover the picture: controls and texts keep inside, backgrounds may run under. None on a desktop.
struct SafeArea {
  float left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const SafeArea&, const SafeArea&) = default;
};

// Lays its object out again before the first frame and whenever the window's size or safe area changes,
// shown or not: a screen picks its upright or wide arrangement here. Runs parents before children.
class Arrangement : public Behaviour<Arrangement> {
 public:
  std::function<void()> arrange;
};

// Lays out the interface on the screen and routes the pointer to it.
class UiSystem {
 public:
  static constexpr float REFERENCE_WIDTH = 1920, REFERENCE_HEIGHT = 1080;

  explicit UiSystem(GameObject& canvas) : canvas_(canvas) {}

  // Reference units to pixels for this screen: the whole reference area fits.
  static float ScaleFactor(Vec2 screenSize);
  // Where an element lies on the screen, and how much it is scaled there.
  ScreenRect Place(const GameObject& element, Vec2 screenSize, Vec2* scale = nullptr) const;
  // Where a press reaches a control: its own rectangle and those of the parts under it that take the
  // pointer (a touch area may be larger than the picture), not those of controls inside it; at rest, as if the
  // control were not pulsing.
  ScreenRect TouchArea(const GameObject& control, Vec2 screenSize) const;
  // The same without the element's own scale, as if it were not pulsing: a frame round it keeps still.
  ScreenRect PlaceAtRest(const GameObject& element, Vec2 screenSize) const;
  // Opacity of an element: its groups' alphas multiplied.
  static float GroupAlpha(const GameObject& element);

  // An element's own rectangle in its local reference units, and how those map onto the screen;
  // worked out from its parent's, for walking the whole interface from the top at once.
  struct Layout {
    Vec2 min, size;
    Vec2 origin, scale;  // screen = origin + local * scale (scale.y is negative: the screen's y runs down)
  };
  static Layout CanvasLayout(Vec2 screenSize);
  // Without `ownScale`, as if the child were not pulsing. Here, to be inlined into walks of the whole interface.
  static Layout ChildLayout(const Layout& parent, const GameObject& child, bool ownScale = true) {
    const RectTransform& r = *child.rect;
    const Vec2 anchorLow = parent.min + r.anchorMin * parent.size;
    const Vec2 anchorHigh = parent.min + r.anchorMax * parent.size;
    const Vec2 size = (anchorHigh - anchorLow) + r.sizeDelta;
    const Vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * r.pivot + r.anchoredPosition;
    const Vec2 scale = ownScale ? Vec2{child.localScale.x, child.localScale.y} : Vec2{1, 1};
    Layout f;
    f.size = size;
    f.min = pivotAt - size * r.pivot;
    f.origin = parent.origin + (pivotAt - pivotAt * scale) * parent.scale;
    f.scale = parent.scale * scale;
    return f;
  }
  // As Place gives it.
  static ScreenRect ToScreen(const Layout& layout, Vec2* scale = nullptr) {
    if (scale) *scale = {std::abs(layout.scale.x), std::abs(layout.scale.y)};
    const Vec2 a = layout.origin + layout.min * layout.scale;
    const Vec2 b = layout.origin + (layout.min + layout.size) * layout.scale;
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }

  // The topmost shown element under a point that takes the pointer, if any.
  GameObject* Raycast(Vec2 point, Vec2 screenSize) const;
  // Whether the pointer lies over the interface this frame; worked out when first asked, as most frames never do.
  bool pointerOverUi() const;
  // Whether a press on the element would reach it, so nothing lies over it: tested at its centre or, inside
  // a scrolling list, at the list's centre, since the list can bring the element into view.
  bool Reachable(const GameObject& element, Vec2 screenSize) const;

  // Runs once a frame before the updates: hover, presses, releases, drags and wheels.
  void HandlePointer(const Input& input, Vec2 screenSize);
  // An object about to be freed lets go of the pointer.
  void Forget(const GameObject& dying);

 private:
  GameObject& canvas_;
  Vec2 pointer_, screen_;  // this frame's
  mutable std::optional<bool> pointerOverUi_ = false;  // empty until asked this frame
  Button* pressed_ = nullptr;
  Button* refused_ = nullptr;  // pressed while it could not be
  ScrollView* dragging_ = nullptr;
  Vec2 dragStart_;
  float dragContentStart_ = 0;
  bool dragMoved_ = false;
};

}  // namespace engine
