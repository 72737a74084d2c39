#include "ingame/game_complete_controller.h"

#include "board/game_shades_controller.h"
#include "data/save_variables.h"
#include "engine/scene.h"
#include "ingame/game_board_controller.h"
#include "menus/main_manager.h"
#include "services/audio_manager.h"

namespace {
constexpr engine::Vec3 FULL_SIZE{1, 1, 1};
}  // namespace

void GameCompleteController::Prepare() {
  panel->SetActive(false);
  stars->gameObject().SetActive(false);
  panelImage = panel->GetComponent<engine::Image>();
}

void GameCompleteController::ShowPanel() {
  panel->SetActive(true);
  panelImage->color = {0, 0, 0, 0};
  const bool packEnd = mainManager->currentLevel == LAST_LEVEL;
  engine::GameObject& box = packEnd ? *completeAllBox : *completeBox;
  completeBox->SetActive(!packEnd);
  completeAllBox->SetActive(packEnd);
  box.localScale = {0, 0, 1};
  scene().sequences().Start(*this, Complete(box, packEnd ? *coinRewardedAllText : *coinRewardedText));
}

engine::Sequence GameCompleteController::Complete(engine::GameObject& box, engine::GameObject& coinNote) {
  co_await engine::Seconds{0.25f};
  AudioManager::instance->Play("Success");
  const engine::Color target{0, 0, 0, 0.5f};
  const bool isCoinRewarded = SaveVariables::instance->CompleteLevel(mainManager->currentPack, mainManager->currentLevel);
  coinNote.SetActive(isCoinRewarded);
  stars->gameObject().SetActive(true);
  stars->Play();
  for (float i = 0;; i += scene().deltaTime()) {
    if (i >= 1) break;
    box.localScale = engine::Lerp(box.localScale, FULL_SIZE, i);
    panelImage->color = engine::Lerp(panelImage->color, target, i);
    if (box.localScale.x > 0.95f) break;
    co_await engine::NextFrame{};
  }
  box.localScale = FULL_SIZE;
  panelImage->color = target;
  if (isCoinRewarded) mainManager->gameBoardController->ShowAddCoin(1);
}

void GameCompleteController::Leave() {
  AudioManager::instance->Play("Click");
  panel->SetActive(false);
  stars->gameObject().SetActive(false);
}

void GameCompleteController::MenuButtonClicked() {
  Leave();
  mainManager->gameBoardController->BackButtonClicked();
}

void GameCompleteController::NextLevelButtonClicked() {
  Leave();
  mainManager->currentLevel += 1;
  mainManager->gameBoardController->ShowPanel();
  mainManager->gameShadesController->ShowPanel();
}

void GameCompleteController::RestartButtonClicked() {
  Leave();
  mainManager->gameBoardController->ShowPanel();
  mainManager->gameShadesController->ShowPanel();
}
