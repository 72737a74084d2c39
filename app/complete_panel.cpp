#include "app/screens.h"
#include "engine/catalogue.h"

#include <algorithm>

#include "app/panel_kit.h"
#include "app/ui_kit.h"
#include "ingame/game_complete_controller.h"
#include "menus/pack_button.h"

namespace app {
using namespace engine;
using namespace kit;

namespace {
constexpr Vec2 BOX_SIZE{980, 680};
constexpr Vec2 PACK_END_SIZE{980, 820};
// Upright, the board's row ends about this far up the window (a fraction of its height).
constexpr float ROW_BOTTOM = 0.4f;
using panel::COIN_INK;
using panel::NOTE_INK;

// "+1" and a coin: shown only when this completion earned the level's coin.
GameObject& CoinNote(GameObject& box, const std::string& name, Vec2 min, Vec2 max) {
  GameObject& note = Element(box, name, min, max);
  Label(note, "Amount", "+1", TEXT_LARGE + 4, COIN_INK, {0, 0}, {0.55f, 1}, Text::Align::RIGHT).bold = true;
  Icon(note, "CoinIcon", "coin", {0.58f, 0.08f}, {0.8f, 0.92f});
  return note;
}

// The solved equation, as the board reads it: the box covers the board on a wide window, so it shows it.
Text& SolvedWell(GameObject& box, const std::string& name, Vec2 min, Vec2 max) {
  GameObject& well = Element(box, "Well", min, max);
  AddImage(well, panel::INSET, "panel", 32);
  Text& equation = Label(well, name, "", TEXT_HEADING, INK, {0, 0}, {1, 1});
  equation.bold = true;
  equation.wrap = false;
  return equation;
}

ParticleEffect& Burst(GameObject& root, const std::string& name) {
  // Behind the box, so the stars fly out around it and never over its words: a burst, not a score.
  GameObject& burst = Element(root, name, {0.5f, 0.55f}, {0.5f, 0.55f});
  ParticleEffect& stars = burst.AddComponent<ParticleEffect>();
  stars.burst = 48;
  stars.speed = 1400;
  stars.particleSize = 70;
  stars.gravity = -900;
  return stars;
}

// Upright, a box fills the phone's width, everything in it larger alike, and stands low, its top under the
// board's row where the window's height allows, so the solved equation stays in sight; the burst goes with it.
// Its foot clears the board's instruction line or hides it whole, never cuts it in two.
void ArrangeBox(GameObject& box, Vec2 size, GameObject& burst) {
  panel::Arrange(box, [&box, &burst, size, zoom = panel::Zoom(box)](const panel::Room& room) {
    const float k = room.upright ? 0.9f * room.size.x / size.x : 1;
    zoom(k);
    const float height = room.size.y + room.top + room.bottom, half = size.y * k / 2;
    const float lowest = room.bottom + half + 24;
    float middle = std::max(ROW_BOTTOM * height - half, lowest);
    const float foot = middle - half;
    if (foot > room.bottom + panel::INSTRUCTION_LOW * height && foot < room.bottom + panel::INSTRUCTION_HIGH * height)
      middle = lowest;
    const Vec2 at = room.upright ? Vec2{0.5f, middle / height} : Vec2{0.5f, 0.5f};
    box.rect->anchorMin = box.rect->anchorMax = at;
    burst.rect->anchorMin = burst.rect->anchorMax = room.upright ? at : Vec2{0.5f, 0.55f};
  });
}
}  // namespace

void BuildCompletePanel(Scene& scene, GameCompleteController& complete) {
  GameObject& root = panel::DimLayer(scene.canvas(), "CompletePanel");
  complete.panel = &root;
  complete.stars = &Burst(root, "CompleteStars");
  // The end of a pack has a burst of its own: more stars, longer, in the pack's colour.
  complete.packEnd.stars = &Burst(root, "PackEndStars");
  complete.packEnd.stars->burst = 140;
  complete.packEnd.stars->speed = 1900;
  complete.packEnd.stars->particleSize = 90;
  complete.packEnd.stars->lifetime = 2.2f;
  complete.packEnd.stars->gravity = -500;

  GameObject& box = panel::Card(root, "CompleteBox", BOX_SIZE, CARD);
  complete.completeBox = &box;
  Label(box, "Heading", engine::Tr("Solved!"), TEXT_BANNER, INK, {0.05f, 0.74f}, {0.95f, 0.95f}).bold = true;
  complete.solvedText = &SolvedWell(box, "SolvedText", {0.2f, 0.5f}, {0.8f, 0.72f});
  complete.coinRewardedText = &CoinNote(box, "CoinRewardedText", {0.3f, 0.31f}, {0.7f, 0.47f});
  MakeButton(box, "MenuButton", engine::Tr("Menu"), {0.05f, 0.07f}, {0.33f, 0.27f}, BUTTON_BLUE, [&complete] { complete.MenuButtonClicked(); });
  MakeButton(box, "CompleteRestartButton", engine::Tr("Replay"), {0.36f, 0.07f}, {0.64f, 0.27f}, BUTTON_BLUE,
             [&complete] { complete.RestartButtonClicked(); });
  MakeButton(box, "NextButton", engine::Tr("Next"), {0.67f, 0.07f}, {0.95f, 0.27f}, BUTTON, [&complete] { complete.NextLevelButtonClicked(); })
      .startsFocused = true;
  ArrangeBox(box, BOX_SIZE, complete.stars->gameObject());

  // After a pack's last level: what was done, and what comes next; there is no next level to offer.
  GameObject& packEnd = panel::Card(root, "PackEndPanel", PACK_END_SIZE, CARD);
  complete.completeAllBox = &packEnd;
  GameObject& badge = Element(packEnd, "PackBadge", {0.05f, 0.77f}, {0.2f, 0.96f});
  complete.packEnd.badge = &AddImage(badge, BUTTON_BLUE, "circle");
  complete.packEnd.badge->preserveAspect = true;
  complete.packEnd.symbol = &Icon(badge, "Symbol", "icon_pack1", {0.2f, 0.2f}, {0.8f, 0.8f});
  complete.packEnd.heading = &Label(packEnd, "PackEndHeading", "", TEXT_LARGE, INK, {0.22f, 0.83f},
                                    {0.96f, 0.97f}, Text::Align::LEFT);
  complete.packEnd.heading->bold = true;
  Label(packEnd, "Note", engine::Tr("All 100 levels solved."), TEXT_BODY, NOTE_INK, {0.22f, 0.75f}, {0.96f, 0.83f},
        Text::Align::LEFT);
  complete.solvedAllText = &SolvedWell(packEnd, "SolvedAllText", {0.2f, 0.54f}, {0.8f, 0.72f});
  complete.packEnd.next = &Label(packEnd, "PackEndNext", "", TEXT_BODY, INK, {0.05f, 0.42f}, {0.95f, 0.53f});
  complete.packEnd.next->bold = true;
  complete.coinRewardedAllText = &CoinNote(packEnd, "CoinRewardedAllText", {0.3f, 0.28f}, {0.7f, 0.41f});
  MakeButton(packEnd, "PackEndMenuButton", engine::Tr("Menu"), {0.12f, 0.05f}, {0.47f, 0.215f}, BUTTON,
             [&complete] { complete.MenuButtonClicked(); });
  MakeButton(packEnd, "PackEndRestartButton", engine::Tr("Replay"), {0.53f, 0.05f}, {0.88f, 0.215f}, BUTTON_BLUE,
             [&complete] { complete.RestartButtonClicked(); });
  // The day's puzzle: no next level, but the streak and a line to share.
  GameObject& daily = panel::Card(root, "DailyCompleteBox", BOX_SIZE, CARD);
  complete.dailyBox = &daily;
  Label(daily, "Heading", engine::Tr("Solved!"), TEXT_BANNER, INK, {0.05f, 0.76f}, {0.95f, 0.95f}).bold = true;
  complete.solvedDailyText = &SolvedWell(daily, "SolvedDailyText", {0.2f, 0.56f}, {0.8f, 0.74f});
  complete.dailyStreakText = &Label(daily, "DailyStreakText", "", TEXT_BODY, GOOD, {0.05f, 0.42f}, {0.64f, 0.53f},
                                    Text::Align::RIGHT);
  complete.dailyStreakText->bold = true;
  complete.dailyStreakText->wrap = false;
  complete.coinRewardedDailyText = &CoinNote(daily, "CoinRewardedDailyText", {0.62f, 0.41f}, {0.92f, 0.54f});
  complete.shareNote = &Label(daily, "ShareNote", "", TEXT_BODY, NOTE_INK, {0.05f, 0.29f}, {0.95f, 0.39f});
  MakeButton(daily, "DailyMenuButton", engine::Tr("Menu"), {0.05f, 0.07f}, {0.47f, 0.27f}, BUTTON_BLUE,
             [&complete] { complete.MenuButtonClicked(); });
  MakeButton(daily, "ShareButton", engine::Tr("Share"), {0.53f, 0.07f}, {0.95f, 0.27f}, BUTTON,
             [&complete] { complete.ShareButtonClicked(); })
      .startsFocused = true;
  ArrangeBox(daily, BOX_SIZE, complete.stars->gameObject());

  if (const GameObject* packButton = scene.FindTemplate("Menus/Pack Button"))
    complete.packEnd.looks = packButton->GetComponent<PackButton>()->looks;
  ArrangeBox(packEnd, PACK_END_SIZE, complete.packEnd.stars->gameObject());
}

}  // namespace app
