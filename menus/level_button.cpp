/*
 * Fills one cell of the levels grid and passes its presses to the levels screen: an open level is
 * selected, a locked one asks for the note.
 */
#include "menus/level_button.h"

#include "engine/ui.h"
#include "menus/main_levels_controller.h"

void LevelButton::SetContent(MainLevelsController* controller, int levelId, bool locked) {
  mainLevelsController = controller;
  id = levelId;
  isLocked = locked;
  // Ids count from 0, labels from 1: id 11 reads 12.
  levelText->text = std::to_string(id + 1);
  if (lockImage) lockImage->SetActive(isLocked);
  gameObject().GetComponent<engine::Button>()->interactable = !isLocked;
}

void LevelButton::ButtonClicked() {
  if (!isLocked) mainLevelsController->SelectLevel(id);
}

void LevelButton::LockedPressed() {
  if (isLocked) mainLevelsController->ShowLockNote(id);
}

void LevelButton::Relink(const engine::CloneMap& map) {
  levelText = map.Find(levelText);
  lockImage = map.Find(lockImage);
}
