#include "engine/sdl/assets_folder.h"

namespace engine::sdl {
namespace {

bool HoldsGameData(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_directory(folder / "Xml" / "Standard", error);
}

}  // namespace

AssetsSearch FindAssets(const std::optional<std::filesystem::path>& given) {
  AssetsSearch search;
  if (given)
    search.tried = {*given};
  else
    search.tried = {STICKFIX_SOURCE_ASSETS, STICKFIX_INSTALL_ASSETS};
  for (const auto& folder : search.tried)
    if (HoldsGameData(folder)) {
      search.found = folder;
      break;
    }
  return search;
}

}  // namespace engine::sdl
