#pragma once
#include "engine/object.h"

namespace engine {
class Camera;
}

// Zooms the board's camera so that a row of clusters fits the screen, whatever its shape.
class ScalableCamera : public engine::Behaviour<ScalableCamera> {
 public:
  engine::Camera* gameCamera = nullptr;
  float TARGET_WIDTH = 16;
  float TARGET_HEIGHT = 10;
  float desiredRatio = 0;  // both as last computed
  float currentRatio = 0;

  void SetCamera(int clusterSize);
};
