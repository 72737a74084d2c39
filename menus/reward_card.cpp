/*
 * Animates one reward card. Picking grows it while it turns about its upright axis, waits a moment
 * and then opens the result; the cards not picked fade to clear. Both run as sequences on the
 * card, and Reset undoes what they change, so a new pass can use the same cards.
 */
#include "menus/reward_card.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/tween.h"
#include "menus/main_reward_controller.h"

namespace {
constexpr engine::Vec3 PICKED_SCALE{1.5f, 1.5f, 1};
constexpr float PAUSE_BEFORE_RESULT = 0.25f;
// The turn, within the grow: the card narrows to an edge, shows its face, and widens again.
constexpr float TURN_FROM = 0.25f, TURN_TO = 0.65f;
constexpr float PI = 3.14159265f;
}  // namespace

void RewardCard::Reset() {
  gameObject().localScale = {1, 1, 1};
  auto& image = *gameObject().GetComponent<engine::Image>();
  image.color = originalColor;
  image.sprite = backSprite;
  if (face) face->SetActive(false);
  if (prizeText) prizeText->text.clear();
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->enabled = true;
}

void RewardCard::ShowPrize(int coins) {
  if (prizeText) prizeText->text = "+" + std::to_string(coins);
}

void RewardCard::Relink(const engine::CloneMap& map) {
  face = map.Find(face);
  prizeText = map.Find(prizeText);
}

void RewardCard::SelectCard() { scene().sequences().Start(*this, Pick()); }

void RewardCard::FadeOut() { scene().sequences().Start(*this, Fade()); }

engine::Sequence RewardCard::Pick() {
  engine::Vec3& scale = gameObject().localScale;
  engine::Vec3 grown = scale;  // the grow itself; the turn only narrows it for a moment
  co_await engine::Tween([&](float i) {
    // Blends from the last value, not from the starting one, so the steps add up and the size
    // nears its target well before i reaches 1.
    grown = engine::Lerp(grown, PICKED_SCALE, i);
    // Runs from 0 to 1 while i goes from 0.25 to 0.65. At i = 0.45 it is 0.5, where the cosine
    // makes the width 0, so the picture changes while the card is edge-on.
    const float turn = std::clamp((i - TURN_FROM) / (TURN_TO - TURN_FROM), 0.0f, 1.0f);
    if (turn >= 0.5f) TurnFaceUp();
    scale = {grown.x * std::abs(std::cos(turn * PI)), grown.y, grown.z};
    return i > 0.85f;
  });
  TurnFaceUp();
  // The tween stops short of the target, so the exact size is set here.
  scale = PICKED_SCALE;
  co_await engine::Seconds{PAUSE_BEFORE_RESULT};
  // Must stay last: ShowRewardedPanel stops the sequences of all the cards, this one included.
  mainRewardController->ShowRewardedPanel();
}

void RewardCard::TurnFaceUp() {
  gameObject().GetComponent<engine::Image>()->sprite = faceSprite;
  if (face) face->SetActive(true);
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
