#pragma once
#include "engine/object.h"

class MainPacksController;
namespace engine {
class Text;
}

// One pack of the packs list: its title and either its progress or a lock.
class PackButton : public engine::Behaviour<PackButton> {
 public:
  MainPacksController* mainPacksController = nullptr;
  engine::Text* packText = nullptr;
  engine::Text* progressText = nullptr;
  engine::GameObject* lockImage = nullptr;
  int id = 0;
  bool isLocked = false;

  void SetContent(MainPacksController* controller, int id, int progress, bool isLocked);
  void ButtonClicked();
  // A press while locked: the packs screen says what opens it, without a sound.
  void LockedPressed();
  void Relink(const engine::CloneMap& map) override;
};

// "PACK - 01": the 1-based number, two digits up to 9.
std::string PackTitle(int pack);
