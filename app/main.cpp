/*
 * Starts the game from the command line. The words are parsed first, then the data folder is
 * found, then a translation is chosen and put in use, and last the options are copied into the
 * settings that RunGame takes with a callback building the scene. The order matters: catalogues
 * are sought under the data folder, and the screens look up their texts as they are built. A wrong
 * command line ends with status 2, missing data or an exception from the game with 1.
 */
#include <exception>
#include <filesystem>
#include <iostream>

#include "app/options.h"
#include "app/scene.h"
#include "engine/catalogue.h"
#include "engine/language.h"
#include "engine/resources.h"
#include "engine/sdl/host.h"
#include "engine/sdl/assets_folder.h"
#include "engine/sdl/game.h"

namespace {

// The compiled catalogues: the data's own, else the build tree's (an uninstalled game reads the sources' data).
std::filesystem::path CatalogueFolder(const std::filesystem::path& assets) {
  std::error_code error;
  // The error_code form reports an unreadable path as no folder instead of throwing; this call
  // runs outside main's try block.
  if (std::filesystem::is_directory(assets / "locale", error)) return assets / "locale";
  return STICKFIX_BUILD_LOCALE;
}

}  // namespace

int main(int argc, char** argv) {
  // With an argc of 0 the count stays 0; a plain argc - 1 would turn into a huge size_t.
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

  const engine::FolderResources catalogues(CatalogueFolder(*search.found));
  auto has = [&](const std::string& code) { return catalogues.LoadText(code, ".mo").has_value(); };
  const std::string language = engine::ChooseLanguage(
      options.language ? std::vector<std::string>{*options.language} : engine::sdl::PlayerLanguages(), has);
  // Only a language asked for by name is an error when absent; one from the player's locale falls
  // back to English. "en" may come back empty, as English needs no catalogue.
  if (options.language && language.empty() && *options.language != "en") {
    std::cerr << "stickfix: no translation for --language " << *options.language << " in "
              << catalogues.folder().string() << "\n";
    return 2;
  }
  if (!language.empty()) {
    auto catalogue = engine::Catalogue::Read(*catalogues.LoadText(language, ".mo"));
    if (!catalogue) std::cerr << "stickfix: the " << language << " translation cannot be read; showing English\n";
    engine::UseCatalogue(std::move(catalogue));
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
  // local_days counts from 1 January 1970, so DayNumber has to count from that day too.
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
