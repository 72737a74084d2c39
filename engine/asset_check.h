#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// What a picture or a sound file declares, checked before a decoder is handed it: a small damaged file
// can otherwise claim gigabytes of pixels or samples, or a shape the decoder divides by.
inline constexpr std::size_t MAX_ASSET_BYTES = 16u << 20;
// Four times the largest shipped picture.
inline constexpr int MAX_PICTURE_SIDE = 4096;
// The rates sound cards play.
inline constexpr int MIN_SAMPLE_RATE = 8000, MAX_SAMPLE_RATE = 192000;
inline constexpr int MAX_CHANNELS = 8;
// A sound effect is decoded whole before it plays, so a long one, however small its file, could take
// gigabytes; the music streams and has no such bound.
inline constexpr double MAX_EFFECT_SECONDS = 10;

// Why a PNG file is refused, or empty when its header may be decoded.
std::string PictureFault(std::string_view bytes);
// Why a sound file is refused, or empty when it may be decoded: a WAV of plain or floating-point
// samples, or an Ogg Vorbis stream, in a shape the mixer can play.
std::string SoundFault(std::string_view bytes);
// Why a sound file is refused as an effect: a SoundFault, or a length over MAX_EFFECT_SECONDS. An Ogg
// stream's length is the most its packets could decode to, whatever its pages claim.
std::string EffectFault(std::string_view bytes);

}  // namespace engine
