#include "ingame/game_complete_controller.h"

#include "board/game_shades_controller.h"
#include "data/xml_controller.h"
#include "ingame/game_board_controller.h"
#include "menus/main_manager.h"
#include "services/audio_manager.h"

void GameCompleteController::Prepare() { panel->SetActive(false); }

void GameCompleteController::ShowPanel() {
  AudioManager::instance->Play("Success");
  panel->SetActive(true);
}

void GameCompleteController::MenuButtonClicked() {
  AudioManager::instance->Play("Click");
  panel->SetActive(false);
  mainManager->gameBoardController->BackButtonClicked();
}

void GameCompleteController::NextLevelButtonClicked() {
  AudioManager::instance->Play("Click");
  panel->SetActive(false);
  const int last = static_cast<int>(mainManager->xmlController->levels.size()) - 1;
  if (mainManager->currentLevel < last) ++mainManager->currentLevel;
  mainManager->gameBoardController->ShowPanel();
  mainManager->gameShadesController->ShowPanel();
}
