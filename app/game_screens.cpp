#include "app/screens.h"

#include <algorithm>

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
constexpr float UPRIGHT_BUTTON = 190;  // a thumb's size on a phone held upright
constexpr float EDGE = 36, UPRIGHT_EDGE = 40, GAP = 24;
// The purse holds three digits as built; each further one widens it by about a bold digit of the counter.
constexpr float PURSE_WIDTH = 270, PURSE_HEIGHT = 100, DIGIT = 44;
constexpr int PURSE_DIGITS = 3;
constexpr float COIN_ENDS = 100, FIGURE_STARTS = 112;  // from the purse's left edge
constexpr float RESTART_AT = 190;  // wide, from the bar's left edge

// The top bar's parts, placed one way on a wide window and another on a tall one, and again when the
// balance grows a digit: the purse grows to the left, never onto the hint button.
struct TopBar {
  GameObject *back, *restart, *hint, *purse, *coinIcon, *coinUpdateArea;
  Text *level, *coins;

  void Place(const panel::Room& room) const {
    const float width = room.size.x + room.left + room.right;  // the bar runs under the insets
    const float down = -room.top / 2;  // the row's middle, in the part of the bar below the top inset
    const float button = room.upright ? UPRIGHT_BUTTON : BAR_BUTTON;
    const float edge = room.upright ? UPRIGHT_EDGE : EDGE;
    const float left = room.left + edge, right = width - room.right - edge;
    panel::PlaceAt(*back, {0, 0.5f}, {0, 0.5f}, {button, button}, {left, down});
    panel::PlaceAt(*restart, {0, 0.5f}, {0, 0.5f}, {button, button},
                   {room.upright ? left + button + GAP : room.left + RESTART_AT, down});
    panel::PlaceAt(*hint, {1, 0.5f}, {1, 0.5f}, {button, button}, {right - width, down});

    // Wide, the purse stands where it was built (its text at 82 % of the bar), unless the hint button is
    // nearer; upright, it stands beside the hint button.
    const float hintLeft = right - button - GAP;
    const int digits = std::max(PURSE_DIGITS, static_cast<int>(coins->text.size()));
    const float purseWidth = PURSE_WIDTH + (digits - PURSE_DIGITS) * DIGIT;
    const float builtTextAt = 0.82f * width;
    const float purseRight =
        room.upright ? hintLeft : std::min(builtTextAt + PURSE_WIDTH - FIGURE_STARTS, hintLeft);
    const float purseLeft = purseRight - purseWidth;
    const float textAt = purseLeft + FIGURE_STARTS;
    panel::PlaceAt(*purse, {0, 0.5f}, {0, 0.5f}, {purseWidth, PURSE_HEIGHT}, {purseLeft, down});
    panel::PlaceAt(*coinIcon, {0, 0.5f}, {1, 0.5f}, {80, 80}, {purseLeft + COIN_ENDS, down});
    RectTransform& text = *coins->gameObject().rect;
    text.anchorMin = {0, 0}, text.anchorMax = {0, 1}, text.pivot = {0, 0.5f};
    text.sizeDelta = {purseRight - textAt, -room.top};
    text.anchoredPosition = {textAt, down};
    // The coin-update label's anchors are fractions of this area: the bar, moved with the counter.
    coinUpdateArea->rect->Stretch();
    coinUpdateArea->rect->anchoredPosition.x = textAt - builtTextAt;

    RectTransform& title = *level->gameObject().rect;
    if (room.upright) {
      // Between the buttons on the left and the purse, as large as fits.
      const float from = left + 2 * button + 2 * GAP;
      title.anchorMin = {0, 0}, title.anchorMax = {0, 1}, title.pivot = {0, 0.5f};
      title.sizeDelta = {purseLeft - GAP - from, -room.top};
      title.anchoredPosition = {from, down};
      level->fontSize = TEXT_FIGURE;
    } else {
      title.anchorMin = {0.3f, 0}, title.anchorMax = {0.7f, 1}, title.pivot = {0.5f, 0.5f};
      title.sizeDelta = {0, -room.top};
      title.anchoredPosition = {0, down};
      level->fontSize = TEXT_HEADING;
    }
  }
};

// A balance that gains a digit widens the purse.
class PurseFit : public Behaviour<PurseFit> {
 public:
  TopBar parts{};
  void Update() override {
    if (parts.coins->text.size() == digits_) return;
    digits_ = parts.coins->text.size();
    parts.Place(panel::RoomOf(scene()));
  }

 private:
  size_t digits_ = 0;
};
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
  TopBar parts{};
  parts.back = &panel::RoundButton(topbar, "BoardBackButton", "icon_back", {0, 0.5f}, {0, 0.5f}, BAR_BUTTON, {EDGE, 0},
                                   BUTTON_BLUE, [&screen] { screen.BackButtonClicked(); })
                    .gameObject();
  // The board shows it only half-way through a two-stick level, when there is a first move to take back.
  board.restartButton = &panel::RoundButton(topbar, "RestartButton", "icon_restart", {0, 0.5f}, {0, 0.5f}, BAR_BUTTON,
                                            {RESTART_AT, 0}, BUTTON_BLUE, [&screen] { screen.RestartButtonClicked(); })
                             .gameObject();
  parts.restart = board.restartButton;
  screen.levelText = &Label(topbar, "BoardLevelText", "Level 1", TEXT_HEADING, WHITE, {0.3f, 0}, {0.7f, 1});
  screen.levelText->bold = true;
  screen.levelText->wrap = false;
  parts.level = screen.levelText;

  GameObject& purse = Element(topbar, "Purse", {0, 0}, {1, 1});
  AddImage(purse, WithAlpha(BLACK, 0.3f), "panel", 32).raycastTarget = false;
  parts.purse = &purse;
  parts.coinIcon = &Icon(topbar, "CoinIcon", "coin", {0, 0}, {1, 1}).gameObject();
  screen.coinText = &Label(topbar, "BoardCoinText", "0", TEXT_COUNTER, WHITE, {0.82f, 0}, {0.9f, 1}, Text::Align::LEFT);
  screen.coinText->bold = true;
  screen.coinText->wrap = false;  // one line, however many digits
  parts.coins = screen.coinText;
  // Anchored by the coin sequences: below the counter, rising onto it for a gain, falling for a loss.
  GameObject& coinUpdateArea = Element(topbar, "CoinUpdateArea", {0, 0}, {1, 1});
  parts.coinUpdateArea = &coinUpdateArea;
  screen.coinUpdateText = &Label(coinUpdateArea, "BoardCoinUpdateText", "", TEXT_FIGURE, GOLD, {0.82f, -0.6f},
                                 {0.89f, -0.08f}, Text::Align::LEFT);
  screen.coinUpdateText->bold = true;
  parts.hint = &panel::RoundButton(topbar, "HintButton", "icon_hint", {1, 0.5f}, {1, 0.5f}, BAR_BUTTON, {-EDGE, 0},
                                   BUTTON, [&screen] { screen.HintButtonClicked(); })
                    .gameObject();
  topbar.AddComponent<PurseFit>().parts = parts;
  panel::Arrange(topbar, [parts](const panel::Room& room) { parts.Place(room); });

  board.instructionText = &Label(root, "InstructionText", "", TEXT_BUTTON, WHITE, {0.1f, panel::INSTRUCTION_LOW},
                                 {0.9f, panel::INSTRUCTION_HIGH});
  board.movesText = &Label(root, "MovesText", "", TEXT_BODY, MUTED, {0.3f, 0.09f}, {0.7f, 0.15f});
  // Above the bottom inset, where a phone keeps its home bar.
  panel::Arrange(root, [&board](const panel::Room& room) {
    board.instructionText->gameObject().rect->anchoredPosition.y = room.bottom;
    board.movesText->gameObject().rect->anchoredPosition.y = room.bottom;
  });
  // On the board the moves and the press are the sticks'; the back, hint and restart actions stand for these
  // three, which the ring leaves out.
  for (const char* name : {"BoardBackButton", "RestartButton", "HintButton"})
    topbar.Find(name)->GetComponent<Button>()->focusable = false;
}

}  // namespace app
