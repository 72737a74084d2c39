#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "daily/streak.h"

#include "engine/math.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "engine/tween.h"
#include "engine/services.h"

class MainManager;
namespace engine {
class CanvasGroup;
class FadingNote;
class Text;
}  // namespace engine

// The packs screen: a sidebar with the balance, the daily reward, settings and back, and the list of packs.
class MainPacksController : public engine::Behaviour<MainPacksController> {
 public:
  static constexpr int PACKS_COUNT = 5;
  // The pack before must have this many levels cleared for a pack to open.
  static constexpr int PROGRESS_TO_OPEN_NEXT = 50;

  MainManager* mainManager = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* sidebar = nullptr;
  engine::GameObject* packs = nullptr;
  engine::GameObject* packsContent = nullptr;
  engine::Text* coinText = nullptr;
  engine::GameObject* rewardButton = nullptr;
  engine::GameObject* nextRewardNote = nullptr;  // where the gift stood once taken: it comes back tomorrow
  engine::Text* coinUpdateText = nullptr;
  engine::GameObject* packButtonTemplate = nullptr;
  // The day's puzzle, below the packs and apart from them: always open, with the streak.
  engine::Text* streakText = nullptr;
  engine::FadingNote* lockNote = nullptr;  // says what opens a locked pack
  // Where the scene wants the note for a press on this card; unset, the note stays where it is.
  std::function<void(const engine::GameObject& pressed)> placeLockNote;
  float spaceBetweenButtons = 0;
  float packButtonWidth = 0;
  float packButtonHeight = 0;

  void Prepare();
  void ShowPanel();
  void ShowPacksPanel();
  void ShowSidebar();
  void ShowAddCoin(int coinsObtained);
  // Fills the shown sidebar and pack list again from the saved state; nothing where they are hidden.
  void Refresh();
  void SelectPack(int pack);
  // "Solve 50 levels of PACK - 01 to open it", for a press on locked pack `pack`.
  void ShowLockNote(int pack);
  void SettingsButtonClicked();
  void RewardButtonClicked();
  void DailyButtonClicked();
  // "Day 4 in a row", or what today's solve would start or keep.
  static std::string StreakLine(const daily::Streak& streak, int today);
  void BackButtonClicked();
  // A sidebar left open across midnight offers the new day's reward; a window that changes its size while the
  // list shows gets the list it would open with.
  void Update() override;

  // Once per calendar day, by the local clock. A last claim dated in the future (a clock set back)
  // keeps the reward closed until that day has passed, so moving the clock to and fro pays once.
  static bool IsRewardAvailable(engine::LocalTime lastReward, engine::LocalTime now);
  // Whether pack k can be played, and the progress its button shows.
  static bool IsPackLocked(int pack);
  static int PackProgress(int pack);

 private:
  void SetSidebar();
  void SetContent();
  void FitList();
  bool RewardAvailable() const;
  std::chrono::local_days Today() const;
  engine::Sequence Show(bool moveSidebar, bool movePacks, bool wholeScreen);
  engine::Sequence CoinLabel(int coinsObtained);
  engine::Sequence CoinRefresh();

  engine::RectTransform* sidebarRect = nullptr;
  engine::CanvasGroup* sidebarGroup = nullptr;
  engine::RectTransform* packsRect = nullptr;
  engine::CanvasGroup* packsGroup = nullptr;
  engine::RectTransform* coinUpdateRect = nullptr;
  engine::Anchors sidebarRest, packsRest;
  engine::Anchors coinUpdateStart;  // where the scene puts the label
  // The day the sidebar was last filled for.
  std::chrono::local_days sidebarDay{};
  engine::Vec2 fittedScreen_;  // the window's size the list was laid out for
};
