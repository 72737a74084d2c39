#include "app/screens.h"
#include "app/ui_kit.h"
#include "board/game_shades_controller.h"
#include "ingame/game_board_controller.h"
#include "ingame/game_complete_controller.h"
#include "ingame/game_hint_controller.h"
#include "menus/main_manager.h"

namespace app {
using namespace engine;
using namespace kit;

namespace {
constexpr Color BAR{0.06f, 0.08f, 0.25f, 0.85f};

// A dimmed layer over the board with a card in its middle.
GameObject& PopUp(GameObject& canvas, const std::string& name, GameObject*& box) {
  GameObject& panel = Screen(canvas, name, {0, 0, 0, 0.5f});
  box = &Element(panel, "Box", {0.3f, 0.22f}, {0.7f, 0.78f});
  AddImage(*box, CARD, "panel", 32);
  return panel;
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
  MakeButton(topbar, "BackButton", "Back", {0.01f, 0.15f}, {0.12f, 0.85f}, BUTTON_BLUE, [&screen] { screen.BackButtonClicked(); });
  screen.levelText = &Label(topbar, "LevelText", "Level 1", 72, WHITE, {0.3f, 0}, {0.7f, 1});
  screen.levelText->bold = true;
  GameObject& coin = Element(topbar, "CoinIcon", {0.74f, 0.2f}, {0.77f, 0.8f});
  AddImage(coin, WHITE, "coin").preserveAspect = true;
  screen.coinText = &Label(topbar, "CoinText", "0", 64, WHITE, {0.775f, 0}, {0.86f, 1}, Text::Align::LEFT);
  MakeButton(topbar, "HintButton", "Hint", {0.87f, 0.15f}, {0.99f, 0.85f}, BUTTON, [&screen] { screen.HintButtonClicked(); });

  board.instructionText = &Label(panel, "InstructionText", "", 56, WHITE, {0.1f, 0.01f}, {0.9f, 0.08f});
  board.movesText = &Label(panel, "MovesText", "", 48, {1, 1, 1, 0.75f}, {0.3f, 0.08f}, {0.7f, 0.14f});
  board.restartButton = &MakeButton(panel, "RestartButton", "Restart", {0.84f, 0.02f}, {0.98f, 0.12f}, BUTTON_BLUE,
                                    [&screen] { screen.RestartButtonClicked(); }).gameObject();
}

void BuildInGamePanels(Scene& scene, MainManager& main) {
  GameHintController& hint = *main.gameHintsController;
  GameObject* box = nullptr;
  hint.panel = &PopUp(scene.canvas(), "HintPanel", box);
  Label(*box, "Heading", "Hint", 80, INK, {0, 0.75f}, {1, 0.95f}).bold = true;
  MakeButton(*box, "CloseButton", "Close", {0.3f, 0.08f}, {0.7f, 0.25f}, BUTTON_BLUE, [&hint] { hint.CloseButtonClicked(); });

  GameCompleteController& complete = *main.gameCompleteController;
  complete.panel = &PopUp(scene.canvas(), "CompletePanel", box);
  Label(*box, "Heading", "Solved!", 96, INK, {0, 0.7f}, {1, 0.92f}).bold = true;
  MakeButton(*box, "NextButton", "Next", {0.2f, 0.35f}, {0.8f, 0.55f}, BUTTON, [&complete] { complete.NextLevelButtonClicked(); });
  MakeButton(*box, "MenuButton", "Menu", {0.2f, 0.1f}, {0.8f, 0.28f}, BUTTON_BLUE, [&complete] { complete.MenuButtonClicked(); });
}

}  // namespace app
