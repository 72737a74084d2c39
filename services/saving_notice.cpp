/*
 * Watches the store's count of unsaved changes from frame to frame and shows a note whenever it
 * moves.
 */
#include "services/saving_notice.h"

#include "engine/note.h"
#include "engine/scene.h"

void SavingNotice::Start() {
  const engine::KeyValueStore& store = scene().platforms().store;
  // Taken as the baseline, so that Update does not report changes counted before this object
  // started.
  unsavedChanges = store.UnsavedChanges();
  if (!store.NotSavingReason().empty()) Say();
}

void SavingNotice::Update() {
  const int unsaved = scene().platforms().store.UnsavedChanges();
  if (unsaved == unsavedChanges) return;
  unsavedChanges = unsaved;
  Say();
}

void SavingNotice::Say() {
  const std::string reason = scene().platforms().store.NotSavingReason();
  note->Show(reason.empty() ? "Progress could not be saved just now." : "Progress is not being saved: " + reason + ".");
}
