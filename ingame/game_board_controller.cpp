/*
 * Drives the bar over the board and gives other panels one place to announce a coin change.
 * Prepare must run first, because it records the resting anchors that the slide and the coin
 * label's glide are measured from. ShowPanel then starts the slide for a level, and
 * BackButtonClicked stops that work and chooses which menu to return to. The counter is read from
 * the saved balance at each refresh, so a caller changes the balance before announcing it.
 */
#include "ingame/game_board_controller.h"
#include "engine/catalogue.h"

#include "board/game_shades_controller.h"
#include "data/save_variables.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "ingame/game_hint_controller.h"
#include "menus/main_levels_controller.h"
#include "menus/click.h"
#include "menus/main_manager.h"
#include "menus/main_packs_controller.h"
#include "services/ad_service.h"

namespace {
using engine::Vec2;

// The coin-update label rises from its place below the counter onto it, in fractions of the top bar.
constexpr Vec2 RISE{0, 0.38f};

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

// The anchors are read while both elements still stand where the scene puts them; read during a
// slide or glide, they would record a passing place as the resting one.
void GameBoardController::Prepare() {
  topbarRect = &*topbar->rect;
  topbarGroup = topbar->GetComponent<engine::CanvasGroup>();
  topbarRest = engine::AnchorsOf(*topbarRect);
  coinUpdateRect = &*coinUpdateText->gameObject().rect;
  coinUpdateLow = engine::AnchorsOf(*coinUpdateRect);
  panel->SetActive(false);
}

void GameBoardController::ShowPanel() {
  AdService::instance->ShowVideoAd();
  mainManager->gameHintsController->ResetHint();
  scene().sequences().Start(*this, ShowTopbar());
}

engine::Sequence GameBoardController::ShowTopbar() {
  mainCamera->backgroundColor = BOARD_COLOUR;
  Show(background, false);
  Show(stickShades, false);
  panel->SetActive(true);
  // A coin update stopped by BackButtonClicked never reaches its own hiding step, so a label left
  // over from it is put away here.
  coinUpdateText->gameObject().SetActive(false);
  SetContent();
  std::vector<engine::Slide> slides{{*topbarRect, *topbarGroup, topbarRest, {0, 1}}};
  co_await engine::SlideIn(std::move(slides));
}

// The bar's own blocksRaycasts tells whether it has come to rest, so no separate flag has to be
// kept in step; before Prepare the group is null and the answer is false.
bool GameBoardController::slidingIn() const {
  return panel && panel->activeInHierarchy() && topbarGroup && !topbarGroup->blocksRaycasts;
}

void GameBoardController::SetContent() {
  levelText->text = mainManager->dailyLevel ? engine::Tr("Daily puzzle")
                                             : engine::Fill(engine::Tr("Level {n}"), mainManager->currentLevel + 1);
  coinText->text = std::to_string(SaveVariables::instance->coins);
}

void GameBoardController::BackButtonClicked() {
  PlayClick();
  // Stopped before the panel is hidden, so no slide or label glide begun here runs on behind the
  // menu.
  scene().sequences().StopAll(*this);
  panel->SetActive(false);
  mainCamera->backgroundColor = MENU_COLOUR;
  Show(background, true);
  mainManager->gameShadesController->HidePanel();
  if (mainManager->dailyLevel) {
    mainManager->mainPacksController->ShowPanel();
    return;
  }
  // Unfocused, so the grid's keys start on the level just left and not on the next one to solve.
  mainManager->mainLevelsController->ShowPanel(false);
  mainManager->mainPacksController->ShowSidebar();
}

void GameBoardController::RestartButtonClicked() {
  PlayClick();
  mainManager->gameShadesController->SetContent();
}

void GameBoardController::HintButtonClicked() {
  PlayClick();
  mainManager->gameHintsController->ShowPanel();
}

void GameBoardController::ShowAddCoin(int coinsObtained) { ShowCoinChange('+', coinsObtained, true); }

void GameBoardController::ShowReduceCoin(int coinsReduced) { ShowCoinChange('-', coinsReduced, false); }

// A gain of 10 reads "+10" and glides from the low place up by RISE; a cost of 5 reads "-5" and
// glides the other way.
void GameBoardController::ShowCoinChange(char sign, int coins, bool rise) {
  coinUpdateText->gameObject().SetActive(true);
  coinUpdateText->text = sign + std::to_string(coins);
  const engine::Anchors high = coinUpdateLow + RISE;
  engine::Place(*coinUpdateRect, rise ? coinUpdateLow : high);
  // No landing: the label is hidden half a second into the glide.
  scene().sequences().Start(*this, engine::Glide(*coinUpdateRect, rise ? high : coinUpdateLow));
  scene().sequences().Start(*this, RefreshCoins());
}

engine::Sequence GameBoardController::RefreshCoins() {
  // The counter takes the new balance at once; only the label waits out the half second.
  SetContent();
  co_await engine::Seconds{0.5f};
  coinUpdateText->gameObject().SetActive(false);
}
