#pragma once
#include "engine/object.h"

class MainManager;

// The levels screen of the pack in play.
class MainLevelsController : public engine::Behaviour<MainLevelsController> {
 public:
  MainManager* mainManager = nullptr;
  engine::GameObject* panel = nullptr;

  void Prepare();
  void BackButtonClicked();
  // `scrollToNext` brings the next level to play into view.
  void ShowPanel(bool scrollToNext);
};
