#include "services/background_scaler.h"

#include "engine/scene.h"

namespace {

engine::Vec2 ViewSize(const engine::Camera& camera, engine::Vec2 screen) {
  const float height = 2 * camera.orthographicSize;
  return {height * screen.x / screen.y, height};
}

}  // namespace

void BackgroundScaler::Start() { FitImageSizeToScreen(); }

// A desktop window is resized at any time, and the camera zooms between screens; the picture follows both.
void BackgroundScaler::Update() {
  if (scene().screenSize.y > 0 && ViewSize(*camera, scene().screenSize) != fittedView_) FitImageSizeToScreen();
}

void BackgroundScaler::FitImageSizeToScreen() {
  const engine::SpriteRenderer* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!sprite || scene().screenSize.y <= 0) return;
  const engine::Vec2 view = ViewSize(*camera, scene().screenSize);
  // The sprite's own size is measured unscaled, so a refit does not compound the last one.
  gameObject().localScale = {1, 1, 1};
  const engine::Vec2 bounds = sprite->bounds().size();
  if (bounds.x <= 0 || bounds.y <= 0) return;
  gameObject().localScale = {view.x / bounds.x, view.y / bounds.y, 1};
  fittedView_ = view;
}
