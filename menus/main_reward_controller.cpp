/*
 * Plays one pass of the daily reward: the cards lie face down, a press turns the picked one and
 * fades the others, and the picked card's own sequence calls ShowRewardedPanel when its turn is
 * over. That starts Claim, which draws the amount, saves it and lets the packs screen show the
 * gain. Card animations are started on the cards themselves, so they are stopped card by card.
 */
#include "menus/main_reward_controller.h"
#include "engine/catalogue.h"

#include "data/save_variables.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "menus/click.h"
#include "menus/main_manager.h"
#include "menus/main_packs_controller.h"
#include "menus/reward_card.h"
#include "services/audio_manager.h"

void MainRewardController::Prepare() {
  optionsPanel->SetActive(false);
  rewardedPanel->SetActive(false);
  rewardedImage = rewardedPanel->GetComponent<engine::Image>();
}

void MainRewardController::ShowOptionsPanel() {
  optionsPanel->SetActive(true);
  for (RewardCard* card : rewardCards) card->Reset();
}

void MainRewardController::RewardCardClicked(int card) {
  PlayClick();
  picked_ = card;
  for (RewardCard* each : rewardCards)
    if (auto* button = each->gameObject().GetComponent<engine::Button>()) button->enabled = false;
  for (int k = 0; k < static_cast<int>(rewardCards.size()); ++k) {
    if (k == card)
      rewardCards[k]->SelectCard();
    else
      rewardCards[k]->FadeOut();
  }
}

void MainRewardController::ShowRewardedPanel() {
  // Also ends a second pick that a quick second tap started, so a pass claims once.
  StopCards();
  optionsPanel->SetActive(false);
  rewardedPanel->SetActive(true);
  // Starts clear, so the backdrop can fade in as the box pops up.
  rewardedImage->color = {0, 0, 0, 0};
  scene().sequences().Start(*this, Claim());
}

engine::Sequence MainRewardController::Claim() {
  AudioManager::instance->Play("Coins");
  const int amount = scene().platforms().random.Range(MIN_COINS, MAX_COINS_EXCLUDED);
  if (picked_ >= 0 && picked_ < static_cast<int>(rewardCards.size())) rewardCards[picked_]->ShowPrize(amount);
  // Saved before the first wait, so the rest is only display: closing the panel during the pop
  // takes no coins back, and the sidebar refresh at the end reads the new balance.
  SaveVariables::instance->ClaimDailyRewards(amount);
  rewardText->text = engine::TrN("You obtained\n{n} coin", "You obtained\n{n} coins", amount);
  stars->gameObject().SetActive(true);
  stars->Play();
  co_await engine::PopIn(rewardBox->localScale, rewardedImage, {0, 0, 0, 0.5f});
  mainManager->mainPacksController->ShowAddCoin(amount);
}

void MainRewardController::BackButtonClicked() {
  PlayClick();
  StopCards();
  optionsPanel->SetActive(false);
  rewardedPanel->SetActive(false);
}

void MainRewardController::StopCards() {
  for (RewardCard* card : rewardCards) scene().sequences().StopAll(*card);
}
