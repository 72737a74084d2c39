#pragma once
#include "engine/object.h"

// The only part that talks to the advertising network.
class AdService : public engine::Behaviour<AdService> {
 public:
  static AdService* instance;
  // The scene that made it owns it; a later scene must not reach a freed one.
  ~AdService() override {
    if (instance == this) instance = nullptr;
  }

  void Prepare();
  // Asked each time a level opens; the throttle decides whether an interstitial runs.
  void ShowVideoAd();
};
