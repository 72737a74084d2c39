#include "app/screens.h"
#include "app/panel_kit.h"
#include "app/ui_kit.h"
#include "ingame/game_complete_controller.h"

namespace app {
using namespace engine;
using namespace kit;

namespace {
constexpr Vec2 BOX_SIZE{980, 680};

// "+1" and a coin: shown only when this completion earned the level's coin.
GameObject& CoinNote(GameObject& box, const std::string& name) {
  GameObject& note = Element(box, name, {0.3f, 0.33f}, {0.7f, 0.48f});
  Label(note, "Amount", "+1", TEXT_LARGE + 4, GOLD, {0, 0}, {0.55f, 1}, Text::Align::RIGHT).bold = true;
  Icon(note, "CoinIcon", "coin", {0.58f, 0.08f}, {0.8f, 0.92f});
  return note;
}
}  // namespace

void BuildCompletePanel(Scene& scene, GameCompleteController& complete) {
  GameObject& root = panel::DimLayer(scene.canvas(), "CompletePanel");
  complete.panel = &root;
  // Behind the box, so the stars fly out around it and never over its words: a burst, not a score.
  GameObject& burst = Element(root, "CompleteStars", {0.5f, 0.55f}, {0.5f, 0.55f});
  complete.stars = &burst.AddComponent<ParticleEffect>();
  complete.stars->burst = 48;
  complete.stars->speed = 1400;
  complete.stars->particleSize = 70;
  complete.stars->gravity = -900;

  GameObject& box = panel::Card(root, "CompleteBox", BOX_SIZE, CARD);
  complete.completeBox = &box;
  Label(box, "Heading", "Solved!", TEXT_BANNER, INK, {0.05f, 0.55f}, {0.95f, 0.9f}).bold = true;
  complete.coinRewardedText = &CoinNote(box, "CoinRewardedText");
  MakeButton(box, "MenuButton", "Menu", {0.05f, 0.07f}, {0.33f, 0.27f}, BUTTON_BLUE, [&complete] { complete.MenuButtonClicked(); });
  MakeButton(box, "CompleteRestartButton", "Replay", {0.36f, 0.07f}, {0.64f, 0.27f}, BUTTON_BLUE,
             [&complete] { complete.RestartButtonClicked(); });
  MakeButton(box, "NextButton", "Next", {0.67f, 0.07f}, {0.95f, 0.27f}, BUTTON, [&complete] { complete.NextLevelButtonClicked(); })
      .startsFocused = true;

  // After a pack's last level there is no next one to offer.
  GameObject& packEnd = panel::Card(root, "PackEndPanel", BOX_SIZE, CARD);
  complete.completeAllBox = &packEnd;
  Label(packEnd, "Heading", "Pack complete!", TEXT_BANNER - 10, INK, {0.05f, 0.68f}, {0.95f, 0.9f}).bold = true;
  Label(packEnd, "Note", "Every level of this pack is solved.", TEXT_NOTE, INK_MUTED, {0.05f, 0.53f}, {0.95f, 0.64f});
  complete.coinRewardedAllText = &CoinNote(packEnd, "CoinRewardedAllText");
  MakeButton(packEnd, "PackEndMenuButton", "Menu", {0.12f, 0.07f}, {0.47f, 0.27f}, BUTTON,
             [&complete] { complete.MenuButtonClicked(); });
  MakeButton(packEnd, "PackEndRestartButton", "Replay", {0.53f, 0.07f}, {0.88f, 0.27f}, BUTTON_BLUE,
             [&complete] { complete.RestartButtonClicked(); });

}

}  // namespace app
