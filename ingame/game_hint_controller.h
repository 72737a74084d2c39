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
  static constexpr int CLUE_PRICE = 2;
  static constexpr int AD_REWARD = 10;

  MainManager* mainManager = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* hintBox = nullptr;
  engine::GameObject* optionsBox = nullptr;
  engine::Button* clueButton = nullptr;
  engine::GameObject* cluePrice = nullptr;    // shown until the clue is bought
  engine::GameObject* clueOnBoard = nullptr;  // shown once it is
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
  // A clue lights on the board one stick the answer still moves, and keeps it lit until the hint is reset; the
  // panel closes on it, so the player sees it. Bought once, it is free again.
  void ClueButtonClicked();
  // Without enough coins: "You need 2 coins", without a sound.
  void ClueButtonRefused();
  bool clueShown() const { return isClueShown; }
  void WatchButtonClicked();
  // A rewarded video was watched to the end while the panel was open: the reward is paid here.
  void ShowRewardBox();

 private:
  const std::string& Answer() const;
  void ShowAnswer();
  engine::Sequence PopInRewardBox();

  engine::Image* panelImage = nullptr;
  bool isHintShown = false;
  bool isClueShown = false;
};
