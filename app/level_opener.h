#pragma once
#include "app/scene.h"
#include "engine/object.h"

class MainManager;
namespace engine {
class Text;
}

// Opens one level straight after start-up, for designers and tests (--level P:L).
class LevelOpener : public engine::Behaviour<LevelOpener> {
 public:
  MainManager* mainManager = nullptr;
  engine::Text* notice = nullptr;  // says so when the pack cannot be opened
  app::LevelChoice choice;

  void Start() override;
};
