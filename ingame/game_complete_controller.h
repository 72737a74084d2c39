#pragma once
#include "engine/object.h"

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
};
