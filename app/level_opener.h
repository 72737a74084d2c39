#pragma once
#include "app/scene.h"
#include "engine/object.h"

class MainManager;
namespace engine {
class Text;
}

// Opens one level straight after start-up (--level P:L), if the saved progress has opened it; a locked
// level is refused with a line in the log, and the game quits with status REFUSED.
class LevelOpener : public engine::Behaviour<LevelOpener> {
 public:
  static constexpr int REFUSED = 2;

  MainManager* mainManager = nullptr;
  engine::Text* notice = nullptr;  // says so when the pack cannot be opened
  app::LevelChoice choice;

  void Start() override;
};
