#pragma once
#include "engine/object.h"

class MainManager;

// The hint panel over the board.
class GameHintController : public engine::Behaviour<GameHintController> {
 public:
  MainManager* mainManager = nullptr;
  engine::GameObject* panel = nullptr;

  void Prepare();
  void ShowPanel();
  void CloseButtonClicked();
  void ResetHint();
};
