#include "app/level_opener.h"
#include "engine/catalogue.h"

#include "data/xml_controller.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "menus/main_levels_controller.h"
#include "menus/main_manager.h"
#include "menus/main_packs_controller.h"
#include "menus/start_controller.h"

namespace {

// Why the level cannot be played yet by the saved progress, in the numbers players see; empty when it can.
std::string Locked(const app::LevelChoice& choice) {
  const int pack = choice.pack - 1, level = choice.level - 1;
  if (MainPacksController::IsPackLocked(pack))
    return "pack " + std::to_string(choice.pack) + " is locked: it opens once " +
           std::to_string(MainPacksController::PROGRESS_TO_OPEN_NEXT) + " levels of pack " +
           std::to_string(choice.pack - 1) + " are solved";
  // The level before it may be locked too: name the one the player can play now, as the levels screen does.
  const int next = MainPacksController::PackProgress(pack);
  if (MainLevelsController::IsLevelLocked(level, next))
    return "level " + std::to_string(choice.level) + " of pack " + std::to_string(choice.pack) +
           " is locked: solve level " + std::to_string(next + 1) + " first";
  return {};
}

}  // namespace

void LevelOpener::Start() {
  MainManager& main = *mainManager;
  if (const std::string locked = Locked(choice); !locked.empty()) {
    engine::Log("not opening " + std::to_string(choice.pack) + ":" + std::to_string(choice.level) + ", " + locked);
    scene().platforms().platform.Quit(REFUSED);
    return;
  }
  main.currentPack = choice.pack - 1;
  if (!main.xmlController->LoadLevels(main.currentPack)) {
    notice->text = engine::Fill(engine::Tr("Pack {n} could not be opened."), choice.pack);
    return;
  }
  main.startController->panel->SetActive(false);
  // As if the pack had been chosen: the levels take the list's place when the player leaves the board.
  main.mainPacksController->packs->SetActive(false);
  main.OpenLevel(choice.level - 1);
}
