#pragma once

class GameShadesController;
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

// The cluster, slot and stick templates the board copies when it builds a row.
void RegisterBoardTemplates(engine::Scene& scene);
// The keys' hand on the board, with the line on the board screen that says how it goes.
void AddStickCursor(engine::Scene& scene, GameShadesController& board, engine::GameObject& boardScreen);

// The lens that shows a finger what it drags.
void AddLoupe(engine::Scene& scene, GameShadesController& board);

}  // namespace app
