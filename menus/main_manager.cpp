/*
 * Steers the game between its screens: start-up readies the controllers from one list, opening a
 * level notes what is played and shows the board's two panels, and each frame the back action goes
 * to the first visible layer that claims it. The level in play is either a kept daily puzzle or an
 * index into the loader's list, and the daily one wins while it is set.
 */
#include "menus/main_manager.h"

#include "board/game_shades_controller.h"
#include "board/stick_cursor.h"
#include "data/xml_controller.h"
#include "engine/scene.h"
#include "ingame/game_board_controller.h"
#include "ingame/game_complete_controller.h"
#include "ingame/game_hint_controller.h"
#include "menus/main_levels_controller.h"
#include "menus/main_packs_controller.h"
#include "menus/main_reward_controller.h"
#include "menus/main_settings_controller.h"
#include "menus/start_controller.h"

void MainManager::Prepare() { PrepareInOrder(PrepareOrder()); }

std::vector<Preparation> MainManager::PrepareOrder() const {
  return {Preparing(*startController),     Preparing(*mainPacksController),  Preparing(*mainSettingsController),
          Preparing(*mainRewardController), Preparing(*mainLevelsController), Preparing(*gameBoardController),
          Preparing(*gameShadesController), Preparing(*gameHintsController),  Preparing(*gameCompleteController),
          Preparing(*xmlController)};
}

void MainManager::OpenLevel(int level) {
  // LevelInPlay looks at dailyLevel first, so a puzzle left there would hide the level chosen
  // here.
  dailyLevel.reset();
  currentLevel = level;
  gameBoardController->ShowPanel();
  gameShadesController->ShowPanel();
}

void MainManager::OpenDailyLevel(const Level& level) {
  // Kept as a copy, since the caller's level may be a local that ends with the press.
  dailyLevel = level;
  gameBoardController->ShowPanel();
  gameShadesController->ShowPanel();
}

const Level* MainManager::LevelInPlay() const {
  if (dailyLevel) return &*dailyLevel;
  const auto& levels = xmlController->levels;
  // With 50 levels loaded, 0 to 49 pass while -1 and 50 give null, so callers must be ready for
  // null.
  if (currentLevel < 0 || currentLevel >= static_cast<int>(levels.size())) return nullptr;
  return &levels[currentLevel];
}

void MainManager::Update() {
  if (scene().input().Take(engine::Action::BACK)) BackButtonClicked();
}

void MainManager::BackButtonClicked() {
  // A stick the keys hold goes back to its slot first; the next back leaves the board.
  if (gameShadesController->stickCursor && gameShadesController->stickCursor->PutBack()) return;
  auto visible = [](const engine::GameObject* panel) { return panel && panel->activeInHierarchy(); };
  // The first visible panel wins, so what lies on top must be tested before what it covers: the
  // result and hint before the board, reward and settings before the packs. With none of them
  // showing, back quits.
  if (visible(gameCompleteController->panel))
    gameCompleteController->MenuButtonClicked();
  else if (visible(gameHintsController->panel))
    gameHintsController->CloseButtonClicked();
  else if (visible(gameBoardController->panel))
    gameBoardController->BackButtonClicked();
  else if (visible(mainRewardController->optionsPanel) || visible(mainRewardController->rewardedPanel))
    mainRewardController->BackButtonClicked();
  else if (visible(mainSettingsController->panel))
    mainSettingsController->BackButtonClicked();
  else if (visible(mainLevelsController->panel))
    mainLevelsController->BackButtonClicked();
  else if (visible(mainPacksController->panel))
    mainPacksController->BackButtonClicked();
  else
    scene().platforms().platform.Quit(0);
}
