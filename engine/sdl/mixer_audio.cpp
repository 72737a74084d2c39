#include "engine/sdl/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace engine::sdl {
namespace {

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open(std::filesystem::path soundsFolder) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log(std::string("no audio: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log(std::string("no audio: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(0);
  return std::unique_ptr<MixerAudio>(new MixerAudio(std::move(soundsFolder)));
}

MixerAudio::~MixerAudio() {
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : clips_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice MixerAudio::CreateVoice() {
  Mix_AllocateChannels(++voices_);
  return voices_ - 1;
}

Mix_Chunk* MixerAudio::Clip(const std::string& name) {
  auto [it, inserted] = clips_.try_emplace(name, nullptr);
  if (!inserted) return it->second;
  if (name.empty() || name.find("..") != std::string::npos) {
    Log("no such sound: " + name);
    return nullptr;
  }
  const std::string file = (folder_ / (name + ".wav")).string();
  it->second = Mix_LoadWAV(file.c_str());
  if (!it->second) Log("cannot load sound " + file + ": " + Mix_GetError());
  return it->second;
}

void MixerAudio::Play(Voice voice, const std::string& clip, float volume, float, bool loop) {
  if (!Known(voice)) return;
  Mix_HaltChannel(voice);
  Mix_Chunk* chunk = Clip(clip);
  if (!chunk) return;
  Mix_Volume(voice, MixerVolume(volume));
  Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
}

void MixerAudio::SetVolume(Voice voice, float volume) {
  if (Known(voice)) Mix_Volume(voice, MixerVolume(volume));
}

void MixerAudio::Stop(Voice voice) {
  if (Known(voice)) Mix_HaltChannel(voice);
}

bool MixerAudio::IsPlaying(Voice voice) const { return Known(voice) && Mix_Playing(voice) != 0; }

}  // namespace engine::sdl
