#pragma once
#include "engine/object.h"

class MainManager;

// The title screen.
class StartController : public engine::Behaviour<StartController> {
 public:
  MainManager* mainManager = nullptr;
  engine::GameObject* panel = nullptr;

  void Prepare();
  void ShowPanel();
  void StartButtonClicked();
};
