#pragma once
#include "engine/object.h"
#include "engine/sequence.h"

class MainManager;

// The panel that opens over a solved level.
class GameCompleteController : public engine::Behaviour<GameCompleteController> {
 public:
  MainManager* mainManager = nullptr;
  engine::GameObject* panel = nullptr;

  void Prepare();
  void ShowPanel();
  void MenuButtonClicked();
  void NextLevelButtonClicked();

 private:
  // Records the level a moment after the panel opens, as its success sound plays.
  engine::Sequence Complete();
};
