/*
 * Builds the menus, packs first because the levels screen looks inside its sidebar.
 */
#include "app/menu_screens.h"

#include "app/screens.h"

namespace app {

void BuildMenus(engine::Scene& scene, MainManager& main) {
  BuildPacksScreen(scene, main);
  BuildLevelsScreen(scene, main);
  BuildSettingsPanel(scene, main);
  BuildRewardPanels(scene, main);
}

}  // namespace app
