#include "app/screens.h"
#include "engine/catalogue.h"

#include "app/arrange_kit.h"
#include "app/ui_kit.h"
#include "menus/main_manager.h"
#include "menus/main_reward_controller.h"
#include "menus/reward_card.h"

namespace app {
using namespace engine;
using namespace kit;

namespace {
constexpr int CARDS = 4;
constexpr float CARD_ASPECT = 200.0f / 280;  // card_back.png and card_front.png
}

void BuildRewardPanels(Scene& scene, MainManager& main) {
  MainRewardController& reward = *main.mainRewardController;

  GameObject& options = Screen(scene.canvas(), "RewardPanel", VEIL);
  reward.optionsPanel = &options;
  GameObject& safe = InsetBySafeArea(Element(options, "Safe", {0, 0}, {1, 1}));
  Label(safe, "Heading", engine::Tr("Daily reward"), TEXT_HEADING, WHITE, {0.15f, 0.82f}, {0.85f, 0.95f}).bold = true;
  Label(safe, "Hint", engine::Tr("Pick a card to win coins"), TEXT_BODY, MUTED, {0.15f, 0.74f}, {0.85f, 0.82f});
  // Just over the packs sidebar's settings button, which the dimmed screen still shows; upright over its stack.
  GameObject& back = KeepShape(IconButton(safe, "RewardBackButton", "icon_back", {0.024f, 0.86f}, {0.096f, 0.98f},
                                          BUTTON_BLUE, [&reward] { reward.BackButtonClicked(); }).gameObject());
  Arrange(back, Placement({0, 1}, {0, 1}, SIDEBAR_BUTTON, {16, -SIDEBAR_TOP}));
  Reach(back);
  // A row of four, or two rows of two on a tall window.
  const auto cells = Grid(safe, "RewardCard", CARDS, CARDS, {0.14f, 0.16f}, {0.86f, 0.68f}, {0.03f, 0});
  const auto upright = GridCells(CARDS, 2, {0.1f, 0.14f}, {0.9f, 0.7f}, {0.08f, 0.03f});
  for (int k = 0; k < CARDS; ++k) {
    GameObject& cell = *cells[k];
    // As large as the card's picture, which keeps its proportions, so the keys' ring and the face lie on it.
    KeepAspect(Arrange(cell, Placement(upright[k].min, upright[k].max)), CARD_ASPECT);
    AddImage(cell, WHITE, "card_back").preserveAspect = true;
    Button& pick = cell.AddComponent<Button>();
    pick.onClick = [&reward, k] { reward.RewardCardClicked(k); };
    pick.startsFocused = k == 0;
    RewardCard& card = cell.AddComponent<RewardCard>();
    card.mainRewardController = &reward;
    card.originalColor = WHITE;
    // The face the card shows once turned: a coin and the coins it holds.
    GameObject& face = Element(cell, "Face", {0, 0}, {1, 1});
    Icon(face, "Coin", "coin", {0.25f, 0.48f}, {0.75f, 0.74f});
    card.prizeText = &Label(face, "Prize", "", TEXT_LARGE, INK, {0, 0.26f}, {1, 0.46f});
    card.prizeText->bold = true;
    card.face = &face;
    face.SetActive(false);
    reward.rewardCards.push_back(&card);
  }

  GameObject& result = Screen(scene.canvas(), "RewardResultPanel", CLEAR);
  reward.rewardedPanel = &result;
  // Behind the box, so the stars fly out around it and never over its words.
  GameObject& stars = Element(result, "Stars", {0.5f, 0.62f}, {0.5f, 0.62f});
  stars.SetActive(false);
  reward.stars = &stars.AddComponent<ParticleEffect>();
  reward.stars->burst = 48;
  reward.stars->speed = 1100;
  reward.stars->particleSize = 64;
  reward.stars->color = SPARK;
  GameObject& box = KeepShape(Element(result, "RewardBox", {0.32f, 0.18f}, {0.68f, 0.82f}));
  Arrange(box, Placement({0.5f, 0.5f}, {0.5f, 0.5f}, {1200, 1200}));
  box.localScale = {0, 0, 1};
  AddImage(box, CARD, "panel", 32);
  reward.rewardBox = &box;
  Label(box, "Heading", engine::Tr("Daily reward"), TEXT_HEADING, INK, {0.05f, 0.8f}, {0.95f, 0.96f}).bold = true;
  Icon(box, "Coin", "coin", {0.3f, 0.5f}, {0.7f, 0.8f});
  reward.rewardText = &Label(box, "RewardText", "", TEXT_BUTTON, INK, {0.05f, 0.24f}, {0.95f, 0.5f});
  reward.rewardText->bold = true;
  Reach(MakeButton(box, "RewardCloseButton", engine::Tr("Collect"), {0.22f, 0.05f}, {0.78f, 0.2f}, BUTTON,
                   [&reward] { reward.BackButtonClicked(); }).gameObject());
}

}  // namespace app
