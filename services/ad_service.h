#pragma once
#include "engine/object.h"

// The only part that talks to the advertising network.
class AdService : public engine::Behaviour<AdService> {
 public:
  static AdService* instance;

  void Prepare();
  // Asked each time a level opens; the throttle decides whether an interstitial runs.
  void ShowVideoAd();
};
