#include "app/screens.h"

#include "app/panel_kit.h"
#include "app/ui_kit.h"
#include "board/game_shades_controller.h"
#include "ingame/game_board_controller.h"
#include "menus/main_levels_controller.h"
#include "menus/main_manager.h"

namespace app {
using namespace engine;
using namespace kit;
using panel::PlaceAt;

namespace {
constexpr float BAR_BUTTON = 124;
}  // namespace

void BuildGameBoard(Scene& scene, MainManager& main) {
  GameBoardController& screen = *main.gameBoardController;
  GameShadesController& board = *main.gameShadesController;
  // No backdrop: the board shows through, and presses between the bars reach the sticks.
  GameObject& root = Element(scene.canvas(), "GameBoardPanel", {0, 0}, {1, 1});
  screen.panel = &root;
  // The sidebar's sticks: the board hides them, and the levels screen brings them back at the end of its slide.
  screen.stickShades = main.mainLevelsController->stickShades;

  GameObject& topbar = Element(root, "TopBar", {0, TOPBAR_BOTTOM}, {1, 1});
  AddImage(topbar, NIGHT);
  topbar.AddComponent<CanvasGroup>();
  screen.topbar = &topbar;
  panel::RoundButton(topbar, "BoardBackButton", "icon_back", {0, 0.5f}, {0, 0.5f}, BAR_BUTTON, {36, 0}, BUTTON_BLUE,
                     [&screen] { screen.BackButtonClicked(); });
  // The board shows it only half-way through a two-stick level, when there is a first move to take back.
  board.restartButton = &panel::RoundButton(topbar, "RestartButton", "icon_restart", {0, 0.5f}, {0, 0.5f}, BAR_BUTTON,
                                            {190, 0}, BUTTON_BLUE, [&screen] { screen.RestartButtonClicked(); })
                             .gameObject();
  screen.levelText = &Label(topbar, "BoardLevelText", "Level 1", TEXT_HEADING, WHITE, {0.3f, 0}, {0.7f, 1});
  screen.levelText->bold = true;

  GameObject& purse = Element(topbar, "Purse", {0, 0}, {1, 1});
  PlaceAt(purse, {0.82f, 0.5f}, {0, 0.5f}, {270, 100}, {-112, 0});
  AddImage(purse, WithAlpha(BLACK, 0.3f), "panel", 32).raycastTarget = false;
  PlaceAt(Icon(topbar, "CoinIcon", "coin", {0, 0}, {1, 1}).gameObject(), {0.82f, 0.5f}, {1, 0.5f}, {80, 80}, {-12, 0});
  screen.coinText = &Label(topbar, "BoardCoinText", "0", TEXT_COUNTER, WHITE, {0.82f, 0}, {0.9f, 1}, Text::Align::LEFT);
  screen.coinText->bold = true;
  // Anchored by the coin sequences: below the counter, rising onto it for a gain, falling for a loss.
  screen.coinUpdateText = &Label(topbar, "BoardCoinUpdateText", "", TEXT_FIGURE, GOLD, {0.82f, -0.6f}, {0.89f, -0.08f},
                                 Text::Align::LEFT);
  screen.coinUpdateText->bold = true;
  panel::RoundButton(topbar, "HintButton", "icon_hint", {1, 0.5f}, {1, 0.5f}, BAR_BUTTON, {-36, 0}, BUTTON,
                     [&screen] { screen.HintButtonClicked(); });

  board.instructionText = &Label(root, "InstructionText", "", TEXT_BUTTON, WHITE, {0.1f, 0.02f}, {0.9f, 0.09f});
  board.movesText = &Label(root, "MovesText", "", TEXT_BODY, MUTED, {0.3f, 0.09f}, {0.7f, 0.15f});
  // On the board the moves and the press are the sticks'; the back, hint and restart actions stand for these
  // three, which the ring leaves out.
  for (const char* name : {"BoardBackButton", "RestartButton", "HintButton"})
    topbar.Find(name)->GetComponent<Button>()->focusable = false;
}

}  // namespace app
