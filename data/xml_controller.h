#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/level.h"
#include "engine/object.h"

namespace pugi {
class xml_document;
}

// Reads the 100 levels of a pack from its level file when the player opens the pack.
class XmlController : public engine::Behaviour<XmlController> {
 public:
  static XmlController* instance;
  // The scene that made it owns it; a later scene must not reach a freed one.
  ~XmlController() override {
    if (instance == this) instance = nullptr;
  }
  static constexpr int LEVELS_PER_PACK = 100;
  // The board shrinks to fit its row on the screen; a longer one would be too small to play.
  static constexpr std::size_t MAX_QUESTION_LENGTH = 32;

  std::vector<Level> levels;

  void Prepare();
  // False, with `levels` empty and the reason logged, when the pack's file is missing or damaged.
  bool LoadLevels(int pack);

 private:
  // The level file loaded last, as text and parsed; shared, so that a copy of the loader costs nothing.
  std::string textAsset;
  std::shared_ptr<pugi::xml_document> xmlDocument;
};
