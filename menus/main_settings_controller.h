#pragma once
#include "engine/object.h"

class MainManager;

// The settings panel.
class MainSettingsController : public engine::Behaviour<MainSettingsController> {
 public:
  MainManager* mainManager = nullptr;
  engine::GameObject* panel = nullptr;

  void Prepare();
  void BackButtonClicked();
  void ShowPanel();
};
