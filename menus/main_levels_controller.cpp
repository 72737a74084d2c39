/*
 * Lays out a pack's levels as a scrolling grid that fits the window, and opens the one chosen.
 * FitGrid turns the measured area into a gap, a button size and a column count, and SetContent
 * builds the buttons from those, so it must run after FitGrid. The pack's saved progress drives
 * the rest: which levels are locked, which one is tinted and where the view scrolls. Update
 * repeats the layout when the window changes and keeps the same level in view.
 */
#include "menus/main_levels_controller.h"
#include "engine/catalogue.h"

#include <algorithm>
#include <cmath>

#include "data/save_variables.h"
#include "engine/note.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "menus/click.h"
#include "menus/destroy_children.h"
#include "menus/layout_size.h"
#include "menus/level_button.h"
#include "menus/main_manager.h"
#include "menus/main_packs_controller.h"
#include "menus/pack_button.h"

using engine::Vec2;

// The resting anchors must be read before the first slide moves the bar and the grid, since every
// later slide ends on them.
void MainLevelsController::Prepare() {
  topbarRect = &*topbar->rect;
  topbarGroup = topbar->GetComponent<engine::CanvasGroup>();
  levelsRect = &*levels->rect;
  levelsGroup = levels->GetComponent<engine::CanvasGroup>();
  topbarRest = engine::AnchorsOf(*topbarRect);
  levelsRest = engine::AnchorsOf(*levelsRect);
  FitGrid();
  panel->SetActive(false);
}

// Sized from the grid area's height, or its width when it is taller than wide, so a portrait window
// gets several columns; measured again at each showing, so a resized window is followed.
void MainLevelsController::FitGrid() {
  // Noted even when the area turns out empty, so Update does not measure again on every frame of a
  // minimised window.
  fittedScreen_ = scene().screenSize;
  const Vec2 area = SizeInUnits(*levels);
  const float side = std::min(area.x, area.y);
  if (side <= 0) return;  // a minimised window: the last layout stands
  // Everything follows from the shorter side. An area of 1600 by 800 gives a gap of 40, a button
  // of 160 and a pitch of 200; 1600 / 200 is 8, less one makes 7 columns.
  spaceBetweenButtons = 0.05f * side;
  levelButtonSize = 4 * spaceBetweenButtons;
  // The pitch is at most a quarter of the width, so there are always three columns or more.
  LEVELS_PER_ROW = static_cast<int>(std::trunc(area.x / (spaceBetweenButtons + levelButtonSize))) - 1;
  // Room for q + 1 rows, with a gap above and below each. With 7 columns q is 14, so 15 rows take
  // 40 * 16 + 160 * 15 = 3040. When the columns divide 100 evenly, this leaves one row spare.
  const int q = LEVELS_PER_PACK / LEVELS_PER_ROW;
  levelsContent->rect->sizeDelta = {0, spaceBetweenButtons * (q + 2) + levelButtonSize * (q + 1)};
  levelButtonTemplate->rect->sizeDelta = {levelButtonSize, levelButtonSize};
  // An odd count has a middle column to centre on, an even one has a gap there, so buttons hang
  // from their middle or their left edge. The offset in SetContent relies on the same choice.
  levelButtonTemplate->rect->pivot = {LEVELS_PER_ROW % 2 == 1 ? 0.5f : 0.0f, 1};
}

void MainLevelsController::Update() {
  if (scene().screenSize == fittedScreen_) return;
  // While hidden only the sizes are kept up to date; Show builds the buttons when the screen
  // opens.
  if (!panel->activeInHierarchy()) return FitGrid();
  // Read before FitGrid, which overwrites the pitch and column count that the current scroll
  // position is measured in.
  const int level = LevelInView();
  FitGrid();
  SetContent(false);
  const int rowsBefore = level / LEVELS_PER_ROW;
  levelsContent->rect->anchoredPosition = {0, rowsBefore * (spaceBetweenButtons + levelButtonSize)};
  if (auto* view = levelsContent->parent()->GetComponent<engine::ScrollView>())
    view->SetVerticalNormalizedPosition(view->VerticalNormalizedPosition());
}

int MainLevelsController::LevelInView() const {
  const float pitch = spaceBetweenButtons + levelButtonSize;
  // The pitch stays 0 until an area has been measured, and the divisions below need it positive.
  if (pitch <= 0 || LEVELS_PER_ROW < 1) return 0;
  const engine::GameObject& view = *levelsContent->parent();
  const float viewHeight = SizeInUnits(view).y;
  // Rounded to the nearest row: scrolled by 650 at a pitch of 200, the view counts as starting at
  // row 3.
  const int firstRow = static_cast<int>(std::lround(levelsContent->rect->anchoredPosition.y / pitch));
  const int rowsInView = std::max(1, static_cast<int>(viewHeight / pitch));
  // A finished pack has a progress of 100, one past the last index, so it is held at 99.
  const int next = std::min(MainPacksController::PackProgress(mainManager->currentPack), LEVELS_PER_PACK - 1);
  const int nextRow = next / LEVELS_PER_ROW;
  if (nextRow >= firstRow && nextRow < firstRow + rowsInView) return next;
  // With 7 columns and row 3 on top, this gives index 21.
  return std::clamp(firstRow * LEVELS_PER_ROW, 0, LEVELS_PER_PACK - 1);
}

void MainLevelsController::ShowPanel(bool isFocused) { scene().sequences().Start(*this, Show(isFocused)); }

engine::Sequence MainLevelsController::Show(bool isFocused) {
  FitGrid();
  panel->SetActive(true);
  SetContent(isFocused);
  // The top bar comes down from above, the grid up from below.
  std::vector<engine::Slide> slides{{*topbarRect, *topbarGroup, topbarRest, {0, 1}},
                                    {*levelsRect, *levelsGroup, levelsRest, {0, -1}}};
  co_await engine::SlideIn(std::move(slides));
  // Waits for the slide to end, so the shades appear only once the grid is in place.
  stickShades->SetActive(true);
}

void MainLevelsController::SetContent(bool isFocused) {
  const int pack = mainManager->currentPack;
  // One number serves three uses: the levels solved, the index of the next one to play and, with
  // 100 levels to a pack, the percentage.
  const int p = MainPacksController::PackProgress(pack);
  packText->text = PackTitle(pack);
  progressText->text = std::to_string(p) + "%";
  // Without this, each refill would add another hundred buttons over the old ones.
  DestroyChildren(*levelsContent);

  const int n = LEVELS_PER_ROW;
  const float s = spaceBetweenButtons, b = levelButtonSize;
  // Half the grid's width, less half a button when the count is odd. With a gap of 40 and buttons
  // of 160, 4 columns give 380, so left edges run from -380 to 220; 7 columns give 600, which puts
  // column 3 at 0.
  const float offset = n % 2 == 1 ? b * (n / 2) + s * ((n - 1) * 0.5f) : b * (n * 0.5f) + s * (n * 0.5f - 0.5f);
  for (int id = 0; id < LEVELS_PER_PACK; ++id) {
    engine::GameObject& button = scene().Instantiate(*levelButtonTemplate, *levelsContent);
    button.name = "Level" + std::to_string(id + 1);
    const int column = id % n, row = id / n;
    // Rows go downward from a gap at the top: row 0 at -40, row 1 at -240 with the same sizes.
    button.rect->anchoredPosition = {(s + b) * column - offset, -(b * row + s * (row + 1))};
    button.GetComponent<LevelButton>()->SetContent(this, id, IsLevelLocked(id, p));
    // In a finished pack p is 100 and matches no id, so no button is tinted.
    if (id == p) button.GetComponent<engine::Image>()->color = nextLevelTint;
    // The keys start on the next level, or on the one just left.
    const int natural = isFocused ? std::min(p, LEVELS_PER_PACK - 1) : mainManager->currentLevel;
    button.GetComponent<engine::Button>()->startsFocused = id == natural;
  }
  // An unfocused fill leaves the scroll position alone, so Refresh does not move the grid under
  // the player.
  if (!isFocused) return;
  const int rowsBefore = p / n;
  levelsContent->rect->anchoredPosition = {0, rowsBefore * s + rowsBefore * b};
  // Near the end of a pack the row of the next level cannot reach the top; the view stops at the last row.
  if (auto* view = levelsContent->parent()->GetComponent<engine::ScrollView>())
    view->SetVerticalNormalizedPosition(view->VerticalNormalizedPosition());
}

void MainLevelsController::Refresh() {
  if (panel->activeInHierarchy()) SetContent(false);
}

void MainLevelsController::SelectLevel(int level) {
  PlayClick();
  panel->SetActive(false);
  // The packs screen can stand beside the grid as a sidebar, so it is hidden as well before the
  // board opens.
  mainManager->mainPacksController->panel->SetActive(false);
  mainManager->OpenLevel(level);
}

void MainLevelsController::ShowLockNote(int level) {
  // Taken from the progress and not from the pressed level: with 11 solved, a press on level 30
  // still names level 12.
  const int next = MainPacksController::PackProgress(mainManager->currentPack);
  lockNote->Show(engine::Fill(engine::Tr("Solve level {n} first"), next + 1));
  // Finds the button by the name SetContent gave it, so the two spellings must stay alike; if none
  // is found, the note shows where it already is.
  if (const auto* pressed = levelsContent->Find("Level" + std::to_string(level + 1)); pressed && placeLockNote)
    placeLockNote(*pressed);
}

void MainLevelsController::BackButtonClicked() {
  PlayClick();
  panel->SetActive(false);
  mainManager->mainPacksController->ShowPacksPanel();
}
