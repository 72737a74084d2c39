#pragma once

namespace engine {
class Scene;
}
class MainManager;

namespace app {

// The menu screens, one file each; BuildMenus runs them in this order, which is also their drawing order.
void BuildPacksScreen(engine::Scene& scene, MainManager& main);
void BuildLevelsScreen(engine::Scene& scene, MainManager& main);
void BuildSettingsPanel(engine::Scene& scene, MainManager& main);
void BuildRewardPanels(engine::Scene& scene, MainManager& main);

}  // namespace app
