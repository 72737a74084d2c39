#include "menus/main_settings_controller.h"

#include "services/audio_manager.h"

void MainSettingsController::Prepare() { panel->SetActive(false); }

void MainSettingsController::BackButtonClicked() {
  AudioManager::instance->Play("Click");
  panel->SetActive(false);
}

void MainSettingsController::ShowPanel() { panel->SetActive(true); }
