#include "menus/main_packs_controller.h"

#include "services/audio_manager.h"

void MainPacksController::Prepare() { panel->SetActive(false); }

void MainPacksController::ShowPanel() { panel->SetActive(true); }

void MainPacksController::ShowSidebar() { panel->SetActive(true); }

void MainPacksController::BackButtonClicked() {
  AudioManager::instance->Play("Click");
  panel->SetActive(false);
}
