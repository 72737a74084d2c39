#pragma once

namespace engine {
class Scene;
}

namespace app {

// The cluster, slot and stick templates the board copies when it builds a row.
void RegisterBoardTemplates(engine::Scene& scene);

}  // namespace app
