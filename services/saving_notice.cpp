/*
 * Watches the store every frame and puts what it learns into one note. While the store gives a
 * reason for not saving, the note holds and the other window is looked for; otherwise a changed
 * count of unsaved changes brings up a passing message.
 */
#include "services/saving_notice.h"
#include "engine/catalogue.h"

#include <limits>

#include "engine/note.h"
#include "engine/scene.h"

namespace {

#ifdef __EMSCRIPTEN__
constexpr const char* AFTER_OTHER_WINDOW = engine::TrLater("The other window has closed. Reload to keep playing here.");
#else
constexpr const char* AFTER_OTHER_WINDOW = engine::TrLater("The other window has closed. Restart the game to keep playing here.");
#endif

}  // namespace

void SavingNotice::Start() {
  unsavedChanges = scene().platforms().store.UnsavedChanges();
  SayWhySavingStopped();
}

// From the start, or from the moment the store gives up saving: the note stays.
void SavingNotice::SayWhySavingStopped() {
  if (saidWhy || scene().platforms().store.NotSavingReason().empty()) return;
  saidWhy = true;
  // Nothing here sets this back, so the later line about the closed window stays up too.
  note->holdSeconds = std::numeric_limits<float>::infinity();
  note->Show(Line());
}

void SavingNotice::Update() {
  engine::KeyValueStore& store = scene().platforms().store;
  SayWhySavingStopped();
  if (!store.NotSavingReason().empty()) {
    sinceCheck += scene().deltaTime();
    // Time adds up frame by frame to CHECK_SECONDS; once the window is found closed, the asking
    // ends for good.
    if (otherWindowClosed || sinceCheck < CHECK_SECONDS) return;
    sinceCheck = 0;
    otherWindowClosed = store.OtherWindowClosed();
    if (otherWindowClosed) note->Show(Line());
    return;
  }
  const int unsaved = store.UnsavedChanges();
  // A count going from 0 to 1 shows one note; staying at 1 shows no more.
  if (unsaved == unsavedChanges) return;
  unsavedChanges = unsaved;
  note->Show(Line());
}

std::string SavingNotice::Line() const {
  if (otherWindowClosed) return engine::Tr(AFTER_OTHER_WINDOW);
  const std::string reason = scene().platforms().store.NotSavingReason();
  return reason.empty() ? engine::Tr("Progress could not be saved just now.")
                        : engine::Fill(engine::Tr("Progress is not being saved: {reason}."), "reason", engine::Tr(reason));
}
