#pragma once
#include <string>

#include "engine/object.h"
#include "engine/sequence.h"

class MainManager;
namespace engine {
class Button;
class FadingNote;
class Image;
class Text;
}  // namespace engine

// The hint panel over the board: pay for the level's answer, or watch a rewarded video for coins.
class GameHintController : public engine::Behaviour<GameHintController> {
 public:
  static constexpr int HINT_PRICE = 5;
  static constexpr int AD_REWARD = 10;

  MainManager* mainManager = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* hintBox = nullptr;
  engine::GameObject* optionsBox = nullptr;
  engine::Button* showButton = nullptr;
  engine::FadingNote* coinsNote = nullptr;  // says what the answer costs when the balance is short
  engine::Button* watchButton = nullptr;
  engine::GameObject* answerBox = nullptr;
  engine::Text* answerText = nullptr;
  engine::GameObject* rewardBox = nullptr;

  void Prepare();
  // Each new start of a level forgets the answer bought for the one before.
  void ResetHint();
  void ShowPanel();
  void CloseButtonClicked();
  void ShowButtonClicked();
  // A press on the answer without enough coins: "You need 5 coins", without a sound.
  void ShowButtonRefused();
  void WatchButtonClicked();
  // A rewarded video was watched to the end while the panel was open: the reward is paid here.
  void ShowRewardBox();

 private:
  const std::string& Answer() const;
  void ShowAnswer();
  engine::Sequence PopInRewardBox();

  engine::Image* panelImage = nullptr;
  bool isHintShown = false;
};
