#pragma once
#include <string>

#include "engine/object.h"

namespace engine {

class CanvasGroup;
class Text;

// A short line said in passing: shown at once, it stays a moment, fades and hides by itself. It takes no
// presses. A note whose screen was hidden meanwhile is over when the screen comes back.
class FadingNote : public Behaviour<FadingNote> {
 public:
  Text* text = nullptr;
  CanvasGroup* group = nullptr;
  float holdSeconds = 1.8f;
  float fadeSeconds = 0.6f;

  void Show(const std::string& line);
  void Update() override;
  void Relink(const CloneMap& map) override;

 private:
  float age_ = 0;
  long lastFrame_ = 0;
};

}  // namespace engine
