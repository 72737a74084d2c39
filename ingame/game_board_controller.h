#pragma once
#include "engine/object.h"

class MainManager;
namespace engine {
class Camera;
class Text;
}  // namespace engine

// The screen around the board: the level title, the coin counter and the back, restart and hint buttons.
class GameBoardController : public engine::Behaviour<GameBoardController> {
 public:
  static constexpr engine::Color BOARD_COLOUR{0.09375f, 0.125f, 0.375f, 1};
  static constexpr engine::Color MENU_COLOUR{0.125f, 0.1875f, 0.5f, 1};

  MainManager* mainManager = nullptr;
  engine::Camera* mainCamera = nullptr;
  engine::GameObject* panel = nullptr;
  engine::Text* levelText = nullptr;
  engine::Text* coinText = nullptr;

  void Prepare();
  void ShowPanel();
  void BackButtonClicked();
  void RestartButtonClicked();
  void HintButtonClicked();

 private:
  void SetContent();
};
