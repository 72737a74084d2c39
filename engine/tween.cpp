/*
 * Runs frame-by-frame animations as sequences built on one shared loop, which gives each step a
 * growing progress value. The animations write through references, so the rectangles, groups,
 * scale and backdrop must outlive the sequence.
 */
#include "engine/tween.h"

namespace engine {

// Steps ease from the current value, so they speed up: at 0.1 s a frame, a value going from 0 to 1
// reads 0, 0.1, 0.28, 0.496, 0.698, 0.849, 0.940, 0.982, and passes 0.95 at i = 0.7.
Sequence Tween(std::function<bool(float i)> step) {
  for (float i = 0;;) {
    if (step(i)) co_return;
    co_await NextFrame{};
    i += CurrentSequences()->deltaTime();
    if (i >= 1) co_return;
  }
}

Anchors AnchorsOf(const RectTransform& rect) { return {rect.anchorMin, rect.anchorMax}; }

void Place(RectTransform& rect, Anchors anchors) { rect.anchorMin = anchors.min, rect.anchorMax = anchors.max; }

// A rectangle from 0.2 to 0.6 across, moved by -1, lands at -0.2 to 0.2.
Anchors Moved(Anchors anchors, Vec2 by) { return anchors + (anchors.max - anchors.min) * by; }

Sequence SlideIn(std::vector<Slide> slides) {
  for (Slide& s : slides) {
    s.group.blocksRaycasts = false;
    Place(s.rect, Moved(s.rest, s.from));
    s.group.alpha = 0;
  }
  co_await Tween([&](float i) {
    for (Slide& s : slides) {
      s.rect.anchorMin = Lerp(s.rect.anchorMin, s.rest.min, i);
      s.rect.anchorMax = Lerp(s.rect.anchorMax, s.rest.max, i);
      s.group.alpha = Lerp(s.group.alpha, 1, i);
    }
    // The list must not be empty, since its first slide decides the end.
    return slides.front().group.alpha > 0.95f;
  });
  for (Slide& s : slides) {
    Place(s.rect, s.rest);
    s.group.alpha = 1;
    s.group.blocksRaycasts = true;
  }
}

Sequence PopIn(Vec3& scale, Image* backdrop, Color dim) {
  co_await Tween([&](float i) {
    scale = Lerp(scale, {1, 1, 1}, i);
    if (backdrop) backdrop->color = Lerp(backdrop->color, dim, i);
    return scale.x > 0.95f;
  });
  scale = {1, 1, 1};
  if (backdrop) backdrop->color = dim;
}

Sequence Glide(RectTransform& rect, Anchors to) {
  co_await Tween([&](float i) {
    Place(rect, {Lerp(rect.anchorMin, to.min, i), Lerp(rect.anchorMax, to.max, i)});
    return false;
  });
}

}  // namespace engine
