#pragma once
#include <string>

#include "engine/ads.h"
#include "engine/object.h"
#include "engine/services.h"

class MainManager;

// The only part that talks to the advertising network: it holds interstitials back by a throttle,
// starts rewarded videos and pays for the ones watched to the end.
class AdService : public engine::Behaviour<AdService>, public engine::AdsListener {
 public:
  static AdService* instance;
  // The scene that made it owns it; a later scene must not reach a freed one.
  ~AdService() override {
    if (instance == this) instance = nullptr;
  }
  MainManager* mainManager = nullptr;
  engine::AdsNetwork* advertisement = nullptr;
  std::string gameId;
  bool testMode = false;  // the network's own test videos, for trying the game out before it ships

  void Prepare();
  void InitializeAds();
  // Asked each time a level opens; the throttle decides whether an interstitial runs.
  void ShowVideoAd();
  bool AdAvailabilityCheck() const;
  // The zone says where the player asked; the rewarded placement is the one shown wherever that is.
  void ShowRewardedAd(const std::string& zone);

  void OnAdsDidFinish(const std::string& placementId, engine::AdResult result) override;

 private:
  engine::LocalTime Now() const;

  engine::LocalTime lastAds{};
  int count = 0;
  std::string rewardedPlacementId = "rewardedVideo";
};
