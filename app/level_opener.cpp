#include "app/level_opener.h"

#include "data/xml_controller.h"
#include "engine/ui.h"
#include "menus/main_manager.h"
#include "menus/main_packs_controller.h"
#include "menus/start_controller.h"

void LevelOpener::Start() {
  MainManager& main = *mainManager;
  main.currentPack = choice.pack - 1;
  if (!main.xmlController->LoadLevels(main.currentPack)) {
    notice->text = "Pack " + std::to_string(choice.pack) + " could not be opened.";
    return;
  }
  main.startController->panel->SetActive(false);
  // As if the pack had been chosen: the levels take the list's place when the player leaves the board.
  main.mainPacksController->packs->SetActive(false);
  main.OpenLevel(choice.level - 1);
}
