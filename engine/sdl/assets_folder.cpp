#include "engine/sdl/assets_folder.h"

#include <SDL.h>

namespace engine::sdl {
namespace {

// Where an installed copy keeps its data: <prefix>/share/stickfix/assets beside <prefix>/bin, so
// a package unpacked under any prefix finds its own.
std::optional<std::filesystem::path> BesideTheProgram() {
  char* base = SDL_GetBasePath();
  if (!base) return std::nullopt;
  std::filesystem::path folder = std::filesystem::path(base).parent_path().parent_path() / "share" / "stickfix" / "assets";
  SDL_free(base);
  return folder;
}

bool HoldsGameData(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_directory(folder / "Xml" / "Standard", error);
}

}  // namespace

AssetsSearch FindAssets(const std::optional<std::filesystem::path>& given) {
  AssetsSearch search;
  if (given)
    search.tried = {*given};
  else {
    if (const auto installed = BesideTheProgram()) search.tried.push_back(*installed);
    search.tried.push_back(STICKFIX_SOURCE_ASSETS);
    search.tried.push_back(STICKFIX_INSTALL_ASSETS);
  }
  for (const auto& folder : search.tried)
    if (HoldsGameData(folder)) {
      search.found = folder;
      break;
    }
  return search;
}

}  // namespace engine::sdl
