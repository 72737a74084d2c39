#pragma once
#include <optional>
#include <vector>

#include "services/audio_manager.h"

namespace engine {
class Scene;
}

namespace app {

// A level to open straight away, in the 1-based numbers players see.
struct LevelChoice {
  int pack = 1;
  int level = 1;
};

// The scene's sound list. Every clip is made at a set loudness (the music 4 LU under the effects), so one
// volume keeps that balance as played; halfway down leaves headroom for the theme and two effects at once.
std::vector<Sound> SoundList();

// Builds every panel, object and template of the game into an empty scene and wires them.
void BuildScene(engine::Scene& scene, const std::optional<LevelChoice>& openLevel);

}  // namespace app
