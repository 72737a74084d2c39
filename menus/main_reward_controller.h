#pragma once
#include <vector>

#include "engine/object.h"
#include "engine/sequence.h"

class MainManager;
class RewardCard;
namespace engine {
class Image;
class ParticleEffect;
class Text;
}  // namespace engine

// The daily reward: a row of face-down cards, then the coins won, with a burst of stars.
class MainRewardController : public engine::Behaviour<MainRewardController> {
 public:
  static constexpr int MIN_COINS = 5;
  static constexpr int MAX_COINS_EXCLUDED = 25;

  MainManager* mainManager = nullptr;
  engine::GameObject* optionsPanel = nullptr;
  std::vector<RewardCard*> rewardCards;
  engine::GameObject* rewardedPanel = nullptr;
  engine::GameObject* rewardBox = nullptr;
  engine::Text* rewardText = nullptr;
  engine::ParticleEffect* stars = nullptr;

  void Prepare();
  void ShowOptionsPanel();
  // The cards take no more presses until the choice shows again, so a pass draws once.
  void RewardCardClicked(int card);
  void ShowRewardedPanel();
  // Closing while the cards still move ends the pass without a claim: the reward stays on offer.
  void BackButtonClicked();

 private:
  engine::Sequence Claim();
  void StopCards();

  engine::Image* rewardedImage = nullptr;
  int picked_ = -1;  // the card of this pass
};
