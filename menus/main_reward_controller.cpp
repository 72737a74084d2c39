#include "menus/main_reward_controller.h"

#include "services/audio_manager.h"

void MainRewardController::Prepare() {
  optionsPanel->SetActive(false);
  rewardedPanel->SetActive(false);
}

void MainRewardController::ShowOptionsPanel() { optionsPanel->SetActive(true); }

void MainRewardController::ShowRewardedPanel() {
  optionsPanel->SetActive(false);
  rewardedPanel->SetActive(true);
}

void MainRewardController::BackButtonClicked() {
  AudioManager::instance->Play("Click");
  optionsPanel->SetActive(false);
  rewardedPanel->SetActive(false);
}
