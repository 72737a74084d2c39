/*
 * Sets the frame rate, then readies the components one after another; the save data goes first
 * because the audio's Prepare reads the music switch from it.
 */
#include "menus/preload_manager.h"

#include "data/save_variables.h"
#include "engine/scene.h"
#include "menus/main_manager.h"
#include "services/ad_service.h"
#include "services/audio_manager.h"

void PreloadManager::Awake() { scene().targetFrameRate = FRAME_RATE; }

void PreloadManager::Start() { PrepareInOrder(PrepareOrder()); }

std::vector<Preparation> PreloadManager::PrepareOrder() const {
  return {Preparing(*saveVariables), Preparing(*audioManager), Preparing(*adService), Preparing(*mainManager)};
}
