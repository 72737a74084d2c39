#pragma once
#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

namespace engine::sdl {

// Pictures and sounds are read as every kept file is (a regular file only, without waiting on it, at most
// MAX_ASSET_BYTES) and their headers checked before SDL decodes them. On failure `why` says what was wrong.
SDL_Surface* LoadPicture(const std::filesystem::path& file, std::string& why);
std::optional<std::string> ReadSound(const std::filesystem::path& file, std::string& why);
// A sound to decode whole, as an effect is: no longer than MAX_EFFECT_SECONDS.
std::optional<std::string> ReadEffect(const std::filesystem::path& file, std::string& why);

}  // namespace engine::sdl
