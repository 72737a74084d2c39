#pragma once
#include <string>

#include "engine/services.h"

// The three outside identities of the game, and two switches for test runs, from "settings.json".
struct GameSettings {
  std::string adsGameId = "4817305";
  std::string storePackageId = "io.stickfix.game";
  std::string privacyPolicyUrl = "https://stickfix.io/privacy";
  std::string rateWebUrl = "https://stickfix.io/rate";  // where the store cannot be opened
  bool adsEnabled = true;      // off: no advertisement is ever ready
  bool adsAlwaysFail = false;  // on: every advertisement shown fails
};

// Members missing or of the wrong type keep their defaults; a missing or malformed file is logged.
GameSettings ReadGameSettings(const engine::Resources& resources);
