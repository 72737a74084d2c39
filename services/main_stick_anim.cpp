/*
 * Moves the stick down and turns it by frame time, drawing new speeds and a new sideways position
 * for each fall. From top to bottom is 16 units, so a fall takes about 5 to 16 seconds.
 */
#include "services/main_stick_anim.h"

#include "engine/scene.h"

void MainStickAnim::Start() {
  Init();
  PlaceAt(startY);
}

void MainStickAnim::Update() {
  const float d = scene().idleDeltaTime();
  engine::GameObject& stick = gameObject();
  stick.localPosition = {stick.localPosition.x, stick.localPosition.y - moveSpeed_ * d, 0};
  stick.localEulerAngles = {0, 0, stick.localEulerAngles.z + rotateSpeed_ * d};
  if (stick.localPosition.y <= BOTTOM) {
    Init();
    PlaceAt(TOP);
  }
}

void MainStickAnim::Init() {
  engine::Random& random = scene().platforms().random;
  moveSpeed_ = random.Range(1.0f, 3.0f);
  rotateSpeed_ = random.Range(90.0f, 180.0f);
  // Gives either direction of spin about an even chance.
  if (random.Range(0.0f, 1.0f) > 0.5f) rotateSpeed_ = -rotateSpeed_;
}

void MainStickAnim::PlaceAt(float y) {
  gameObject().localPosition = {scene().platforms().random.Range(-SIDE, SIDE), y, 0};
}
