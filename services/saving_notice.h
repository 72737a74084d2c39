#pragma once
#include "engine/object.h"

namespace engine {
class FadingNote;
}

// Tells the player in passing when progress is not reaching the disk: at start-up when this run saves
// nothing (another window has the save, its folder cannot be used), and at each change that was not
// saved. Play goes on either way; the log says more.
class SavingNotice : public engine::Behaviour<SavingNotice> {
 public:
  engine::FadingNote* note = nullptr;

  void Start() override;
  void Update() override;

 private:
  void Say();
  int unsavedChanges = 0;
};
