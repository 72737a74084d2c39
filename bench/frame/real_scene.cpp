/*
 * Brings the app's real scene to a settled state for measuring and finds what that needs.
 * GameAssets locates the folder, LongestLevel picks a level from it, RealScene builds and steps
 * the scene, and MovableStick then gives a point to press.
 */
#include "bench/frame/real_scene.h"

#include <pugixml.hpp>
#include <string>

#include "engine/sdl/assets_folder.h"

namespace bench {

RealScene::RealScene(const std::filesystem::path& assets, std::optional<app::LevelChoice> level, engine::Vec2 screen)
    : resources(assets), scene({audio, store, clock, random, platform, resources}) {
  scene.screenSize = screen;
  // The game opens a level only on a save that has solved the ones before it.
  if (level)
    store.SetString("Tolvermane", R"({"standardPackProgress":{")" + std::to_string(level->pack - 1) +
                                      R"(":)" + std::to_string(level->level - 1) + "}}");
  // Must follow the save above. Pack 3, level 12 stores {"standardPackProgress":{"2":11}}, both
  // numbers one lower than the choice.
  app::BuildScene(scene, level);
  for (int i = 0; i < SETTLE_FRAMES; ++i) scene.Step(1.0f / 30);
}

app::LevelChoice LongestLevel(const std::filesystem::path& assets, size_t* characters) {
  app::LevelChoice longest;
  size_t most = 0;
  for (int pack = 0; pack < 5; ++pack) {
    pugi::xml_document document;
    const auto file = assets / "Xml" / "Standard" / ("pack_" + std::to_string(pack) + ".xml");
    // An unreadable pack is skipped; if none loads, the default choice and a count of 0 come back.
    if (!document.load_file(file.c_str())) continue;
    int level = 0;
    for (pugi::xml_node node : document.child("data").children("level")) {
      ++level;
      const size_t length = std::string(node.child_value("question")).size();
      // Strictly greater, so the earliest level wins a tie. Lengths are in bytes, and pack_0
      // counts as pack 1.
      if (length > most) most = length, longest = {pack + 1, level};
    }
  }
  if (characters) *characters = most;
  return longest;
}

engine::Vec2 MovableStick(const engine::Scene& scene) {
  const engine::GameObject* stick = scene.FindVisible("Stick");
  // Gives the zero point when no stick is visible.
  return stick ? scene.ScreenCentre(*stick) : engine::Vec2{};
}

std::filesystem::path GameAssets() {
  const auto search = engine::sdl::FindAssets(std::nullopt);
  // Falls back to a folder relative to the working directory.
  return search.found ? *search.found : std::filesystem::path("assets");
}

}  // namespace bench
