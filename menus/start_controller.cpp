#include "menus/start_controller.h"

#include "menus/main_manager.h"
#include "menus/main_packs_controller.h"
#include "services/audio_manager.h"

void StartController::Prepare() { ShowPanel(); }

void StartController::ShowPanel() { panel->SetActive(true); }

void StartController::StartButtonClicked() {
  AudioManager::instance->Play("Click");
  mainManager->mainPacksController->ShowPanel();
}
