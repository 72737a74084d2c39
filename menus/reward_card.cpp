#include "menus/reward_card.h"

#include "engine/scene.h"
#include "engine/tween.h"
#include "menus/main_reward_controller.h"

namespace {
constexpr engine::Vec3 PICKED_SCALE{1.5f, 1.5f, 1};
constexpr float PAUSE_BEFORE_RESULT = 0.25f;
}  // namespace

void RewardCard::Reset() {
  gameObject().localScale = {1, 1, 1};
  gameObject().GetComponent<engine::Image>()->color = originalColor;
}

void RewardCard::SelectCard() { scene().sequences().Start(*this, Pick()); }

void RewardCard::FadeOut() { scene().sequences().Start(*this, Fade()); }

engine::Sequence RewardCard::Pick() {
  engine::Vec3& scale = gameObject().localScale;
  co_await engine::Tween([&](float i) {
    scale = engine::Lerp(scale, PICKED_SCALE, i);
    return i > 0.85f;
  });
  scale = PICKED_SCALE;
  co_await engine::Seconds{PAUSE_BEFORE_RESULT};
  mainRewardController->ShowRewardedPanel();
}

engine::Sequence RewardCard::Fade() {
  engine::Image& image = *gameObject().GetComponent<engine::Image>();
  const engine::Color target{0, 0, 0, 0};
  co_await engine::Tween([&](float i) {
    image.color = engine::Lerp(image.color, target, i);
    return i > 0.85f;
  });
  image.color = target;
}
