#include "menus/main_levels_controller.h"

#include "services/audio_manager.h"

void MainLevelsController::Prepare() { panel->SetActive(false); }

void MainLevelsController::BackButtonClicked() {
  AudioManager::instance->Play("Click");
  panel->SetActive(false);
}

void MainLevelsController::ShowPanel(bool) { panel->SetActive(true); }
