#pragma once
#include "engine/object.h"

namespace engine {
class Camera;
}

// Stretches its object's sprite so that it covers the camera's whole view, whatever the screen's shape.
class BackgroundScaler : public engine::Behaviour<BackgroundScaler> {
 public:
  engine::Camera* camera = nullptr;

  void Start() override;
  void Update() override;

 private:
  void FitImageSizeToScreen();

  engine::Vec2 fittedView_{};  // view size in world units at the last fit
};
