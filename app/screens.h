#pragma once

namespace engine {
class AdsNetwork;
class Scene;
}  // namespace engine
class GameCompleteController;
class GameHintController;
class MainManager;

namespace app {

// Every screen and panel, one file each: each builds its panel and hands it to its controller. BuildScene
// runs them in this order, which is also their drawing order; a new screen joins here and there.
void BuildTitle(engine::Scene& scene, MainManager& main);
void BuildPacksScreen(engine::Scene& scene, MainManager& main);
void BuildLevelsScreen(engine::Scene& scene, MainManager& main);
void BuildSettingsPanel(engine::Scene& scene, MainManager& main);
void BuildRewardPanels(engine::Scene& scene, MainManager& main);
void BuildGameBoard(engine::Scene& scene, MainManager& main);
// The boxes that open over the board.
void BuildHintPanel(engine::Scene& scene, GameHintController& hint);
void BuildCompletePanel(engine::Scene& scene, GameCompleteController& complete);
// The card the ads network lays over the whole game while a video plays; built last, on top.
void BuildAdCard(engine::Scene& scene, engine::AdsNetwork& ads);

}  // namespace app
