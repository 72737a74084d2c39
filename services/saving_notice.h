#pragma once
#include <string>

#include "engine/object.h"

namespace engine {
class FadingNote;
}

// Tells the player when progress is not reaching the disk. A run that saves nothing (another window has
// the save, its folder cannot be used) says so in a note that stays for as long as that lasts, and once the
// window that had the save has closed, says what to do; a save that fails once says so for a moment. Play
// goes on either way; the log says more.
class SavingNotice : public engine::Behaviour<SavingNotice> {
 public:
  // How often a run that saves nothing looks whether the other window has closed.
  static constexpr float CHECK_SECONDS = 1;

  engine::FadingNote* note = nullptr;

  void Start() override;
  void Update() override;

 private:
  std::string Line() const;
  void SayWhySavingStopped();
  int unsavedChanges = 0;
  bool saidWhy = false;
  bool otherWindowClosed = false;
  float sinceCheck = 0;
};
