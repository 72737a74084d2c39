#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

// The scenery behind the menus: a picture that fills any window and matchsticks falling through it.
// It steps aside while `boardScreen` is shown, since the board has a plain colour of its own.
void AddMenuBackdrop(engine::Scene& scene, const engine::GameObject& boardScreen);

// Makes a button breathe gently, to draw the eye to it.
void Pulse(engine::GameObject& button);

}  // namespace app
