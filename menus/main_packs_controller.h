#pragma once
#include "engine/object.h"

class MainManager;

// The packs screen, with its sidebar.
class MainPacksController : public engine::Behaviour<MainPacksController> {
 public:
  MainManager* mainManager = nullptr;
  engine::GameObject* panel = nullptr;

  void Prepare();
  void ShowPanel();
  void ShowSidebar();
  void BackButtonClicked();
};
