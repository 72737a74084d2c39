/*
 * Show restarts the age at full alpha; Update adds frame time until hold and fade have passed,
 * then switches the object off.
 */
#include "engine/note.h"

#include "engine/scene.h"

namespace engine {

void FadingNote::Show(const std::string& line) {
  text->text = line;
  age_ = 0;
  group->alpha = 1;
  lastFrame_ = scene().frameCount();
  gameObject().SetActive(true);
}

void FadingNote::Update() {
  const long frame = scene().frameCount();
  if (frame > lastFrame_ + 1) return gameObject().SetActive(false);
  lastFrame_ = frame;
  age_ += scene().deltaTime();
  // With the default times, an age of 2.1 gives 1 - 0.3 / 0.6, half alpha.
  group->alpha = 1 - Clamp01((age_ - holdSeconds) / fadeSeconds);
  if (age_ >= holdSeconds + fadeSeconds) gameObject().SetActive(false);
}

void FadingNote::Relink(const CloneMap& map) {
  text = map.Find(text);
  group = map.Find(group);
}

}  // namespace engine
