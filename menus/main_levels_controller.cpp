#include "menus/main_levels_controller.h"

#include <algorithm>
#include <cmath>

#include "board/game_shades_controller.h"
#include "data/save_variables.h"
#include "engine/scene.h"
#include "ingame/game_board_controller.h"
#include "menus/click.h"
#include "menus/destroy_children.h"
#include "menus/layout_size.h"
#include "menus/level_button.h"
#include "menus/main_manager.h"
#include "menus/main_packs_controller.h"
#include "menus/pack_button.h"

using engine::Vec2;

namespace {

constexpr Vec2 TOPBAR_FROM_MIN{0.12f, 1}, TOPBAR_FROM_MAX{1, 1.15f};
constexpr Vec2 TOPBAR_MIN{0.12f, 0.85f}, TOPBAR_MAX{1, 1};
constexpr Vec2 LEVELS_FROM_MIN{0.12f, -0.85f}, LEVELS_FROM_MAX{1, 0};
constexpr Vec2 LEVELS_MIN{0.12f, 0}, LEVELS_MAX{1, 0.85f};

}  // namespace

void MainLevelsController::Prepare() {
  topbarRect = &*topbar->rect;
  topbarGroup = topbar->GetComponent<engine::CanvasGroup>();
  levelsRect = &*levels->rect;
  levelsGroup = levels->GetComponent<engine::CanvasGroup>();
  FitGrid();
  panel->SetActive(false);
}

// Sized from the grid area's height, or its width when it is taller than wide, so a portrait window
// gets several columns; measured again at each showing, so a resized window is followed.
void MainLevelsController::FitGrid() {
  const Vec2 area = SizeInUnits(*levels);
  const float side = std::min(area.x, area.y);
  if (side <= 0) return;  // a minimised window: the last layout stands
  spaceBetweenButtons = 0.05f * side;
  levelButtonSize = 4 * spaceBetweenButtons;
  // The pitch is at most a quarter of the width, so there are always three columns or more.
  LEVELS_PER_ROW = static_cast<int>(std::trunc(area.x / (spaceBetweenButtons + levelButtonSize))) - 1;
  const int q = LEVELS_PER_PACK / LEVELS_PER_ROW;
  levelsContent->rect->sizeDelta = {0, spaceBetweenButtons * (q + 2) + levelButtonSize * (q + 1)};
  levelButtonTemplate->rect->sizeDelta = {levelButtonSize, levelButtonSize};
  levelButtonTemplate->rect->pivot = {LEVELS_PER_ROW % 2 == 1 ? 0.5f : 0.0f, 1};
}

void MainLevelsController::ShowPanel(bool isFocused) { scene().sequences().Start(*this, Show(isFocused)); }

engine::Sequence MainLevelsController::Show(bool isFocused) {
  topbarGroup->blocksRaycasts = false;
  levelsGroup->blocksRaycasts = false;
  FitGrid();
  topbarRect->anchorMin = TOPBAR_FROM_MIN, topbarRect->anchorMax = TOPBAR_FROM_MAX;
  topbarGroup->alpha = 0;
  levelsRect->anchorMin = LEVELS_FROM_MIN, levelsRect->anchorMax = LEVELS_FROM_MAX;
  levelsGroup->alpha = 0;
  panel->SetActive(true);
  SetContent(isFocused);
  float i = 0;
  while (true) {
    topbarRect->anchorMin = engine::Lerp(topbarRect->anchorMin, TOPBAR_MIN, i);
    topbarRect->anchorMax = engine::Lerp(topbarRect->anchorMax, TOPBAR_MAX, i);
    levelsRect->anchorMin = engine::Lerp(levelsRect->anchorMin, LEVELS_MIN, i);
    levelsRect->anchorMax = engine::Lerp(levelsRect->anchorMax, LEVELS_MAX, i);
    topbarGroup->alpha = engine::Lerp(topbarGroup->alpha, 1, i);
    levelsGroup->alpha = engine::Lerp(levelsGroup->alpha, 1, i);
    if (topbarGroup->alpha > 0.95f) break;
    co_await engine::NextFrame{};
    i += scene().deltaTime();
    if (i >= 1) break;
  }
  topbarRect->anchorMin = TOPBAR_MIN, topbarRect->anchorMax = TOPBAR_MAX;
  levelsRect->anchorMin = LEVELS_MIN, levelsRect->anchorMax = LEVELS_MAX;
  topbarGroup->alpha = 1;
  levelsGroup->alpha = 1;
  stickShades->SetActive(true);
  topbarGroup->blocksRaycasts = true;
  levelsGroup->blocksRaycasts = true;
}

void MainLevelsController::SetContent(bool isFocused) {
  const int pack = mainManager->currentPack;
  const int p = MainPacksController::PackProgress(pack);
  packText->text = PackTitle(pack);
  progressText->text = std::to_string(p) + "%";
  DestroyChildren(*levelsContent);

  const int n = LEVELS_PER_ROW;
  const float s = spaceBetweenButtons, b = levelButtonSize;
  const float offset = n % 2 == 1 ? b * (n / 2) + s * ((n - 1) * 0.5f) : b * (n * 0.5f) + s * (n * 0.5f - 0.5f);
  for (int id = 0; id < LEVELS_PER_PACK; ++id) {
    engine::GameObject& button = scene().Instantiate(*levelButtonTemplate, *levelsContent);
    button.name = "Level" + std::to_string(id + 1);
    const int column = id % n, row = id / n;
    button.rect->anchoredPosition = {(s + b) * column - offset, -(b * row + s * (row + 1))};
    button.GetComponent<LevelButton>()->SetContent(this, id, id > p);
    if (id == p) button.GetComponent<engine::Image>()->color = nextLevelTint;
    // The keys start on the next level, or on the one just left.
    const int natural = isFocused ? std::min(p, LEVELS_PER_PACK - 1) : mainManager->currentLevel;
    button.GetComponent<engine::Button>()->startsFocused = id == natural;
  }
  if (!isFocused) return;
  const int rowsBefore = p / n;
  levelsContent->rect->anchoredPosition = {0, rowsBefore * s + rowsBefore * b};
  // Near the end of a pack the row of the next level cannot reach the top; the view stops at the last row.
  if (auto* view = levelsContent->parent()->GetComponent<engine::ScrollView>())
    view->SetVerticalNormalizedPosition(view->VerticalNormalizedPosition());
}

void MainLevelsController::SelectLevel(int level) {
  PlayClick();
  panel->SetActive(false);
  mainManager->mainPacksController->panel->SetActive(false);
  mainManager->currentLevel = level;
  mainManager->gameBoardController->ShowPanel();
  mainManager->gameShadesController->ShowPanel();
}

void MainLevelsController::BackButtonClicked() {
  PlayClick();
  panel->SetActive(false);
  mainManager->mainPacksController->ShowPacksPanel();
}
