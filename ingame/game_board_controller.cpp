#include "ingame/game_board_controller.h"

#include "board/game_shades_controller.h"
#include "data/save_variables.h"
#include "engine/scene.h"
#include "ingame/game_hint_controller.h"
#include "menus/main_levels_controller.h"
#include "menus/main_manager.h"
#include "menus/main_packs_controller.h"
#include "services/ad_service.h"
#include "services/audio_manager.h"

void GameBoardController::Prepare() { panel->SetActive(false); }

void GameBoardController::ShowPanel() {
  AdService::instance->ShowVideoAd();
  mainManager->gameHintsController->ResetHint();
  mainCamera->backgroundColor = BOARD_COLOUR;
  panel->SetActive(true);
  SetContent();
}

void GameBoardController::SetContent() {
  levelText->text = "Level " + std::to_string(mainManager->currentLevel + 1);
  coinText->text = std::to_string(SaveVariables::instance->coins);
}

void GameBoardController::BackButtonClicked() {
  AudioManager::instance->Play("Click");
  scene().sequences().StopAll(*this);
  panel->SetActive(false);
  mainCamera->backgroundColor = MENU_COLOUR;
  mainManager->gameShadesController->HidePanel();
  mainManager->mainLevelsController->ShowPanel(false);
  mainManager->mainPacksController->ShowSidebar();
}

void GameBoardController::RestartButtonClicked() {
  AudioManager::instance->Play("Click");
  mainManager->gameShadesController->SetContent();
}

void GameBoardController::HintButtonClicked() {
  AudioManager::instance->Play("Click");
  mainManager->gameHintsController->ShowPanel();
}
