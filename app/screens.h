#pragma once

namespace engine {
class Scene;
}
class MainManager;

namespace app {

// Each builds one screen's panel and hands it to its controller.
void BuildTitle(engine::Scene& scene, MainManager& main);
void BuildMenus(engine::Scene& scene, MainManager& main);
void BuildGameBoard(engine::Scene& scene, MainManager& main);
void BuildInGamePanels(engine::Scene& scene, MainManager& main);

}  // namespace app
