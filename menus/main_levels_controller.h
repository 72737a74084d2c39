#pragma once
#include <functional>

#include "engine/object.h"
#include "engine/sequence.h"
#include "engine/tween.h"

class MainManager;
namespace engine {
class CanvasGroup;
class FadingNote;
class Text;
}  // namespace engine

// The levels screen of the pack in play: a top bar with the pack and its progress, and a grid of its levels.
class MainLevelsController : public engine::Behaviour<MainLevelsController> {
 public:
  static constexpr int LEVELS_PER_PACK = 100;

  MainManager* mainManager = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* topbar = nullptr;
  engine::GameObject* levels = nullptr;
  engine::GameObject* levelsContent = nullptr;
  engine::GameObject* stickShades = nullptr;
  engine::GameObject* levelButtonTemplate = nullptr;
  engine::Text* packText = nullptr;
  engine::Text* progressText = nullptr;
  engine::FadingNote* lockNote = nullptr;  // says which level opens a locked one
  // Where the scene wants the note for a press on this button; unset, the note stays where it is.
  std::function<void(const engine::GameObject& pressed)> placeLockNote;
  // The button of the next level to play wears this tint, so the player finds it at a glance.
  engine::Color nextLevelTint{1, 1, 1, 1};
  int LEVELS_PER_ROW = 5;
  float spaceBetweenButtons = 0;
  float levelButtonSize = 0;

  // A level opens when the one before it is solved: its index is at most the pack's progress.
  static bool IsLevelLocked(int level, int progress) { return level > progress; }

  void Prepare();
  // `isFocused` scrolls the grid to the row of the next level to play.
  void ShowPanel(bool isFocused);
  // Fills the shown grid again from the saved progress; nothing while the screen is hidden.
  void Refresh();
  void SelectLevel(int level);
  // "Solve level 12 first": the pack's next level to play, which opens the way to locked `level`.
  void ShowLockNote(int level);
  void BackButtonClicked();
  // A window that changes its size while the grid shows gets the grid it would open with.
  void Update() override;

 private:
  void FitGrid();
  // The level the view is about: the next one to play while it is in view, else the first in view.
  int LevelInView() const;
  void SetContent(bool isFocused);
  engine::Sequence Show(bool isFocused);

  engine::RectTransform* topbarRect = nullptr;
  engine::CanvasGroup* topbarGroup = nullptr;
  engine::RectTransform* levelsRect = nullptr;
  engine::CanvasGroup* levelsGroup = nullptr;
  engine::Anchors topbarRest, levelsRest;
  engine::Vec2 fittedScreen_;  // the window's size the grid was laid out for
};
