#pragma once
#include <string>
#include <vector>

#include "engine/object.h"

class MainPacksController;
namespace engine {
class Image;
class Text;
}  // namespace engine

// How one pack looks on its button, so that each is known at a glance.
struct PackLook {
  engine::Color colour;
  std::string icon;
};

// One pack of the packs list: its title and either its progress or a lock.
class PackButton : public engine::Behaviour<PackButton> {
 public:
  MainPacksController* mainPacksController = nullptr;
  engine::Text* packText = nullptr;
  engine::Text* progressText = nullptr;
  engine::GameObject* lockImage = nullptr;
  engine::Image* badge = nullptr;      // the round badge, in the pack's colour...
  engine::Image* badgeIcon = nullptr;  // ...with the pack's symbol on it
  std::vector<PackLook> looks;         // by pack index; a pack beyond them keeps the template's look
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
