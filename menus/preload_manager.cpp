#include "menus/preload_manager.h"

#include "data/save_variables.h"
#include "engine/scene.h"
#include "menus/main_manager.h"
#include "services/ad_service.h"
#include "services/audio_manager.h"

void PreloadManager::Awake() { scene().targetFrameRate = FRAME_RATE; }

void PreloadManager::Start() {
  saveVariables->Prepare();
  audioManager->Prepare();
  adService->Prepare();
  mainManager->Prepare();
}
