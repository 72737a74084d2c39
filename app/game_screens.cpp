#include "app/ingame_panels.h"
#include "app/panel_kit.h"
#include "app/screens.h"
#include "app/ui_kit.h"
#include "board/game_shades_controller.h"
#include "ingame/game_board_controller.h"
#include "menus/main_manager.h"

namespace app {
using namespace engine;
using namespace kit;
using panel::PlaceAt;

namespace {
constexpr Color BAR{0.05f, 0.07f, 0.22f, 0.88f};
constexpr Vec2 BAR_BUTTON{190, 112};

Button& BarButton(GameObject& bar, const std::string& name, const std::string& caption, float side, float offset,
                  Color colour, std::function<void()> onClick) {
  Button& button = MakeButton(bar, name, caption, {0, 0}, {1, 1}, colour, std::move(onClick));
  PlaceAt(button.gameObject(), {side, 0.5f}, {side, 0.5f}, BAR_BUTTON, {offset, 0});
  button.gameObject().Find("Caption")->GetComponent<Text>()->fontSize = 48;
  return button;
}
}  // namespace

void BuildGameBoard(Scene& scene, MainManager& main) {
  GameBoardController& screen = *main.gameBoardController;
  GameShadesController& board = *main.gameShadesController;
  // No backdrop: the board shows through, and presses between the bars reach the sticks.
  GameObject& panel = Element(scene.canvas(), "GameBoardPanel", {0, 0}, {1, 1});
  screen.panel = &panel;

  GameObject& topbar = Element(panel, "TopBar", {0, 0.85f}, {1, 1});
  AddImage(topbar, BAR);
  topbar.AddComponent<CanvasGroup>();
  screen.topbar = &topbar;
  BarButton(topbar, "BoardBackButton", "Back", 0, 28, BUTTON_BLUE, [&screen] { screen.BackButtonClicked(); });
  // The board shows it only half-way through a two-stick level, when there is a first move to take back.
  board.restartButton = &BarButton(topbar, "RestartButton", "Restart", 0, 240, BUTTON_BLUE,
                                   [&screen] { screen.RestartButtonClicked(); }).gameObject();
  screen.levelText = &Label(topbar, "LevelText", "Level 1", 72, WHITE, {0.3f, 0}, {0.7f, 1});
  screen.levelText->bold = true;

  GameObject& coin = Element(topbar, "CoinIcon", {0, 0}, {1, 1});
  PlaceAt(coin, {0.82f, 0.5f}, {1, 0.5f}, {84, 84}, {-8, 0});
  AddImage(coin, WHITE, "coin").preserveAspect = true;
  screen.coinText = &Label(topbar, "BoardCoinText", "0", 64, WHITE, {0.82f, 0}, {0.9f, 1}, Text::Align::LEFT);
  screen.coinText->bold = true;
  // Anchored by the coin sequences: below the counter, rising onto it for a gain, falling for a loss.
  screen.coinUpdateText = &Label(topbar, "CoinUpdateText", "", 60, panel::GOLD, {0.82f, -0.6f}, {0.89f, -0.08f},
                                 Text::Align::LEFT);
  screen.coinUpdateText->bold = true;
  BarButton(topbar, "HintButton", "Hint", 1, -28, BUTTON, [&screen] { screen.HintButtonClicked(); });

  board.instructionText = &Label(panel, "InstructionText", "", 56, WHITE, {0.1f, 0.02f}, {0.9f, 0.09f});
  board.movesText = &Label(panel, "MovesText", "", 48, {1, 1, 1, 0.75f}, {0.3f, 0.09f}, {0.7f, 0.15f});
}

void BuildInGamePanels(Scene& scene, MainManager& main) {
  BuildHintPanel(scene, *main.gameHintsController);
  BuildCompletePanel(scene, *main.gameCompleteController);
}

}  // namespace app
