#pragma once
#include <string>
#include <vector>

#include "engine/object.h"
#include "menus/pack_button.h"
#include "engine/sequence.h"

class MainManager;
namespace engine {
class Image;
class ParticleEffect;
class Text;
}  // namespace engine

// What the pack-end box says of the pack just finished: its symbol in its colour, and what to play next.
struct PackEndBox {
  engine::Image* badge = nullptr;
  engine::Image* symbol = nullptr;
  engine::Text* heading = nullptr;
  engine::Text* next = nullptr;
  engine::ParticleEffect* stars = nullptr;  // its own burst
  std::vector<PackLook> looks;              // by pack index
};

// The panel that opens over a solved level; after a pack's last level it shows the pack-end box instead.
class GameCompleteController : public engine::Behaviour<GameCompleteController> {
 public:
  static constexpr int LAST_LEVEL = 99;

  MainManager* mainManager = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* completeBox = nullptr;
  engine::GameObject* coinRewardedText = nullptr;
  engine::GameObject* completeAllBox = nullptr;
  engine::GameObject* coinRewardedAllText = nullptr;
  engine::ParticleEffect* stars = nullptr;
  // The equation as solved, in each box: on a wide window the box covers the board's row.
  engine::Text* solvedText = nullptr;
  engine::Text* solvedAllText = nullptr;
  PackEndBox packEnd;
  // The day's puzzle has a box of its own: back to the packs, or share the day.
  engine::GameObject* dailyBox = nullptr;
  engine::GameObject* coinRewardedDailyText = nullptr;
  engine::Text* solvedDailyText = nullptr;
  engine::Text* dailyStreakText = nullptr;
  engine::Text* shareNote = nullptr;  // says where the share line went

  void Prepare();
  void ShowPanel();
  void MenuButtonClicked();
  void NextLevelButtonClicked();
  void RestartButtonClicked();
  void ShareButtonClicked();
  // "stickfix daily 2027-01-05 · solved in 1 move · day 4 in a row", for the puzzle just solved.
  std::string ShareLine() const;

 private:
  // Records the level a moment after the panel opens, then grows the box; it runs on even when the
  // panel is left during the pause, so a solved level is always recorded.
  engine::Sequence Complete(engine::GameObject& box, engine::GameObject& coinNote);
  void Leave();
  // Fills the pack-end box once the level is recorded, so the pack counts as finished.
  void SayPackEnd();

  engine::Image* panelImage = nullptr;
};
