#include "board/answers.h"

#include <cmath>

#include "engine/render.h"
#include "engine/tween.h"

namespace board {
namespace {
constexpr float TURN = 2 * 3.14159265f;
constexpr float SHAKE_SECONDS = 0.4f, SHAKE_WIDTH = 0.09f, SHAKE_SWINGS = 3;
constexpr float WIGGLE_SECONDS = 0.35f, WIGGLE_DEGREES = 9, WIGGLE_SWINGS = 2;
constexpr float FLASH_HOLD = 0.15f, FLASH_SECONDS = 0.6f;
constexpr float LIGHT_SECONDS = 0.2f;

// A swing that dies away: `swings` full turns over the length, its reach falling to nothing.
float Swing(float t, float swings) { return (1 - t) * std::sin(t * swings * TURN); }
}  // namespace

engine::Sequence Shake(engine::GameObject& stick) {
  const float restX = stick.localPosition.x;
  co_await engine::Tween([&](float i) {
    const float t = std::min(i / SHAKE_SECONDS, 1.0f);
    stick.localPosition.x = restX + SHAKE_WIDTH * Swing(t, SHAKE_SWINGS);
    return t >= 1;
  });
  stick.localPosition.x = restX;
}

engine::Sequence Wiggle(engine::GameObject& stick) {
  const float restAngle = stick.localEulerAngles.z;
  co_await engine::Tween([&](float i) {
    const float t = std::min(i / WIGGLE_SECONDS, 1.0f);
    stick.localEulerAngles.z = restAngle + WIGGLE_DEGREES * Swing(t, WIGGLE_SWINGS);
    return t >= 1;
  });
  stick.localEulerAngles.z = restAngle;
}

engine::Sequence Flash(engine::SpriteRenderer& slot, engine::Color tint, engine::Color rest) {
  co_await engine::Tween([&](float i) {
    const float t = std::clamp((i - FLASH_HOLD) / (FLASH_SECONDS - FLASH_HOLD), 0.0f, 1.0f);
    slot.color = engine::Lerp(tint, rest, t);
    return t >= 1;
  });
  slot.color = rest;
}

engine::Sequence Light(engine::SpriteRenderer& stick, engine::Color tint) {
  const engine::Color from = stick.color;
  co_await engine::Tween([&](float i) {
    const float t = std::min(i / LIGHT_SECONDS, 1.0f);
    stick.color = engine::Lerp(from, tint, t);
    return t >= 1;
  });
  stick.color = tint;
}

}  // namespace board
