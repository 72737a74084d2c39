#pragma once
#include "engine/object.h"
#include "engine/sequence.h"

class MainManager;
namespace engine {
class Image;
class ParticleEffect;
}  // namespace engine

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

  void Prepare();
  void ShowPanel();
  void MenuButtonClicked();
  void NextLevelButtonClicked();
  void RestartButtonClicked();

 private:
  // Records the level a moment after the panel opens, then grows the box; it runs on even when the
  // panel is left during the pause, so a solved level is always recorded.
  engine::Sequence Complete(engine::GameObject& box, engine::GameObject& coinNote);
  void Leave();

  engine::Image* panelImage = nullptr;
};
