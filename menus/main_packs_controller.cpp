/*
 * Runs the packs screen: it slides in a sidebar and a pack list, fills both from the saved state,
 * and passes presses on to the level, settings, reward, daily and title screens. Prepare must come
 * first, because it caches the rects, groups and resting anchors that the slides and the coin
 * label work from. Animations run as sequences started on this object, so leaving by the daily or
 * back button can stop them together. Update watches for a new day and a new window size.
 */
#include "menus/main_packs_controller.h"
#include "engine/catalogue.h"

#include <chrono>
#include <vector>

#include "daily/daily_level.h"
#include "data/save_variables.h"
#include "data/xml_controller.h"
#include "engine/note.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "menus/click.h"
#include "menus/destroy_children.h"
#include "menus/layout_size.h"
#include "menus/main_levels_controller.h"
#include "menus/main_manager.h"
#include "menus/main_reward_controller.h"
#include "menus/main_settings_controller.h"
#include "menus/pack_button.h"
#include "menus/start_controller.h"

using engine::Vec2;

namespace {

constexpr float COIN_LABEL_SECONDS = 0.5f;
// The coin-update label drops from where the scene puts it onto the counter, in fractions of the sidebar.
constexpr Vec2 COIN_LABEL_DROP{0, -0.08f};

}  // namespace

void MainPacksController::Prepare() {
  sidebarRect = &*sidebar->rect;
  sidebarGroup = sidebar->GetComponent<engine::CanvasGroup>();
  packsRect = &*packs->rect;
  packsGroup = packs->GetComponent<engine::CanvasGroup>();
  // Read before any slide has moved the two parts; taken midway through one, these anchors would
  // become a wrong resting place.
  sidebarRest = engine::AnchorsOf(*sidebarRect);
  packsRest = engine::AnchorsOf(*packsRect);
  coinUpdateRect = &*coinUpdateText->gameObject().rect;
  coinUpdateStart = engine::AnchorsOf(*coinUpdateRect);
  FitList();
  panel->SetActive(false);
}

void MainPacksController::FitList() {
  // Noted before the width test, so a window without width is not measured again each frame; the
  // next change of size brings Update back here.
  fittedScreen_ = scene().screenSize;
  const float width = SizeInUnits(*packs).x;
  if (width <= 0) return;  // a minimised window: the last layout stands
  spaceBetweenButtons = 0.05f * width;
  packButtonWidth = 12 * spaceBetweenButtons;
  packButtonHeight = 3 * spaceBetweenButtons;
  // Six gaps frame and part the five cards. At a width of 400 the gap is 20, a card is 240 by 60,
  // and the content is 6 * 20 + 5 * 60 = 420 high.
  packsContent->rect->sizeDelta = {0, 6 * spaceBetweenButtons + PACKS_COUNT * packButtonHeight};
  packButtonTemplate->rect->sizeDelta = {packButtonWidth, packButtonHeight};
}

void MainPacksController::ShowPanel() { scene().sequences().Start(*this, Show(true, true, true)); }

void MainPacksController::ShowPacksPanel() { scene().sequences().Start(*this, Show(false, true, false)); }

void MainPacksController::ShowSidebar() { scene().sequences().Start(*this, Show(true, false, false)); }

engine::Sequence MainPacksController::Show(bool moveSidebar, bool movePacks, bool wholeScreen) {
  // The sidebar comes in from the left, the list from the right; the sidebar's fade ends both.
  std::vector<engine::Slide> slides;
  if (moveSidebar) slides.push_back({*sidebarRect, *sidebarGroup, sidebarRest, {-1, 0}});
  if (movePacks) slides.push_back({*packsRect, *packsGroup, packsRest, {1, 0}});
  // Neither takes presses while the other slides in beside it.
  sidebarGroup->blocksRaycasts = false;
  packsGroup->blocksRaycasts = false;
  if (wholeScreen || moveSidebar) panel->SetActive(true);
  if (movePacks) packs->SetActive(true);
  if (wholeScreen) coinUpdateText->gameObject().SetActive(false);
  // Both parts are filled before the slide begins, so they come in with current numbers.
  SetSidebar();
  SetContent();
  co_await engine::SlideIn(std::move(slides));
  // Both take presses again even if only one slid, since both were shut above.
  sidebarGroup->blocksRaycasts = true;
  packsGroup->blocksRaycasts = true;
}

void MainPacksController::Update() {
  // SetSidebar stores the day it filled for, so this refills once per change of day, not each
  // frame.
  if (sidebar->activeInHierarchy() && Today() != sidebarDay) SetSidebar();
  if (scene().screenSize == fittedScreen_) return;
  FitList();
  if (!packs->activeInHierarchy()) return;
  auto* view = packsContent->parent()->GetComponent<engine::ScrollView>();
  // The rebuild below replaces the cards, so the scroll position is read before it and put back
  // after, as a fraction because the content's height changes with the window.
  const float scrolled = view ? view->VerticalNormalizedPosition() : 1;
  SetContent();
  if (view) view->SetVerticalNormalizedPosition(scrolled);
}

void MainPacksController::SetSidebar() {
  coinText->text = std::to_string(SaveVariables::instance->coins);
  rewardButton->SetActive(RewardAvailable());
  // The note is the button's opposite, so one of the two stands in the gift's place.
  if (nextRewardNote) nextRewardNote->SetActive(!rewardButton->activeSelf());
  if (streakText) streakText->text = StreakLine(SaveVariables::instance->streak, SaveVariables::instance->Today());
  sidebarDay = Today();
}

void MainPacksController::Refresh() {
  if (sidebar->activeInHierarchy()) SetSidebar();
  if (packs->activeInHierarchy()) SetContent();
}

std::chrono::local_days MainPacksController::Today() const {
  // Drops the time of day: 23:59 and 00:01 two minutes later give different days.
  return std::chrono::floor<std::chrono::days>(scene().platforms().clock.Now());
}

void MainPacksController::SetContent() {
  DestroyChildren(*packsContent);
  const float s = spaceBetweenButtons, h = packButtonHeight;
  engine::Button* newestOpen = nullptr;  // the keys start on it
  for (int k = 0; k < PACKS_COUNT; ++k) {
    engine::GameObject& button = scene().Instantiate(*packButtonTemplate, *packsContent);
    // ShowLockNote finds a card by this name, so the two spellings must stay alike.
    button.name = "Pack" + std::to_string(k + 1);
    // Each card lies one gap and one height below the last: with a gap of 20 and a height of 60
    // they sit at -20, -100, -180 and so on.
    button.rect->anchoredPosition = {0, -(s * (k + 1) + h * k)};
    button.GetComponent<PackButton>()->SetContent(this, k, PackProgress(k), IsPackLocked(k));
    // Each open pack overwrites the one before, so the last open pack in the list gets the focus.
    if (!IsPackLocked(k)) newestOpen = button.GetComponent<engine::Button>();
  }
  if (newestOpen) newestOpen->startsFocused = true;
}

// A pack is open if it is the first or already has saved progress of its own. Otherwise the pack
// before decides: 49 keeps it locked, 50 opens it, and no entry counts as 0. Testing for pack 0
// first also keeps the lookup from asking for pack -1.
bool MainPacksController::IsPackLocked(int pack) {
  const auto& progress = SaveVariables::instance->standardPackProgress;
  if (progress.Contains(pack) || pack == 0) return false;
  return progress.Get(pack - 1).value_or(0) < PROGRESS_TO_OPEN_NEXT;
}

int MainPacksController::PackProgress(int pack) {
  return SaveVariables::instance->standardPackProgress.Get(pack).value_or(0);
}

bool MainPacksController::IsRewardAvailable(engine::LocalTime lastReward, engine::LocalTime now) {
  using std::chrono::days;
  // Whole days are compared, not 24 hours: a claim at 23:50 allows the next at 00:10, while one at
  // 00:10 allows no other that day.
  const auto claimed = std::chrono::floor<days>(lastReward), today = std::chrono::floor<days>(Recordable(now));
  return claimed < today;
}

bool MainPacksController::RewardAvailable() const {
  return IsRewardAvailable(SaveVariables::instance->lastReward, scene().platforms().clock.Now());
}

// Two sequences run side by side: one moves the label while the other updates the balance at once
// and hides the label after half a second. The balance is read from the saved state, so the coins
// must be added there before this is called.
void MainPacksController::ShowAddCoin(int coinsObtained) {
  coinUpdateText->gameObject().SetActive(true);
  scene().sequences().Start(*this, CoinLabel(coinsObtained));
  scene().sequences().Start(*this, CoinRefresh());
}

engine::Sequence MainPacksController::CoinLabel(int coinsObtained) {
  coinUpdateText->text = "+" + std::to_string(coinsObtained);
  // Put back at its start each time, or a second gain would drop from where the last one ended.
  engine::Place(*coinUpdateRect, coinUpdateStart);
  co_await engine::Glide(*coinUpdateRect, coinUpdateStart + COIN_LABEL_DROP);
}

engine::Sequence MainPacksController::CoinRefresh() {
  SetSidebar();
  co_await engine::Seconds{COIN_LABEL_SECONDS};
  coinUpdateText->gameObject().SetActive(false);
}

void MainPacksController::SelectPack(int pack) {
  PlayClick();
  // A pack whose level file cannot be read stays closed: the list stays, and the loader has logged why.
  if (!mainManager->xmlController->LoadLevels(pack)) return;
  // Only the list goes; the panel with its sidebar stays. currentPack changes after the load has
  // succeeded, so a failed press leaves the pack number as it was.
  packs->SetActive(false);
  mainManager->currentPack = pack;
  mainManager->mainLevelsController->ShowPanel(true);
}

void MainPacksController::ShowLockNote(int pack) {
  // The title named is that of the pack before, so a press on index 1 speaks of PACK - 01. Index 0
  // has none before it, but is never locked.
  lockNote->Show(engine::Fill(engine::TrN("Solve {n} level of {pack} to open it", "Solve {n} levels of {pack} to open it",
                                           PROGRESS_TO_OPEN_NEXT),
                              "pack", PackTitle(pack - 1)));
  if (const auto* pressed = packsContent->Find("Pack" + std::to_string(pack + 1)); pressed && placeLockNote)
    placeLockNote(*pressed);
}

void MainPacksController::SettingsButtonClicked() {
  PlayClick();
  mainManager->mainSettingsController->ShowPanel();
}

void MainPacksController::RewardButtonClicked() {
  // Asked again at the press, because the answer may have changed since the sidebar was last
  // filled.
  if (!RewardAvailable()) return;
  PlayClick();
  mainManager->mainRewardController->ShowOptionsPanel();
}

// A run of 4 reads "Solved today · day 4 in a row" once today is solved and "Day 4 in a row"
// before that; a run of 0 invites a first solve.
std::string MainPacksController::StreakLine(const daily::Streak& streak, int today) {
  const int inARow = streak.InARow(today);
  if (inARow == 0) return engine::Tr("Solve it to start a streak");
  return engine::Fill(streak.Solved(today) ? engine::Tr("Solved today · day {n} in a row") : engine::Tr("Day {n} in a row"),
                      inARow);
}

void MainPacksController::DailyButtonClicked() {
  PlayClick();
  // Ends a slide or coin label still under way, so its later steps do not touch a screen that has
  // been left.
  scene().sequences().StopAll(*this);
  const daily::DailyLevel today = daily::DailyLevelOf(daily::DateOfDay(SaveVariables::instance->Today()));
  panel->SetActive(false);
  mainManager->OpenDailyLevel(today.level);
}

void MainPacksController::BackButtonClicked() {
  PlayClick();
  scene().sequences().StopAll(*this);
  panel->SetActive(false);
  mainManager->startController->ShowPanel();
}
