#pragma once
#include <vector>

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

  void Prepare();
  // The screens and the level loader in the order Prepare readies them; a new screen joins here.
  std::vector<Preparation> PrepareOrder() const;
  // Starts level `level` of the current pack: the board screen slides in and the board is built.
  void OpenLevel(int level);
  void Update() override;
  void BackButtonClicked();
};
