#pragma once
#include "engine/math.h"
#include "engine/object.h"
#include "engine/sequence.h"

class MainRewardController;

// One face-down card of the daily reward: the chosen one grows, the others fade away.
class RewardCard : public engine::Behaviour<RewardCard> {
 public:
  MainRewardController* mainRewardController = nullptr;
  engine::Color originalColor{1, 1, 1, 1};

  void Reset();
  void SelectCard();
  void FadeOut();

 private:
  engine::Sequence Pick();
  engine::Sequence Fade();
};
