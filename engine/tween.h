#pragma once
#include <functional>
#include <vector>

#include "engine/sequence.h"
#include "engine/ui.h"

namespace engine {

// An animation's progress i is 0 on its first step and grows by each frame's time after it; `step(i)` runs
// once a frame, easing each value toward its target by the fraction i, until it returns true (the
// animation's threshold is met) or i reaches 1. Awaited: `co_await Tween(...)`.
Sequence Tween(std::function<bool(float i)> step);

// A rectangle in its parent's fractions, min to max.
struct Anchors {
  Vec2 min, max;
  friend Anchors operator+(Anchors a, Vec2 by) { return {a.min + by, a.max + by}; }
};
Anchors AnchorsOf(const RectTransform& rect);
void Place(RectTransform& rect, Anchors anchors);
// The rectangle moved by its own size times `by`: (-1, 0) puts it just beyond its left edge.
Anchors Moved(Anchors anchors, Vec2 by);

// One element of a slide-in: it starts moved off by its own size along `from` at opacity 0, and eases back
// to `rest` while it fades in, taking no presses until it lands.
struct Slide {
  RectTransform& rect;
  CanvasGroup& group;
  Anchors rest;
  Vec2 from;
};
// Every slide moves at once; the first one's opacity above 0.95 lands them all.
Sequence SlideIn(std::vector<Slide> slides);

// A pop-in: the box grows from the scale it has to full size while the backdrop, if any, darkens to `dim`;
// past 0.95 of its width both land.
Sequence PopIn(Vec3& scale, Image* backdrop, Color dim);

// The rectangle glides toward `to` for a second and stays wherever it is then.
Sequence Glide(RectTransform& rect, Anchors to);

}  // namespace engine
