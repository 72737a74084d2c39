/*
 * Reads the settings file over a set of defaults, one member at a time, so that a bad member costs
 * only itself and a bad file leaves every default standing. Problems are logged and never stop the
 * caller.
 */
#include "services/game_settings.h"

#include <nlohmann/json.hpp>

#include "engine/json_depth.h"
#include "engine/json_numbers.h"
#include "engine/log.h"

namespace {

template <class T>
void Take(const nlohmann::json& file, const char* key, T& field) {
  auto it = file.find(key);
  // A missing member is normal and goes unlogged; only a wrong type reaches the message below.
  if (it == file.end()) return;
  if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) return void(field = it->get<bool>());
  } else {
    if (it->is_string()) return void(field = it->get<std::string>());
  }
  engine::Log(std::string("settings.json: \"") + key + "\" has the wrong type; using the default");
}

}  // namespace

GameSettings ReadGameSettings(const engine::Resources& resources) {
  GameSettings settings;
  const auto text = resources.LoadText("settings", ".json");
  if (!text) {
    engine::Log("settings.json: not found; using the default settings");
    return settings;
  }
  // Text nested too deeply becomes a discarded value, and so does text that fails to parse with
  // exceptions turned off; neither is an object, so both end in the check below.
  const auto file = engine::JsonNestsDeeperThan(*text, 8) ? nlohmann::json(nlohmann::json::value_t::discarded)
                                                           : nlohmann::json::parse(engine::CapHugeNumbers(*text), nullptr, false);
  if (!file.is_object()) {
    engine::Log("settings.json: not a JSON object; using the default settings");
    return settings;
  }
  Take(file, "adsGameId", settings.adsGameId);
  Take(file, "storePackageId", settings.storePackageId);
  Take(file, "privacyPolicyUrl", settings.privacyPolicyUrl);
  Take(file, "rateWebUrl", settings.rateWebUrl);
  Take(file, "adsEnabled", settings.adsEnabled);
  Take(file, "adsAlwaysFail", settings.adsAlwaysFail);
  return settings;
}
