#pragma once
#include "engine/object.h"

// A decorative matchstick that falls through the menu background while it spins, and comes back in at the
// top somewhere new once it has fallen out of view. It holds still while the window is away.
class MainStickAnim : public engine::Behaviour<MainStickAnim> {
 public:
  static constexpr float TOP = 8, BOTTOM = -8, SIDE = 8;

  float startY = 0;

  void Start() override;
  void Update() override;

 private:
  void Init();
  void PlaceAt(float y);

  float moveSpeed_ = 0;    // world units per second
  float rotateSpeed_ = 0;  // degrees per second, counter-clockwise
};
