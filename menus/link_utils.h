#pragma once
#include <string>
#include <string_view>

namespace engine {
class Platform;
}

// The game's two outside pages. Only http, https and market addresses are handed to the platform;
// anything else, and any failure to open, is logged and goes no further.
class LinkUtils {
 public:
  static constexpr const char* STORE_PREFIX = "market://details?id=";

  // The store's page; where that cannot be opened, `rateWebUrl`. The log says which was used.
  static void RateApp(engine::Platform& platform, const std::string& storePackageId, const std::string& rateWebUrl);
  static void PrivacyPolicy(engine::Platform& platform, const std::string& privacyPolicyUrl);
  static bool IsOpenable(std::string_view url);
};
