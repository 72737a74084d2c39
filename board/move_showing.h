#pragma once
#include "engine/object.h"
#include "engine/sequence.h"

namespace engine {
class SpriteRenderer;
}

// The first level's lesson: a ghost of a stick fades in where the stick lies, glides to the slot the answer puts
// it in, fades, and does it again every few seconds, until the board destroys it at the player's first drag.
class MoveShowing : public engine::Behaviour<MoveShowing> {
 public:
  static constexpr float GHOST_OPACITY = 0.7f;

  // Places in the parent's frame: positions and angles.
  void Show(engine::Vec3 from, float fromAngle, engine::Vec3 to, float toAngle);

 private:
  engine::Sequence Glides(engine::SpriteRenderer& ghost, engine::Vec3 from, float fromAngle, engine::Vec3 to,
                          float toAngle);
};
