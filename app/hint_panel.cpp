#include "app/screens.h"
#include "engine/catalogue.h"

#include <algorithm>

#include "app/panel_kit.h"
#include "app/ui_kit.h"
#include "ingame/game_hint_controller.h"

namespace app {
using namespace engine;
using namespace kit;
using panel::PlaceAt;

namespace {
constexpr Vec2 BOX_SIZE{940, 640};
// The least a control's touch area is on a phone, in the reference units of a box as built.
constexpr float THUMB = 176;

// About how wide a bold digit or sign of the price is, in fractions of its text size.
constexpr float GLYPH_WIDTH = 0.5f;
constexpr float COIN_ICON = 80, COIN_GAP = 12;  // reference units, on the button as built

// A tall option button: what it does on top, and its price or reward in coins underneath, the figure and
// its coin centred together.
Button& OptionButton(GameObject& box, const std::string& name, const std::string& caption, const std::string& coins,
                     Vec2 min, Vec2 max, Color colour, std::function<void()> onClick) {
  Button& button = MakeButton(box, name, caption, min, max, colour, std::move(onClick));
  GameObject& element = button.gameObject();
  Text& title = *element.Find("Caption")->GetComponent<Text>();
  title.gameObject().rect->anchorMin = {0.05f, 0.52f};
  title.gameObject().rect->anchorMax = {0.95f, 0.92f};
  const float width = (max.x - min.x) * BOX_SIZE.x;
  const float figure = coins.size() * GLYPH_WIDTH * TEXT_LARGE / width;
  const float icon = COIN_ICON / width, gap = COIN_GAP / width;
  const float from = 0.5f - (figure + gap + icon) / 2;
  GameObject& price = Element(element, "Price", {0, 0}, {1, 1});
  // The coins in the caption's colour, which the kit picks to read on this button.
  Label(price, "Coins", coins, TEXT_LARGE, title.color, {from - 0.1f, 0.12f}, {from + figure, 0.5f},
        Text::Align::RIGHT)
      .bold = true;
  Icon(price, "CoinIcon", "coin", {from + figure + gap, 0.15f}, {from + figure + gap + icon, 0.47f});
  return button;
}

// A round red button with a cross in a box's top right corner.
void CloseCross(GameObject& box, const std::string& name, std::function<void()> onClick) {
  Button& close = MakeButton(box, name, "\u00d7", {0, 0}, {1, 1}, panel::CLOSE_RED, std::move(onClick));
  PlaceAt(close.gameObject(), {1, 1}, {0.5f, 0.5f}, {104, 104}, {-34, -34});
  Image& face = *close.gameObject().GetComponent<Image>();
  face.sprite = "circle", face.slice = 0;
  Text& cross = *close.gameObject().Find("Caption")->GetComponent<Text>();
  cross.fontSize = TEXT_GLYPH;
  cross.gameObject().rect->anchorMin = {0, 0.04f};
  panel::TouchPad(close.gameObject(), {THUMB, THUMB});
}
}  // namespace

void BuildHintPanel(Scene& scene, GameHintController& hint) {
  GameObject& root = panel::DimLayer(scene.canvas(), "HintPanel");
  hint.panel = &root;

  GameObject& box = panel::Card(root, "HintBox", BOX_SIZE, CARD);
  hint.hintBox = &box;
  Icon(box, "Bulb", "icon_hint", {0.28f, 0.81f}, {0.36f, 0.95f}, BUTTON);
  Label(box, "Heading", engine::Tr("Stuck?"), TEXT_HEADING, INK, {0.36f, 0.8f}, {0.72f, 0.95f}).bold = true;
  CloseCross(box, "HintCloseButton", [&hint] { hint.CloseButtonClicked(); });

  GameObject& options = Element(box, "OptionsBox", {0, 0}, {1, 0.8f});
  hint.optionsBox = &options;
  Label(options, "Prompt", engine::Tr("Light a stick to move, see the answer, or earn coins with a video."),
        TEXT_NOTE, panel::NOTE_INK, {0.06f, 0.72f}, {0.94f, 0.98f});
  hint.clueButton = &OptionButton(options, "ShowClueButton", engine::Tr("Show a clue"),
                                  std::to_string(GameHintController::CLUE_PRICE), {0.05f, 0.08f}, {0.33f, 0.68f},
                                  BUTTON_BLUE, [&hint] { hint.ClueButtonClicked(); });
  hint.clueButton->onRefused = [&hint] { hint.ClueButtonRefused(); };
  hint.cluePrice = hint.clueButton->gameObject().Find("Price");
  // Once bought, the clue is free again for the rest of the level: the button says where it is.
  hint.clueOnBoard = &Label(hint.clueButton->gameObject(), "ClueOnBoard", engine::Tr("On the board"), TEXT_SMALL + 4,
                            hint.clueButton->gameObject().Find("Caption")->GetComponent<Text>()->color, {0.05f, 0.12f},
                            {0.95f, 0.5f}).gameObject();
  hint.clueOnBoard->SetActive(false);
  hint.showButton = &OptionButton(options, "ShowAnswerButton", engine::Tr("Show answer"),
                                  std::to_string(GameHintController::HINT_PRICE), {0.36f, 0.08f}, {0.64f, 0.68f},
                                  BUTTON, [&hint] { hint.ShowButtonClicked(); });
  hint.showButton->startsFocused = true;
  hint.showButton->onRefused = [&hint] { hint.ShowButtonRefused(); };
  hint.watchButton = &OptionButton(options, "WatchAdButton", engine::Tr("Watch a video"),
                                   "+" + std::to_string(GameHintController::AD_REWARD), {0.67f, 0.08f},
                                   {0.95f, 0.68f}, GOOD, [&hint] { hint.WatchButtonClicked(); });
  // Under the box, clear of the buttons it speaks about.
  hint.coinsNote = &MakeNote(box, "HintCoinsNote", {0.04f, -0.2f}, {0.96f, -0.05f});

  GameObject& answer = Element(box, "AnswerBox", {0, 0}, {1, 0.8f});
  hint.answerBox = &answer;
  Label(answer, "Prompt", engine::Tr("Make the board read"), TEXT_BODY, panel::NOTE_INK, {0.08f, 0.76f}, {0.92f, 0.96f});
  GameObject& well = Element(answer, "Well", {0.08f, 0.24f}, {0.92f, 0.74f});
  AddImage(well, panel::INSET, "panel", 32);
  hint.answerText = &Label(well, "AnswerText", "", TEXT_DISPLAY, INK, {0, 0}, {1, 1});
  hint.answerText->bold = true;
  Label(answer, "Note", engine::Tr("Free again for the rest of this level."), TEXT_SMALL + 4, panel::NOTE_INK, {0.08f, 0.05f},
        {0.92f, 0.2f});

  GameObject& reward = panel::Card(root, "RewardBox", BOX_SIZE, CARD);
  hint.rewardBox = &reward;
  Label(reward, "Heading", engine::Tr("Thanks for watching!"), TEXT_LARGE - 6, INK, {0.06f, 0.78f}, {0.94f, 0.94f}).bold = true;
  Icon(reward, "CoinIcon", "coin", {0.3f, 0.38f}, {0.5f, 0.74f});
  Label(reward, "Amount", "+" + std::to_string(GameHintController::AD_REWARD), TEXT_DISPLAY, panel::COIN_INK, {0.5f, 0.36f},
        {0.8f, 0.76f}, Text::Align::LEFT)
      .bold = true;
  Label(reward, "Note", engine::TrN("coin added to your purse", "coins added to your purse", GameHintController::AD_REWARD), TEXT_BODY, panel::NOTE_INK, {0.1f, 0.26f}, {0.9f, 0.37f});
  GameObject& great = MakeButton(reward, "HintRewardCloseButton", engine::Tr("Great"), {0.32f, 0.06f}, {0.68f, 0.23f}, BUTTON,
                                 [&hint] { hint.CloseButtonClicked(); }).gameObject();
  panel::TouchPad(great, {THUMB * 2, THUMB * 0.8f});

  // Upright, both boxes fill the phone's width, everything in them larger alike.
  for (GameObject* card : {&box, &reward})
    panel::Arrange(*card, [zoom = panel::Zoom(*card)](const panel::Room& room) {
      zoom(room.upright ? std::min(0.9f * room.size.x / BOX_SIZE.x, 0.7f * room.size.y / BOX_SIZE.y) : 1);
    });
}

}  // namespace app
