/*
 * Stands in for the mixer until the device is ready, then passes calls straight to it. Open starts
 * a worker, Attach polls for its result, and calls in between are noted in waiting_, where a
 * voice's number is its index. When the opening ends without a device, mixer_ stays null and the
 * notes go on being kept, so callers need no separate case.
 */
#include "engine/sdl/late_audio.h"

#include <SDL.h>

#include <chrono>

namespace engine::sdl {

LateAudio::~LateAudio() {
  if (opening_.valid()) opening_.wait();
}

void LateAudio::Open() {
#ifndef __EMSCRIPTEN__
  if (!attached_ && !opening_.valid())
    opening_ = std::async(std::launch::async, [folder = folder_] {
      auto mixer = MixerAudio::Open(folder);
      SDL_TLSCleanup();  // SDL keeps per-thread data for a thread it did not start until told to let it go
      return mixer;
    });
#endif
}

void LateAudio::Attach() {
  if (attached_) return;
  if (opening_.valid()) {
    if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // get() leaves the future invalid; from here on attached_ is what stops a second opening.
    mixer_ = opening_.get();
  } else {
    mixer_ = MixerAudio::Open(folder_);
  }
  attached_ = true;
  if (!mixer_) return;
  // Paused before the loops start, so that MixerAudio::Play holds each one at once.
  mixer_->Pause(paused_);
  // Every entry gets a voice, silent ones too: the mixer also numbers from 0, so the numbers
  // already handed out stay right.
  for (size_t i = 0; i < waiting_.size(); ++i) {
    const Voice voice = mixer_->CreateVoice();
    const Waiting& w = waiting_[i];
    if (w.looping) mixer_->Play(voice, w.clip, w.volume, w.pitch, true);
  }
  waiting_.clear();
}

void LateAudio::Pause(bool paused) {
  paused_ = paused;
  if (mixer_) mixer_->Pause(paused);
}

AudioDevice::Voice LateAudio::CreateVoice() {
  if (mixer_) return mixer_->CreateVoice();
  waiting_.emplace_back();
  return static_cast<Voice>(waiting_.size() - 1);
}

void LateAudio::Play(Voice voice, const std::string& clip, float volume, float pitch, bool loop) {
  if (mixer_) return mixer_->Play(voice, clip, volume, pitch, loop);
  // A sound that does not loop overwrites the entry, which also ends a loop noted there.
  if (Known(voice)) waiting_[voice] = {clip, volume, pitch, loop};
}

void LateAudio::SetVolume(Voice voice, float volume) {
  if (mixer_) return mixer_->SetVolume(voice, volume);
  if (Known(voice)) waiting_[voice].volume = volume;
}

void LateAudio::Stop(Voice voice) {
  if (mixer_) return mixer_->Stop(voice);
  if (Known(voice)) waiting_[voice].looping = false;
}

bool LateAudio::IsPlaying(Voice voice) const {
  if (mixer_) return mixer_->IsPlaying(voice);
  return Known(voice) && waiting_[voice].looping;
}

}  // namespace engine::sdl
