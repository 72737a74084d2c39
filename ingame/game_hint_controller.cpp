#include "ingame/game_hint_controller.h"

#include "services/audio_manager.h"

void GameHintController::Prepare() { panel->SetActive(false); }

void GameHintController::ShowPanel() { panel->SetActive(true); }

void GameHintController::CloseButtonClicked() {
  AudioManager::instance->Play("Click");
  panel->SetActive(false);
}

void GameHintController::ResetHint() {}
