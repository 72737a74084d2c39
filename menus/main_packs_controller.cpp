#include "menus/main_packs_controller.h"

#include <chrono>
#include <vector>

#include "data/save_variables.h"
#include "data/xml_controller.h"
#include "engine/scene.h"
#include "menus/click.h"
#include "menus/destroy_children.h"
#include "menus/layout_size.h"
#include "menus/main_levels_controller.h"
#include "menus/main_manager.h"
#include "menus/main_reward_controller.h"
#include "menus/main_settings_controller.h"
#include "menus/pack_button.h"
#include "menus/start_controller.h"

using engine::Vec2;

namespace {

constexpr Vec2 SIDEBAR_FROM_MIN{-0.12f, 0}, SIDEBAR_FROM_MAX{0, 1};
constexpr Vec2 SIDEBAR_MIN{0, 0}, SIDEBAR_MAX{0.12f, 1};
constexpr Vec2 PACKS_FROM_MIN{1, 0}, PACKS_FROM_MAX{1.88f, 1};
constexpr Vec2 PACKS_MIN{0.12f, 0}, PACKS_MAX{1, 1};
constexpr float COIN_LABEL_SECONDS = 0.5f;

}  // namespace

void MainPacksController::Prepare() {
  sidebarRect = &*sidebar->rect;
  sidebarGroup = sidebar->GetComponent<engine::CanvasGroup>();
  packsRect = &*packs->rect;
  packsGroup = packs->GetComponent<engine::CanvasGroup>();
  coinUpdateRect = &*coinUpdateText->gameObject().rect;
  spaceBetweenButtons = 0.05f * SizeInUnits(*packs).x;
  packButtonWidth = 12 * spaceBetweenButtons;
  packButtonHeight = 3 * spaceBetweenButtons;
  packsContent->rect->sizeDelta = {0, 6 * spaceBetweenButtons + PACKS_COUNT * packButtonHeight};
  packButtonTemplate->rect->sizeDelta = {packButtonWidth, packButtonHeight};
  panel->SetActive(false);
}

void MainPacksController::ShowPanel() { scene().sequences().Start(*this, Show(true, true, true)); }

void MainPacksController::ShowPacksPanel() { scene().sequences().Start(*this, Show(false, true, false)); }

void MainPacksController::ShowSidebar() { scene().sequences().Start(*this, Show(true, false, false)); }

engine::Sequence MainPacksController::Show(bool moveSidebar, bool movePacks, bool wholeScreen) {
  sidebarGroup->blocksRaycasts = false;
  packsGroup->blocksRaycasts = false;
  std::vector<Move> moves;
  if (moveSidebar) {
    sidebarRect->anchorMin = SIDEBAR_FROM_MIN, sidebarRect->anchorMax = SIDEBAR_FROM_MAX;
    moves.push_back({sidebarRect, sidebarGroup, SIDEBAR_MIN, SIDEBAR_MAX});
  }
  if (movePacks) {
    packsRect->anchorMin = PACKS_FROM_MIN, packsRect->anchorMax = PACKS_FROM_MAX;
    moves.push_back({packsRect, packsGroup, PACKS_MIN, PACKS_MAX});
  }
  for (Move& move : moves) move.group->alpha = 0;
  // The first move's group decides the finish: the sidebar's whenever it moves.
  const engine::CanvasGroup* finishGroup = moves.front().group;
  if (wholeScreen || moveSidebar) panel->SetActive(true);
  if (movePacks) packs->SetActive(true);
  if (wholeScreen) coinUpdateText->gameObject().SetActive(false);
  SetSidebar();
  SetContent();
  float i = 0;
  while (true) {
    for (Move& move : moves) {
      move.rect->anchorMin = engine::Lerp(move.rect->anchorMin, move.targetMin, i);
      move.rect->anchorMax = engine::Lerp(move.rect->anchorMax, move.targetMax, i);
      move.group->alpha = engine::Lerp(move.group->alpha, 1, i);
    }
    if (finishGroup->alpha > 0.95f) break;
    co_await engine::NextFrame{};
    i += scene().deltaTime();
    if (i >= 1) break;
  }
  for (Move& move : moves) {
    move.rect->anchorMin = move.targetMin, move.rect->anchorMax = move.targetMax;
    move.group->alpha = 1;
  }
  sidebarGroup->blocksRaycasts = true;
  packsGroup->blocksRaycasts = true;
}

void MainPacksController::SetSidebar() {
  coinText->text = std::to_string(SaveVariables::instance->coins);
  rewardButton->SetActive(RewardAvailable());
}

void MainPacksController::SetContent() {
  DestroyChildren(*packsContent);
  const float s = spaceBetweenButtons, h = packButtonHeight;
  engine::Button* newestOpen = nullptr;  // the keys start on it
  for (int k = 0; k < PACKS_COUNT; ++k) {
    engine::GameObject& button = scene().Instantiate(*packButtonTemplate, *packsContent);
    button.name = "Pack" + std::to_string(k + 1);
    button.rect->anchoredPosition = {0, -(s * (k + 1) + h * k)};
    button.GetComponent<PackButton>()->SetContent(this, k, PackProgress(k), IsPackLocked(k));
    if (!IsPackLocked(k)) newestOpen = button.GetComponent<engine::Button>();
  }
  if (newestOpen) newestOpen->startsFocused = true;
}

bool MainPacksController::IsPackLocked(int pack) {
  const auto& progress = SaveVariables::instance->standardPackProgress;
  if (progress.Contains(pack) || pack == 0) return false;
  return progress.Get(pack - 1).value_or(0) < PROGRESS_TO_OPEN_NEXT;
}

int MainPacksController::PackProgress(int pack) {
  return SaveVariables::instance->standardPackProgress.Get(pack).value_or(0);
}

bool MainPacksController::IsRewardAvailable(engine::LocalTime lastReward, engine::LocalTime now) {
  using std::chrono::days;
  const auto claimed = std::chrono::floor<days>(lastReward), today = std::chrono::floor<days>(now);
  return claimed < today || claimed > today + days{1};
}

bool MainPacksController::RewardAvailable() const {
  return IsRewardAvailable(SaveVariables::instance->lastReward, scene().platforms().clock.Now());
}

void MainPacksController::ShowAddCoin(int coinsObtained) {
  coinUpdateText->gameObject().SetActive(true);
  scene().sequences().Start(*this, CoinLabel(coinsObtained));
  scene().sequences().Start(*this, CoinRefresh());
}

engine::Sequence MainPacksController::CoinLabel(int coinsObtained) {
  coinUpdateText->text = "+" + std::to_string(coinsObtained);
  coinUpdateRect->anchorMin = {0.4f, 0.18f}, coinUpdateRect->anchorMax = {0.9f, 0.25f};
  const Vec2 targetMin{0.4f, 0.1f}, targetMax{0.9f, 0.17f};
  float i = 0;
  while (true) {
    coinUpdateRect->anchorMin = engine::Lerp(coinUpdateRect->anchorMin, targetMin, i);
    coinUpdateRect->anchorMax = engine::Lerp(coinUpdateRect->anchorMax, targetMax, i);
    co_await engine::NextFrame{};
    i += scene().deltaTime();
    if (i >= 1) break;
  }
}

engine::Sequence MainPacksController::CoinRefresh() {
  SetSidebar();
  co_await engine::Seconds{COIN_LABEL_SECONDS};
  coinUpdateText->gameObject().SetActive(false);
}

void MainPacksController::SelectPack(int pack) {
  PlayClick();
  // A pack whose level file cannot be read stays closed: the list stays, and the loader has logged why.
  if (!mainManager->xmlController->LoadLevels(pack)) return;
  packs->SetActive(false);
  mainManager->currentPack = pack;
  mainManager->mainLevelsController->ShowPanel(true);
}

void MainPacksController::SettingsButtonClicked() {
  PlayClick();
  mainManager->mainSettingsController->ShowPanel();
}

void MainPacksController::RewardButtonClicked() {
  if (!RewardAvailable()) return;
  PlayClick();
  mainManager->mainRewardController->ShowOptionsPanel();
}

void MainPacksController::BackButtonClicked() {
  PlayClick();
  scene().sequences().StopAll(*this);
  panel->SetActive(false);
  mainManager->startController->ShowPanel();
}
