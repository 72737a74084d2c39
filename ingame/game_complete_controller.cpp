#include "ingame/game_complete_controller.h"

#include "board/game_shades_controller.h"
#include "data/save_variables.h"
#include "data/xml_controller.h"
#include "engine/scene.h"
#include "ingame/game_board_controller.h"
#include "menus/main_manager.h"
#include "services/audio_manager.h"

void GameCompleteController::Prepare() { panel->SetActive(false); }

void GameCompleteController::ShowPanel() {
  panel->SetActive(true);
  scene().sequences().Start(*this, Complete());
}

engine::Sequence GameCompleteController::Complete() {
  co_await engine::Seconds{0.25f};
  AudioManager::instance->Play("Success");
  SaveVariables::instance->CompleteLevel(mainManager->currentPack, mainManager->currentLevel);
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
