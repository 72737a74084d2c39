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

namespace {
using engine::Vec2;

// The coin-update label's two places: below the counter, and risen onto it.
constexpr Vec2 LOW_MIN{0.82f, -0.6f}, LOW_MAX{0.89f, -0.08f};
constexpr Vec2 HIGH_MIN{0.82f, -0.22f}, HIGH_MAX{0.89f, 0.3f};

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void GameBoardController::Prepare() {
  topbarRect = &*topbar->rect;
  topbarGroup = topbar->GetComponent<engine::CanvasGroup>();
  coinUpdateRect = &*coinUpdateText->gameObject().rect;
  panel->SetActive(false);
}

void GameBoardController::ShowPanel() {
  AdService::instance->ShowVideoAd();
  mainManager->gameHintsController->ResetHint();
  scene().sequences().Start(*this, ShowTopbar());
}

engine::Sequence GameBoardController::ShowTopbar() {
  topbarGroup->blocksRaycasts = false;
  mainCamera->backgroundColor = BOARD_COLOUR;
  Show(background, false);
  Show(stickShades, false);
  topbarRect->anchorMin = {0, 1};
  topbarRect->anchorMax = {1, 1.15f};
  topbarGroup->alpha = 0;
  const Vec2 targetMin{0, 0.85f}, targetMax{1, 1};
  panel->SetActive(true);
  coinUpdateText->gameObject().SetActive(false);
  SetContent();
  for (float i = 0;; i += scene().deltaTime()) {
    if (i >= 1) break;
    topbarRect->anchorMin = engine::Lerp(topbarRect->anchorMin, targetMin, i);
    topbarRect->anchorMax = engine::Lerp(topbarRect->anchorMax, targetMax, i);
    topbarGroup->alpha = engine::Lerp(topbarGroup->alpha, 1.0f, i);
    if (topbarGroup->alpha > 0.95f) break;
    co_await engine::NextFrame{};
  }
  topbarRect->anchorMin = targetMin;
  topbarRect->anchorMax = targetMax;
  topbarGroup->alpha = 1;
  topbarGroup->blocksRaycasts = true;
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
  Show(background, true);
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

void GameBoardController::ShowAddCoin(int coinsObtained) { ShowCoinChange('+', coinsObtained, true); }

void GameBoardController::ShowReduceCoin(int coinsReduced) { ShowCoinChange('-', coinsReduced, false); }

void GameBoardController::ShowCoinChange(char sign, int coins, bool rise) {
  coinUpdateText->gameObject().SetActive(true);
  coinUpdateText->text = sign + std::to_string(coins);
  if (rise)
    scene().sequences().Start(*this, MoveCoinUpdate(LOW_MIN, LOW_MAX, HIGH_MIN, HIGH_MAX));
  else
    scene().sequences().Start(*this, MoveCoinUpdate(HIGH_MIN, HIGH_MAX, LOW_MIN, LOW_MAX));
  scene().sequences().Start(*this, RefreshCoins());
}

engine::Sequence GameBoardController::MoveCoinUpdate(Vec2 fromMin, Vec2 fromMax, Vec2 toMin, Vec2 toMax) {
  coinUpdateRect->anchorMin = fromMin;
  coinUpdateRect->anchorMax = fromMax;
  // No snap at the end: the label is hidden by then, half a second into the glide.
  for (float i = 0; i < 1; i += scene().deltaTime()) {
    coinUpdateRect->anchorMin = engine::Lerp(coinUpdateRect->anchorMin, toMin, i);
    coinUpdateRect->anchorMax = engine::Lerp(coinUpdateRect->anchorMax, toMax, i);
    co_await engine::NextFrame{};
  }
}

engine::Sequence GameBoardController::RefreshCoins() {
  SetContent();
  co_await engine::Seconds{0.5f};
  coinUpdateText->gameObject().SetActive(false);
}
