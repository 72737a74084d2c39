#pragma once
#include <vector>

#include "engine/object.h"

class GameShadesController;
class Stick;
namespace engine {
class SpriteRenderer;
}

// A fingertip hides the stick it drags and the slot that lights under it: while a finger (not the mouse)
// holds a stick, a round lens a finger's width above the touch shows them larger, lit as the board has them.
class Loupe : public engine::Behaviour<Loupe> {
 public:
  GameShadesController* gameShadesController = nullptr;
  engine::GameObject* lens = nullptr;  // the disc and its rim, shown while a finger holds a stick
  engine::SpriteRenderer* disc = nullptr;
  engine::SpriteRenderer* rim = nullptr;

  // Runs after the sticks, so it shows where the held one is this frame.
  void Update() override;

 private:
  const Stick* HeldByFinger() const;
  void Copy(const engine::SpriteRenderer& original, engine::Vec2 at, float zoom);

  std::vector<engine::SpriteRenderer*> copies_;  // made once, reused frame after frame
  size_t used_ = 0;
};
