#include "services/scale_loop_anim.h"

#include "engine/scene.h"

void ScaleLoopAnim::Start() {
  isScaleDown_ = false;
  gameObject().localScale = minScale;
}

void ScaleLoopAnim::Update() {
  const float d = speed * scene().idleDeltaTime();
  engine::Vec3& scale = gameObject().localScale;
  if (isScaleDown_)
    scale = {scale.x - d, scale.y - d, 1};
  else
    scale = {scale.x + d, scale.y + d, 1};
  // The turn looks at the width alone and does not clamp, so a step may overshoot by one frame.
  if (isScaleDown_ && scale.x <= minScale.x) isScaleDown_ = false;
  else if (!isScaleDown_ && scale.x >= maxScale.x) isScaleDown_ = true;
}
