#include "menus/reward_card.h"

#include "engine/scene.h"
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
  float i = 0;
  while (true) {
    scale = engine::Lerp(scale, PICKED_SCALE, i);
    if (i > 0.85f) break;
    co_await engine::NextFrame{};
    i += scene().deltaTime();
    if (i >= 1) break;
  }
  scale = PICKED_SCALE;
  co_await engine::Seconds{PAUSE_BEFORE_RESULT};
  mainRewardController->ShowRewardedPanel();
}

engine::Sequence RewardCard::Fade() {
  engine::Image& image = *gameObject().GetComponent<engine::Image>();
  const engine::Color target{0, 0, 0, 0};
  float i = 0;
  while (true) {
    image.color = engine::Lerp(image.color, target, i);
    if (i > 0.85f) break;
    co_await engine::NextFrame{};
    i += scene().deltaTime();
    if (i >= 1) break;
  }
  image.color = target;
}
