#pragma once
#include "engine/object.h"

class MainLevelsController;
namespace engine {
class Text;
}

// One level of the levels grid: its number, and a lock while it cannot be played.
class LevelButton : public engine::Behaviour<LevelButton> {
 public:
  MainLevelsController* mainLevelsController = nullptr;
  engine::Text* levelText = nullptr;
  engine::GameObject* lockImage = nullptr;  // optional
  int id = 0;
  bool isLocked = false;

  void SetContent(MainLevelsController* controller, int id, bool isLocked);
  void ButtonClicked();
  // A press while locked: the levels screen says which level to solve, without a sound.
  void LockedPressed();
  void Relink(const engine::CloneMap& map) override;
};
