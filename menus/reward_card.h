#pragma once
#include "engine/math.h"
#include "engine/object.h"
#include "engine/sequence.h"

#include <string>

class MainRewardController;

namespace engine {
class Text;
}

// One face-down card of the daily reward: the chosen one grows and turns face up to show a coin, the others fade
// away; the number of coins appears on it once they are drawn, as the result opens.
class RewardCard : public engine::Behaviour<RewardCard> {
 public:
  MainRewardController* mainRewardController = nullptr;
  engine::Color originalColor{1, 1, 1, 1};
  std::string backSprite = "card_back";
  std::string faceSprite = "card_front";
  engine::GameObject* face = nullptr;  // what the face shows: the prize, hidden while face down
  engine::Text* prizeText = nullptr;

  // Face down, at its size and tint, taking presses again.
  void Reset();
  // The coins the card turned out to hold, once they are drawn.
  void ShowPrize(int coins);
  void SelectCard();
  void FadeOut();
  void Relink(const engine::CloneMap& map) override;

 private:
  engine::Sequence Pick();
  void TurnFaceUp();
  engine::Sequence Fade();
};
