/*
 * Reads asset files in two stages, a read capped in size and then a check of the bytes, and hands
 * on only what passes both. ReadChecked does this for all three loaders, which differ in the check
 * they pass; LoadPicture also decodes, while the sound loaders return the bytes as read.
 */
#include "engine/sdl/asset_files.h"

#include <SDL_image.h>

#include "engine/asset_check.h"
#include "engine/disk.h"

namespace engine::sdl {
namespace {

std::optional<std::string> ReadChecked(const std::filesystem::path& file, std::string (*fault)(std::string_view),
                                       std::string& why) {
  PosixDisk disk;
  std::string bytes;
  if (auto error = disk.Read(file, MAX_ASSET_BYTES, bytes)) {
    why = error == std::errc::file_too_large ? "larger than 16 MiB" : error.message();
    return std::nullopt;
  }
  // An empty string means no fault, so a successful read also clears `why`.
  why = fault(bytes);
  if (!why.empty()) return std::nullopt;
  return bytes;
}

}  // namespace

SDL_Surface* LoadPicture(const std::filesystem::path& file, std::string& why) {
  // SDL reads straight from these bytes without copying them, so they must outlive the decoding.
  // The caller owns the surface that comes back.
  const std::optional<std::string> bytes = ReadChecked(file, PictureFault, why);
  if (!bytes) return nullptr;
  // The typed loader closes the stream it is handed; the PNG one would leave it to us.
  SDL_Surface* picture = IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, "PNG");
  if (!picture) why = IMG_GetError();
  return picture;
}

std::optional<std::string> ReadSound(const std::filesystem::path& file, std::string& why) {
  return ReadChecked(file, SoundFault, why);
}

std::optional<std::string> ReadEffect(const std::filesystem::path& file, std::string& why) {
  return ReadChecked(file, EffectFault, why);
}

}  // namespace engine::sdl
