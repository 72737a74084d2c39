/*
 * Fills one card of the pack list and turns a press on it into either opening the pack or asking
 * for the note on how to unlock it, as the lock state from the last fill decides.
 */
#include "menus/pack_button.h"
#include "engine/catalogue.h"

#include "engine/ui.h"
#include "menus/main_packs_controller.h"

std::string PackTitle(int pack) {
  // The index is one less than the number shown: 8 gives "09" and 9 gives "10", so the zero stops
  // after 8.
  return engine::Fill(engine::Tr("PACK - {n}"), "n", std::string(pack <= 8 ? "0" : "") + std::to_string(pack + 1));
}

void PackButton::SetContent(MainPacksController* controller, int packId, int progress, bool locked) {
  id = packId;
  mainPacksController = controller;
  isLocked = locked;
  packText->text = PackTitle(id);
  if (id >= 0 && id < static_cast<int>(looks.size())) {
    badge->color = looks[id].colour;
    badgeIcon->sprite = looks[id].icon;
  }
  lockImage->SetActive(isLocked);
  progressText->gameObject().SetActive(!isLocked);
  if (!isLocked) progressText->text = std::to_string(progress) + "%";
  gameObject().GetComponent<engine::Button>()->interactable = !isLocked;
}

void PackButton::ButtonClicked() {
  if (!isLocked) mainPacksController->SelectPack(id);
}

void PackButton::LockedPressed() {
  if (isLocked) mainPacksController->ShowLockNote(id);
}

// Points the clone at its own parts, so that filling one card does not write to the template's.
void PackButton::Relink(const engine::CloneMap& map) {
  packText = map.Find(packText);
  progressText = map.Find(progressText);
  lockImage = map.Find(lockImage);
  badge = map.Find(badge);
  badgeIcon = map.Find(badgeIcon);
}
