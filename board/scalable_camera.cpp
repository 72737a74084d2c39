/*
 * Sizes the camera by cluster count, enlarging the view on screens narrower than the target: 10
 * clusters give 4 at ratio 1.6, but 8 at 0.8.
 */
#include "board/scalable_camera.h"

#include "engine/scene.h"

void ScalableCamera::SetCamera(int clusterSize) {
  desiredRatio = TARGET_WIDTH / TARGET_HEIGHT;
  currentRatio = scene().screenSize.x / scene().screenSize.y;
  const float size = 0.4f * static_cast<float>(clusterSize);
  gameCamera->orthographicSize = currentRatio >= desiredRatio ? size : size * (desiredRatio / currentRatio);
}
