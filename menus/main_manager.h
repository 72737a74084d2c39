#pragma once
#include <optional>
#include <vector>

#include "data/level.h"

#include "engine/object.h"
#include "menus/preparation.h"

class StartController;
class MainPacksController;
class MainSettingsController;
class MainRewardController;
class MainLevelsController;
class GameBoardController;
class GameShadesController;
class GameHintController;
class GameCompleteController;
class XmlController;

// The hub of the screens: prepares them in order, knows the level in play, and walks the back key
// back one layer at a time.
class MainManager : public engine::Behaviour<MainManager> {
 public:
  StartController* startController = nullptr;
  MainPacksController* mainPacksController = nullptr;
  MainSettingsController* mainSettingsController = nullptr;
  MainRewardController* mainRewardController = nullptr;
  MainLevelsController* mainLevelsController = nullptr;
  GameBoardController* gameBoardController = nullptr;
  GameShadesController* gameShadesController = nullptr;
  GameHintController* gameHintsController = nullptr;
  GameCompleteController* gameCompleteController = nullptr;
  XmlController* xmlController = nullptr;
  int currentPack = 0;
  int currentLevel = 0;
  // The day's puzzle while it is on the board: a level of its own, outside every pack's list.
  std::optional<Level> dailyLevel;

  void Prepare();
  // The screens and the level loader in the order Prepare readies them; a new screen joins here.
  std::vector<Preparation> PrepareOrder() const;
  // Starts level `level` of the current pack: the board screen slides in and the board is built.
  void OpenLevel(int level);
  // Starts the day's puzzle from the packs screen; back from its board returns there.
  void OpenDailyLevel(const Level& level);
  // The level on the board: the day's puzzle, or the current pack's level; none when the pack lacks it.
  const Level* LevelInPlay() const;
  void Update() override;
  void BackButtonClicked();
};
