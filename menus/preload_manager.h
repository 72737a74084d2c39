#pragma once
#include <vector>

#include "engine/object.h"
#include "menus/preparation.h"

class SaveVariables;
class AudioManager;
class AdService;
class MainManager;

// Brings the services up in their fixed order before the first frame.
class PreloadManager : public engine::Behaviour<PreloadManager> {
 public:
  static constexpr int FRAME_RATE = 30;

  SaveVariables* saveVariables = nullptr;
  AudioManager* audioManager = nullptr;
  AdService* adService = nullptr;
  MainManager* mainManager = nullptr;

  void Awake() override;
  void Start() override;
  // The services, then the screens' hub, in the order Start readies them.
  std::vector<Preparation> PrepareOrder() const;
};
