#pragma once
#include "engine/object.h"
#include "engine/sequence.h"
#include "engine/tween.h"

class MainManager;
namespace engine {
class Camera;
class CanvasGroup;
class Text;
}  // namespace engine

// The screen around the board: the level title, the coin counter with its coin-update label, and the
// back, restart and hint buttons on a top bar that slides in when a level starts.
class GameBoardController : public engine::Behaviour<GameBoardController> {
 public:
  static constexpr engine::Color BOARD_COLOUR{0.09375f, 0.125f, 0.375f, 1};
  static constexpr engine::Color MENU_COLOUR{0.125f, 0.1875f, 0.5f, 1};

  MainManager* mainManager = nullptr;
  engine::Camera* mainCamera = nullptr;
  // Menu scenery hidden while the board shows; either may be left unset where the scenery steps aside by itself.
  engine::GameObject* background = nullptr;
  engine::GameObject* stickShades = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* topbar = nullptr;
  engine::Text* levelText = nullptr;
  engine::Text* coinText = nullptr;
  engine::Text* coinUpdateText = nullptr;

  void Prepare();
  void ShowPanel();
  void BackButtonClicked();
  void RestartButtonClicked();
  void HintButtonClicked();
  // Only show a change of the balance; the caller has already made and saved it.
  void ShowAddCoin(int coinsObtained);
  void ShowReduceCoin(int coinsReduced);
  // The board is shown and its top bar still slides in, taking no presses until it rests.
  bool slidingIn() const;

 private:
  void SetContent();
  engine::Sequence ShowTopbar();
  engine::Sequence RefreshCoins();
  void ShowCoinChange(char sign, int coins, bool rise);

  engine::RectTransform* topbarRect = nullptr;
  engine::CanvasGroup* topbarGroup = nullptr;
  engine::RectTransform* coinUpdateRect = nullptr;
  engine::Anchors topbarRest;
  engine::Anchors coinUpdateLow;  // below the counter, where the scene puts it
};
