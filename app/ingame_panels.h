#pragma once

namespace engine {
class AdsNetwork;
class Scene;
}  // namespace engine
class GameHintController;
class GameCompleteController;

namespace app {

// The boxes that open over the board, each handed to its controller.
void BuildHintPanel(engine::Scene& scene, GameHintController& hint);
void BuildCompletePanel(engine::Scene& scene, GameCompleteController& complete);
// The card the ads network lays over the whole game while a video plays; build it last, on top.
void BuildAdCard(engine::Scene& scene, engine::AdsNetwork& ads);

}  // namespace app
