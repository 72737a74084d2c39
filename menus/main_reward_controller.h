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
  // Draws the prize at once, so the chosen card can show it when it turns face up.
  void RewardCardClicked(int card);
  int prize() const { return prize_; }
  void ShowRewardedPanel();
  // Closing while the cards still move ends the pass without a claim: the reward stays on offer.
  void BackButtonClicked();

 private:
  engine::Sequence Claim();
  void StopCards();

  engine::Image* rewardedImage = nullptr;
  int prize_ = MIN_COINS;
};
