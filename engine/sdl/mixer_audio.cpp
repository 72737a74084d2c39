/*
 * Plays named clips for numbered voices through SDL_mixer, one-shots from loaded chunks and, where
 * the music stream can be had, loops from that stream. Open must succeed first, as it records the
 * device's shape that the fade on the mixer's thread reads. Play fades the voice's old sound and
 * turns it to its other channel, then picks stream or chunk. The main thread and the mixer's share
 * the fade counters, so those must stay at fixed addresses.
 */
#include "engine/sdl/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/sdl/asset_files.h"

namespace engine::sdl {
namespace {

// Out-of-range volumes are clamped first, so 0.5 gives 64 of 128 and 1.7 gives 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

constexpr int FADE_MS = 6;
// Far longer than the ramp because the mixer works in whole buffers: 1024 frames at 44100 Hz last
// about 23 ms.
constexpr int FADED_AFTER_MS = 60;  // then the silent channel is let go

// The device's shape, set when it opens, before any sound plays; read on the mixer's thread.
int deviceChannels = 2;
int fadeFrames = 44100 * FADE_MS / 1000;
bool sixteenBits = true;  // the fade reads samples so; on any other device a replay cuts as before

// On the mixer's thread: ramps the channel's 16-bit samples down to silence, holding silence after.
void Fading(int, void* stream, int bytes, void* framesLeft) {
  // The counter lives in fades_, so a ramp cut off by the end of one buffer goes on in the next.
  int& left = *static_cast<int*>(framesLeft);
  auto* samples = static_cast<Sint16*>(stream);
  const int frames = bytes / static_cast<int>(sizeof(Sint16)) / deviceChannels;
  for (int frame = 0; frame < frames; ++frame) {
    const int gain = std::max(left, 0);
    for (int c = 0; c < deviceChannels; ++c) {
      Sint16& sample = samples[frame * deviceChannels + c];
      // With 264 fade frames and 132 left, a sample of 10000 becomes 5000; at 0 left it becomes 0.
      sample = static_cast<Sint16>(sample * gain / fadeFrames);
    }
    if (left > 0) --left;
  }
}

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
  // Drops the mixer's default channels, so that channel numbers follow from voice numbers alone.
  Mix_AllocateChannels(0);
  int rate = 44100;
  Uint16 format = AUDIO_S16SYS;
  Mix_QuerySpec(&rate, &format, &deviceChannels);
  // At 48000 Hz this gives 288 frames.
  fadeFrames = rate * FADE_MS / 1000;
  sixteenBits = format == AUDIO_S16SYS;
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
  Mix_AllocateChannels(2 * ++voices_);
  turns_.push_back(0);
  // Growing a deque at its end leaves its elements where they are, so pointers already given to
  // running fades stay good.
  fades_.insert(fades_.end(), 2, 0);
  return voices_ - 1;
}

void MixerAudio::FadeOut(Voice voice) {
  const int channel = Channel(voice);
  // With nothing playing, the voice keeps its channel.
  if (!Mix_Playing(channel)) return;
  turns_[voice] ^= 1;
  Mix_HaltChannel(Channel(voice));  // silent by now, unless the replays come within a few milliseconds
  // The mixer forgets a channel's effects when it ends, so the fade is registered afresh each time.
  fades_[channel] = fadeFrames;
  // Registering returns 0 on failure, and then the channel is cut at once.
  if (sixteenBits && Mix_RegisterEffect(channel, Fading, nullptr, &fades_[channel]))
    Mix_ExpireChannel(channel, FADED_AFTER_MS);
  else
    Mix_HaltChannel(channel);
}

bool MixerAudio::Valid(const std::string& name) const { return !name.empty() && name.find("..") == std::string::npos; }

std::string MixerAudio::SoundFile(const std::string& name) const {
  std::error_code error;
  const std::filesystem::path ogg = folder_ / (name + ".ogg");
  // The error code keeps a failed lookup from throwing; it counts as no ogg. The wav is not
  // checked here, so a missing one shows up on reading.
  return (std::filesystem::is_regular_file(ogg, error) ? ogg : folder_ / (name + ".wav")).string();
}

Mix_Chunk* MixerAudio::Clip(const std::string& name) {
  // The null goes in first, so a clip that fails is logged once and not tried again.
  auto [it, inserted] = clips_.try_emplace(name, nullptr);
  if (!inserted) return it->second;
  if (!Valid(name)) {
    Log("no such sound: " + name);
    return nullptr;
  }
  const std::string file = SoundFile(name);
  std::string why;
  if (const std::optional<std::string> bytes = ReadEffect(file, why)) {
    // The chunk holds its own decoded samples, so `bytes` may go once this returns.
    it->second = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!it->second) why = Mix_GetError();
  }
  if (!it->second) Log("cannot load sound " + file + ": " + why);
  return it->second;
}

bool MixerAudio::PlayMusic(Voice voice, const std::string& clip, float volume) {
  if (!Valid(clip)) return false;
  Mix_HaltMusic();
  // Must come before musicBytes_ is replaced, since the old music still streams from it.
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
  FadeOut(voice);
  if (voice == musicVoice_) Mix_HaltMusic();
  // A failed stream falls through to a looping chunk, as does a loop while another voice owns the
  // stream.
  if (loop && (musicVoice_ < 0 || musicVoice_ == voice) && PlayMusic(voice, clip, volume)) return;
  Mix_Chunk* chunk = Clip(clip);
  if (!chunk) return;
  const int channel = Channel(voice);
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  // Pausing touches what is already playing, so a sound started during a pause must be held by
  // itself.
  if (paused_) Mix_Pause(channel);
}

void MixerAudio::SetVolume(Voice voice, float volume) {
  if (!Known(voice)) return;
  // The voice may be sounding on the stream or on its channel, so both are set.
  if (voice == musicVoice_) Mix_VolumeMusic(MixerVolume(volume));
  Mix_Volume(Channel(voice), MixerVolume(volume));
}

void MixerAudio::Stop(Voice voice) {
  if (!Known(voice)) return;
  if (voice == musicVoice_) Mix_HaltMusic();
  FadeOut(voice);
}

bool MixerAudio::IsPlaying(Voice voice) const {
  if (!Known(voice)) return false;
  // A tail still fading after Stop is on the other channel and does not count.
  return (voice == musicVoice_ && Mix_PlayingMusic() != 0) || Mix_Playing(Channel(voice)) != 0;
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
