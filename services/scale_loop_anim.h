#pragma once
#include "engine/object.h"

// Makes its object pulse, growing and shrinking its scale between two sizes, except while the window is away.
class ScaleLoopAnim : public engine::Behaviour<ScaleLoopAnim> {
 public:
  engine::Vec3 minScale{1, 1, 1};
  engine::Vec3 maxScale{1, 1, 1};
  float speed = 0;  // change of scale per second on each screen axis

  void Start() override;
  void Update() override;

 private:
  bool isScaleDown_ = false;
};
