#include "engine/sdl/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/sdl/asset_files.h"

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
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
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

bool MixerAudio::Valid(const std::string& name) const { return !name.empty() && name.find("..") == std::string::npos; }

std::string MixerAudio::SoundFile(const std::string& name) const {
  std::error_code error;
  const std::filesystem::path ogg = folder_ / (name + ".ogg");
  return (std::filesystem::is_regular_file(ogg, error) ? ogg : folder_ / (name + ".wav")).string();
}

Mix_Chunk* MixerAudio::Clip(const std::string& name) {
  auto [it, inserted] = clips_.try_emplace(name, nullptr);
  if (!inserted) return it->second;
  if (!Valid(name)) {
    Log("no such sound: " + name);
    return nullptr;
  }
  const std::string file = SoundFile(name);
  std::string why;
  if (const std::optional<std::string> bytes = ReadEffect(file, why)) {
    it->second = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!it->second) why = Mix_GetError();
  }
  if (!it->second) Log("cannot load sound " + file + ": " + why);
  return it->second;
}

bool MixerAudio::PlayMusic(Voice voice, const std::string& clip, float volume) {
  if (!Valid(clip)) return false;
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
  const std::string file = SoundFile(clip);
  std::string why;
  if (std::optional<std::string> bytes = ReadSound(file, why)) {
    musicBytes_ = std::move(*bytes);
    music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size())), 1);
  }
  musicVoice_ = music_ ? voice : -1;
  if (!music_) return false;
  Mix_VolumeMusic(MixerVolume(volume));
  if (Mix_PlayMusic(music_, -1) != 0) Log("cannot play " + file + ": " + Mix_GetError());
  if (paused_) Mix_PauseMusic();
  return true;
}

void MixerAudio::Play(Voice voice, const std::string& clip, float volume, float, bool loop) {
  if (!Known(voice)) return;
  Mix_HaltChannel(voice);
  if (voice == musicVoice_) Mix_HaltMusic();
  if (loop && (musicVoice_ < 0 || musicVoice_ == voice) && PlayMusic(voice, clip, volume)) return;
  Mix_Chunk* chunk = Clip(clip);
  if (!chunk) return;
  Mix_Volume(voice, MixerVolume(volume));
  Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
  if (paused_) Mix_Pause(voice);
}

void MixerAudio::SetVolume(Voice voice, float volume) {
  if (!Known(voice)) return;
  if (voice == musicVoice_) Mix_VolumeMusic(MixerVolume(volume));
  Mix_Volume(voice, MixerVolume(volume));
}

void MixerAudio::Stop(Voice voice) {
  if (!Known(voice)) return;
  if (voice == musicVoice_) Mix_HaltMusic();
  Mix_HaltChannel(voice);
}

bool MixerAudio::IsPlaying(Voice voice) const {
  if (!Known(voice)) return false;
  return (voice == musicVoice_ && Mix_PlayingMusic() != 0) || Mix_Playing(voice) != 0;
}

void MixerAudio::Pause(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) {
    Mix_PauseMusic();
    Mix_Pause(-1);
  } else {
    Mix_ResumeMusic();
    Mix_Resume(-1);
  }
}

}  // namespace engine::sdl
