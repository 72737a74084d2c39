#include "app/screens.h"
#include "engine/catalogue.h"

#include "app/arrange_kit.h"
#include "app/ui_kit.h"
#include "menus/main_manager.h"
#include "menus/main_packs_controller.h"
#include "menus/pack_button.h"

namespace app {
using namespace engine;
using namespace kit;

namespace {

// The height of the day's puzzle's foot under the packs, a fraction of the list; upright the list is long.
constexpr float DAILY_TOP = 0.2f, DAILY_TOP_UPRIGHT = 0.14f;
// Reference units between the sidebar's edges and the line that says when the next gift comes.
constexpr float NOTE_INSET = 16;

GameObject& PackButtonTemplate(Scene& scene) {
  GameObject& root = ListButtonTemplate(scene, "Menus/Pack Button", CARD);
  PackButton& pack = root.AddComponent<PackButton>();
  BindClickPerCopy(root, &PackButton::ButtonClicked, &PackButton::LockedPressed);
  pack.badge = &Icon(root, "Badge", "circle", {0.03f, 0.18f}, {0.15f, 0.86f}, BUTTON_BLUE);
  pack.badgeIcon = &Icon(pack.badge->gameObject(), "Symbol", "icon_pack1", {0.18f, 0.18f}, {0.82f, 0.82f});
  // Each pack its own colour and one of the board's symbols, deep enough for the white symbol to read.
  pack.looks = {{BUTTON_BLUE, "icon_pack1"},
                {{0.86f, 0.36f, 0.18f, 1}, "icon_pack2"},
                {{0.16f, 0.56f, 0.34f, 1}, "icon_pack3"},
                {{0.52f, 0.3f, 0.78f, 1}, "icon_pack4"},
                {{0.8f, 0.24f, 0.5f, 1}, "icon_pack5"}};
  pack.packText = &Label(root, "PackText", "PACK - 01", TEXT_HEADING, INK, {0.17f, 0.45f}, {0.7f, 0.92f},
                         Text::Align::LEFT);
  pack.packText->bold = true;
  pack.packText->wrap = false;  // on a narrow list the name runs on rather than breaking over engine::Tr("100 levels")
  Label(root, "Size", engine::Tr("100 levels"), TEXT_BODY, INK_MUTED, {0.17f, 0.14f}, {0.7f, 0.45f}, Text::Align::LEFT);
  pack.progressText = &Label(root, "ProgressText", "0%", TEXT_HEADING, GOOD, {0.62f, 0.1f}, {0.94f, 0.96f},
                             Text::Align::RIGHT);
  pack.progressText->bold = true;
  pack.lockImage = &Icon(root, "Lock", "icon_lock", {0.8f, 0.24f}, {0.94f, 0.84f}, INK_MUTED).gameObject();
  return root;
}

// A few matchsticks standing at the sidebar's foot, hidden while a level is played.
GameObject& StickShades(GameObject& sidebar) {
  GameObject& shades = Element(sidebar, "StickShades", {0.2f, 0.015f}, {0.8f, 0.1f});
  const float heights[] = {0.8f, 1.0f, 0.7f};
  for (int i = 0; i < 3; ++i) {
    const float x = 0.12f + i * 0.28f;
    Icon(shades, "Stick" + std::to_string(i + 1), "stick", {x, 0}, {x + 0.2f, heights[i]});
  }
  return shades;
}

// The day's puzzle in the list's foot, outside the packs' scrolling content.
void DailyCard(GameObject& list, MainPacksController& packs) {
  GameObject& foot = InsetBySafeArea(Element(list, "DailyFoot", {0, 0}, {1, DAILY_TOP}));
  Arrange(foot, Placement({0, 0}, {1, DAILY_TOP_UPRIGHT}));
  GameObject& card = MakeButton(foot, "DailyButton", "", {0.2f, 0.1f}, {0.8f, 0.9f}, CARD,
                                [&packs] { packs.DailyButtonClicked(); }).gameObject();
  // Upright the list is narrow: the card takes its whole width, so its line stays on one line.
  Arrange(card, Placement({0.04f, 0.1f}, {0.96f, 0.9f}));
  Icon(card, "Icon", "icon_gift", {0.03f, 0.18f}, {0.15f, 0.86f}, BUTTON_BLUE);
  Label(card, "Caption", engine::Tr("Daily puzzle"), TEXT_HEADING, INK, {0.17f, 0.45f}, {0.95f, 0.92f}, Text::Align::LEFT).bold = true;
  packs.streakText = &Label(card, "StreakText", "", TEXT_BODY, GOOD, {0.17f, 0.1f}, {0.95f, 0.45f}, Text::Align::LEFT);
}

}  // namespace

void BuildPacksScreen(Scene& scene, MainManager& main) {
  MainPacksController& packs = *main.mainPacksController;
  // Clear, over the menu scenery, yet it takes every press so nothing under it reacts.
  GameObject& panel = Screen(scene.canvas(), "PacksPanel", CLEAR);
  packs.panel = &panel;

  GameObject& list = Element(panel, "PacksList", {SIDEBAR_WIDTH, 0}, {1, 1});
  list.AddComponent<CanvasGroup>();
  RestsAt(list);
  packs.packs = &list;
  ScrollList scroll = MakeScrollList(list, "PacksScroll", {0, DAILY_TOP}, {1, 1});
  InsetBySafeArea(scroll.view.gameObject());
  Arrange(scroll.view.gameObject(), Placement({0, DAILY_TOP_UPRIGHT}, {1, 1}));
  // On the list rather than its scrolling view, so that it runs under a notch the view keeps clear of.
  AddImage(list, SHADE);  // as on the levels screen
  packs.packsContent = &scroll.content;
  packs.packButtonTemplate = &PackButtonTemplate(scene);
  DailyCard(list, packs);
  // On the list, not the sidebar, so that it leaves with the list when the levels take its place. Upright it
  // heads the sidebar's stack, just beside the column.
  GameObject& back = IconButton(list, "PacksBackButton", "icon_back", {0.015f, 0.86f}, {0.085f, 0.98f}, BUTTON_BLUE,
                                [&packs] { packs.BackButtonClicked(); }).gameObject();
  Arrange(back, Placement({0, 1}, {0, 1}, SIDEBAR_BUTTON, {SIDEBAR_BESIDE, -SIDEBAR_TOP}));
  KeepInSafeArea(back);
  Reach(back);

  GameObject& sidebar = Element(panel, "Sidebar", {0, 0}, {SIDEBAR_WIDTH, 1});
  sidebar.AddComponent<CanvasGroup>();
  AddImage(sidebar, NIGHT);
  RestsAt(sidebar);
  packs.sidebar = &sidebar;
  // The column's controls keep clear of a notch; the night ground runs under it.
  GameObject& column = InsetBySafeArea(Element(sidebar, "Column", {0, 0}, {1, 1}));
  auto stacked = [&](GameObject& element, Vec2 size, float top) {
    return &Arrange(element, Placement({0.5f, 1}, {0.5f, 1}, size, {0, -top}));
  };
  GameObject& gear = KeepShape(IconButton(column, "SettingsButton", "icon_gear", {0.2f, 0.86f}, {0.8f, 0.98f},
                                          BUTTON_BLUE, [&packs] { packs.SettingsButtonClicked(); }).gameObject());
  Reach(*stacked(gear, SIDEBAR_BUTTON, SIDEBAR_TOP + SIDEBAR_PITCH));
  packs.rewardButton = &KeepShape(IconButton(column, "RewardButton", "icon_gift", {0.2f, 0.66f}, {0.8f, 0.78f}, BUTTON,
                                             [&packs] { packs.RewardButtonClicked(); }).gameObject());
  Reach(*stacked(*packs.rewardButton, SIDEBAR_BUTTON, SIDEBAR_TOP + 2 * SIDEBAR_PITCH));
  ArrangeText(Label(*packs.rewardButton, "Caption", engine::Tr("Daily"), TEXT_SMALL, WHITE, {-0.2f, -0.45f}, {1.2f, -0.05f}),
              TEXT_BODY);
  Text& tomorrow = Label(column, "NextRewardNote", engine::Tr("Next gift\ntomorrow"), TEXT_SMALL, MUTED, {0, 0.64f}, {1, 0.8f});
  tomorrow.wrap = false;  // a column narrower than "tomorrow" has it drawn smaller rather than broken
  // Upright, across the narrow column where the gift stood, kept in from its edges far enough that a line the
  // renderer lets run a little past its box before drawing it smaller still ends inside the column.
  RectTransform across = Placement({0, 1}, {1, 1});
  across.pivot = {0.5f, 1}, across.sizeDelta = {-2 * NOTE_INSET, SIDEBAR_BUTTON.y * 1.2f};
  across.anchoredPosition = {0, -(SIDEBAR_TOP + 2 * SIDEBAR_PITCH)};
  Arrange(tomorrow.gameObject(), across);
  ArrangeText(tomorrow, TEXT_BODY);
  packs.nextRewardNote = &tomorrow.gameObject();
  stacked(Icon(column, "CoinIcon", "coin", {0.25f, 0.36f}, {0.75f, 0.45f}).gameObject(), {110, 110},
          SIDEBAR_TOP + 3 * SIDEBAR_PITCH + 40);
  packs.coinText = &Label(column, "CoinText", "0", TEXT_BUTTON, WHITE, {0, 0.27f}, {1, 0.35f});
  packs.coinText->bold = true;
  packs.coinText->wrap = false;  // a balance wider than the column runs over its edge rather than breaking
  RectTransform balance = Placement({0, 1}, {1, 1});
  balance.pivot = {0.5f, 1}, balance.sizeDelta = {0, 90}, balance.anchoredPosition = {0, -(SIDEBAR_TOP + 3 * SIDEBAR_PITCH + 160)};
  Arrange(packs.coinText->gameObject(), balance);
  packs.coinUpdateText = &Label(sidebar, "CoinUpdateText", "", TEXT_BUTTON, GOLD, {0.4f, 0.18f}, {0.9f, 0.25f},
                                Text::Align::LEFT);
  packs.coinUpdateText->bold = true;
  StickShades(sidebar);
  packs.lockNote = &MakeNote(list, "PacksLockNote", {0.1f, 0.04f}, {0.9f, 0.13f});
  GameObject& note = InsetBySafeArea(packs.lockNote->gameObject());
  packs.placeLockNote = [&note](const GameObject& card) { PlaceNoteBy(note, card); };
}

}  // namespace app
