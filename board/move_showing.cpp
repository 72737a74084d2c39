/*
 * Plays a ghost of one stick's move over and over. Show puts the sprite unseen at its start and
 * starts Glides, which waits once, then fades in, glides, holds, fades out and pauses in a loop
 * with no end of its own.
 */
#include "board/move_showing.h"

#include <algorithm>

#include "engine/render.h"
#include "engine/scene.h"
#include "engine/tween.h"

namespace {
constexpr float FIRST_WAIT = 0.6f;  // the top bar lands first
constexpr float FADE_SECONDS = 0.25f, GLIDE_SECONDS = 0.9f, HOLD_SECONDS = 0.5f, PAUSE_SECONDS = 2.2f;

// A short fade of `sprite` from opacity `from` to `to`.
engine::Sequence Fade(engine::SpriteRenderer& sprite, float from, float to) {
  co_await engine::Tween([&](float i) {
    const float t = std::min(i / FADE_SECONDS, 1.0f);
    sprite.color.a = from + (to - from) * t;
    return t >= 1;
  });
}
}  // namespace

void MoveShowing::Show(engine::Vec3 from, float fromAngle, engine::Vec3 to, float toAngle) {
  auto* ghost = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!ghost) return;
  ghost->color.a = 0;
  gameObject().localPosition = from;
  gameObject().localEulerAngles = {0, 0, fromAngle};
  // A second Show replaces the first, as two loops would pull at the same position and opacity.
  scene().sequences().StopAll(*this);
  scene().sequences().Start(*this, Glides(*ghost, from, fromAngle, to, toAngle));
}

engine::Sequence MoveShowing::Glides(engine::SpriteRenderer& ghost, engine::Vec3 from, float fromAngle,
                                     engine::Vec3 to, float toAngle) {
  engine::GameObject& object = gameObject();
  co_await engine::Seconds{FIRST_WAIT};
  for (;;) {
    // Put back while the ghost is fully transparent, so its jump from the far slot is not seen.
    object.localPosition = from;
    object.localEulerAngles = {0, 0, fromAngle};
    co_await Fade(ghost, 0, GHOST_OPACITY);
    co_await engine::Tween([&](float i) {
      const float t = std::min(i / GLIDE_SECONDS, 1.0f);
      // At a quarter of the time this is about 0.16, at half 0.5.
      const float eased = t * t * (3 - 2 * t);  // leaves slowly, as a hand would lift it, and settles
      object.localPosition = engine::Lerp(from, to, eased);
      object.localEulerAngles = {0, 0, engine::Lerp(fromAngle, toAngle, eased)};
      return t >= 1;
    });
    co_await engine::Seconds{HOLD_SECONDS};
    co_await Fade(ghost, GHOST_OPACITY, 0);
    co_await engine::Seconds{PAUSE_SECONDS};
  }
}
