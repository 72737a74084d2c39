#include <exception>
#include <iostream>

#include "app/options.h"
#include "app/scene.h"
#include "engine/sdl/assets_folder.h"
#include "engine/sdl/game.h"

int main(int argc, char** argv) {
  auto parsed = app::ParseOptions({argv + 1, static_cast<size_t>(argc > 0 ? argc - 1 : 0)});
  if (auto* error = std::get_if<std::string>(&parsed)) {
    std::cerr << "stickfix: " << *error << "\n" << app::Usage();
    return 2;
  }
  const app::Options& options = std::get<app::Options>(parsed);
  if (options.help) {
    std::cout << app::Usage();
    return 0;
  }
  const auto search = engine::sdl::FindAssets(options.assets);
  if (!search.found) {
    std::cerr << "stickfix: no game data found (a folder holding Xml/Standard); looked in:\n";
    for (const auto& folder : search.tried) std::cerr << "  " << folder.string() << "\n";
    return 1;
  }

  engine::sdl::GameSettings settings;
  settings.width = options.width, settings.height = options.height;
  settings.fullscreen = options.fullscreen;
  settings.shapeGiven = options.sizeGiven || options.fullscreen;
  settings.renderer = options.renderer == app::Options::Renderer::SOFTWARE      ? engine::sdl::RendererChoice::SOFTWARE
                      : options.renderer == app::Options::Renderer::ACCELERATED ? engine::sdl::RendererChoice::ACCELERATED
                                                                                : engine::sdl::RendererChoice::AUTOMATIC;
  settings.assets = *search.found;
  settings.dataDir = options.dataDir;
  settings.frames = options.frames;
  if (options.screenshot) settings.screenshot = *options.screenshot;
  if (options.script) settings.script = *options.script;
  settings.seed = options.seed;
  if (options.date)
    settings.date = std::chrono::local_days{std::chrono::days{daily::DayNumber(*options.date)}};
  const auto& [left, top, right, bottom] = options.safeArea;
  settings.safeArea = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                       static_cast<float>(bottom)};
  try {
    return engine::sdl::RunGame(settings, [&](engine::Scene& scene) { app::BuildScene(scene, options.level); });
  } catch (const std::exception& e) {
    std::cerr << "stickfix: " << e.what() << "\n";
    return 1;
  }
}
