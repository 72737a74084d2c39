/*
 * Builds the short motions that answer a drop, a press or a solved equation, as coroutines that
 * change a position, angle or colour through engine::Tween. Each tween turns the time so far into
 * a fraction capped at 1 and is done when it gets there. The coroutines hold references to what
 * they move, so those objects must outlive the motion.
 */
#include "board/answers.h"

#include <cmath>

#include "engine/render.h"
#include "engine/tween.h"

namespace board {
namespace {
constexpr float TURN = 2 * 3.14159265f;
constexpr float GLIDE_SECONDS = 0.15f;
constexpr float SHAKE_SECONDS = 0.4f, SHAKE_WIDTH = 0.09f, SHAKE_SWINGS = 3;
constexpr float WIGGLE_SECONDS = 0.35f, WIGGLE_DEGREES = 9, WIGGLE_SWINGS = 2;
constexpr float FLASH_HOLD = 0.15f, FLASH_SECONDS = 0.6f;
constexpr float LIGHT_SECONDS = 0.2f;

// A swing that dies away: `swings` full turns over the length, its reach falling to nothing.
float Swing(float t, float swings) { return (1 - t) * std::sin(t * swings * TURN); }

// `value` swings about where it is, `reach` either way, for `seconds`, and comes back to rest there.
engine::Sequence Sway(float& value, float reach, float seconds, float swings) {
  // Whatever the value is here is what it comes back to, so a sway should begin from rest.
  const float rest = value;
  co_await engine::Tween([&](float i) {
    const float t = std::min(i / seconds, 1.0f);
    value = rest + reach * Swing(t, swings);
    return t >= 1;
  });
  value = rest;
}
}  // namespace

engine::Sequence GlideHomeAndShake(engine::GameObject& picture, engine::Vec2 across) {
  const engine::Vec3 from = picture.localPosition;
  const float fromAngle = picture.localEulerAngles.z;
  co_await engine::Tween([&](float i) {
    const float t = std::min(i / GLIDE_SECONDS, 1.0f);
    // Halfway through the glide this is 0.25, so three quarters of the way home is already
    // covered.
    const float left = (1 - t) * (1 - t);  // fast away from the hand, slowing as it comes home
    picture.localPosition = {from.x * left, from.y * left, 0};
    picture.localEulerAngles.z = fromAngle * left;
    return t >= 1;
  });
  picture.localEulerAngles.z = 0;
  co_await engine::Tween([&](float i) {
    const float t = std::min(i / SHAKE_SECONDS, 1.0f);
    // Swing is 0 at both ends, so the shake takes over from the glide without a jump.
    const engine::Vec2 at = across * (SHAKE_WIDTH * Swing(t, SHAKE_SWINGS));
    picture.localPosition = {at.x, at.y, 0};
    return t >= 1;
  });
  picture.localPosition = {0, 0, 0};
}

engine::Sequence Wiggle(engine::GameObject& stick) {
  return Sway(stick.localEulerAngles.z, WIGGLE_DEGREES, WIGGLE_SECONDS, WIGGLE_SWINGS);
}

engine::Sequence Flash(engine::SpriteRenderer& slot, engine::Color tint, engine::Color rest) {
  co_await engine::Tween([&](float i) {
    // The clamp holds t at 0 for the first 0.15 s, then the fade takes the other 0.45 s: at 0.375
    // s the slot is halfway back.
    const float t = std::clamp((i - FLASH_HOLD) / (FLASH_SECONDS - FLASH_HOLD), 0.0f, 1.0f);
    slot.color = engine::Lerp(tint, rest, t);
    return t >= 1;
  });
  slot.color = rest;
}

engine::Sequence Light(engine::SpriteRenderer& stick, engine::Color tint) {
  // Read once, so each frame blends from the starting colour and not from the last frame's result.
  const engine::Color from = stick.color;
  co_await engine::Tween([&](float i) {
    const float t = std::min(i / LIGHT_SECONDS, 1.0f);
    stick.color = engine::Lerp(from, tint, t);
    return t >= 1;
  });
  stick.color = tint;
}

}  // namespace board
