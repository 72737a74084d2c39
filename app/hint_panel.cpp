#include "app/ingame_panels.h"
#include "app/panel_kit.h"
#include "app/ui_kit.h"
#include "ingame/game_hint_controller.h"

namespace app {
using namespace engine;
using namespace kit;
using panel::PlaceAt;

namespace {
constexpr Vec2 BOX_SIZE{940, 640};

// A tall option button: what it does on top, and its price or reward in coins underneath.
Button& OptionButton(GameObject& box, const std::string& name, const std::string& caption, const std::string& coins,
                     Vec2 min, Vec2 max, Color colour, std::function<void()> onClick) {
  Button& button = MakeButton(box, name, "", min, max, colour, std::move(onClick));
  GameObject& element = button.gameObject();
  Label(element, "Caption", caption, 54, WHITE, {0.05f, 0.52f}, {0.95f, 0.9f}).bold = true;
  Label(element, "Coins", coins, 72, WHITE, {0.1f, 0.1f}, {0.56f, 0.48f}, Text::Align::RIGHT).bold = true;
  panel::Picture(element, "CoinIcon", "coin", WHITE, {0.59f, 0.13f}, {0.79f, 0.45f});
  return button;
}

Button& CloseCross(GameObject& box, const std::string& name, std::function<void()> onClick) {
  Button& close = MakeButton(box, name, "\u00d7", {0, 0}, {1, 1}, {0.85f, 0.35f, 0.35f, 1}, std::move(onClick));
  PlaceAt(close.gameObject(), {1, 1}, {0.5f, 0.5f}, {104, 104}, {-34, -34});
  close.gameObject().GetComponent<Image>()->sprite = "circle";
  close.gameObject().GetComponent<Image>()->slice = 0;
  close.gameObject().Find("Caption")->GetComponent<Text>()->fontSize = 72;
  return close;
}
}  // namespace

void BuildHintPanel(Scene& scene, GameHintController& hint) {
  GameObject& root = panel::Backdrop(scene.canvas(), "HintPanel");
  hint.panel = &root;

  GameObject& box = panel::Card(root, "HintBox", BOX_SIZE, CARD);
  hint.hintBox = &box;
  Label(box, "Heading", "Stuck?", 92, INK, {0.08f, 0.8f}, {0.92f, 0.95f}).bold = true;
  CloseCross(box, "HintCloseButton", [&hint] { hint.CloseButtonClicked(); });

  GameObject& options = Element(box, "OptionsBox", {0, 0}, {1, 0.8f});
  hint.optionsBox = &options;
  Label(options, "Prompt", "See this level's answer, or earn coins with a short video.", 44, panel::SOFT_INK,
        {0.08f, 0.74f}, {0.92f, 0.98f});
  hint.showButton = &OptionButton(options, "ShowAnswerButton", "Show answer", std::to_string(GameHintController::HINT_PRICE),
                                  {0.06f, 0.08f}, {0.485f, 0.68f}, BUTTON, [&hint] { hint.ShowButtonClicked(); });
  hint.watchButton = &OptionButton(options, "WatchAdButton", "Watch a video", "+" + std::to_string(GameHintController::AD_REWARD),
                                   {0.515f, 0.08f}, {0.94f, 0.68f}, panel::GREEN, [&hint] { hint.WatchButtonClicked(); });

  GameObject& answer = Element(box, "AnswerBox", {0, 0}, {1, 0.8f});
  hint.answerBox = &answer;
  Label(answer, "Prompt", "Make the board read", 48, panel::SOFT_INK, {0.08f, 0.76f}, {0.92f, 0.96f});
  GameObject& inset = Element(answer, "Inset", {0.08f, 0.24f}, {0.92f, 0.74f});
  AddImage(inset, panel::INSET, "panel", 32);
  hint.answerText = &Label(inset, "AnswerText", "", 150, INK, {0, 0}, {1, 1});
  hint.answerText->bold = true;
  Label(answer, "Note", "Free again for the rest of this level.", 40, panel::SOFT_INK, {0.08f, 0.05f},
        {0.92f, 0.2f});

  GameObject& reward = panel::Card(root, "RewardBox", BOX_SIZE, CARD);
  hint.rewardBox = &reward;
  Label(reward, "Heading", "Thanks for watching!", 66, INK, {0.06f, 0.78f}, {0.94f, 0.94f}).bold = true;
  panel::Picture(reward, "CoinIcon", "coin", WHITE, {0.3f, 0.36f}, {0.5f, 0.74f});
  Label(reward, "Amount", "+" + std::to_string(GameHintController::AD_REWARD), 150, panel::GOLD, {0.5f, 0.36f},
        {0.8f, 0.74f}, Text::Align::LEFT).bold = true;
  Label(reward, "Note", "coins added", 48, panel::SOFT_INK, {0.1f, 0.26f}, {0.9f, 0.36f});
  MakeButton(reward, "RewardCloseButton", "Great", {0.32f, 0.06f}, {0.68f, 0.22f}, BUTTON,
             [&hint] { hint.CloseButtonClicked(); });
}

}  // namespace app
