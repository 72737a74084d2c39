#pragma once
#include "engine/object.h"

class MainManager;

// The daily reward: a choice of cards, then the coins they give.
class MainRewardController : public engine::Behaviour<MainRewardController> {
 public:
  MainManager* mainManager = nullptr;
  engine::GameObject* optionsPanel = nullptr;
  engine::GameObject* rewardedPanel = nullptr;

  void Prepare();
  void ShowOptionsPanel();
  void ShowRewardedPanel();
  void BackButtonClicked();
};
