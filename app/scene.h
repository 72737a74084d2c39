#pragma once
#include <optional>

namespace engine {
class Scene;
}

namespace app {

// A level to open straight away, in the 1-based numbers players see.
struct LevelChoice {
  int pack = 1;
  int level = 1;
};

// Builds every panel, object and template of the game into an empty scene and wires them.
void BuildScene(engine::Scene& scene, const std::optional<LevelChoice>& openLevel);

}  // namespace app
