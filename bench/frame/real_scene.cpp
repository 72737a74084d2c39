#include "bench/frame/real_scene.h"

#include "engine/sdl/assets_folder.h"

namespace bench {

RealScene::RealScene(const std::filesystem::path& assets, std::optional<app::LevelChoice> level, engine::Vec2 screen)
    : resources(assets), scene({audio, store, clock, random, platform, resources}) {
  scene.screenSize = screen;
  app::BuildScene(scene, level);
  for (int i = 0; i < SETTLE_FRAMES; ++i) scene.Step(1.0f / 30);
}

std::filesystem::path GameAssets() {
  const auto search = engine::sdl::FindAssets(std::nullopt);
  return search.found ? *search.found : std::filesystem::path("assets");
}

}  // namespace bench
