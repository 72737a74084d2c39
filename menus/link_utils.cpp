#include "menus/link_utils.h"

#include <algorithm>
#include <cctype>

#include "engine/log.h"
#include "engine/services.h"

namespace {

void Open(engine::Platform& platform, const std::string& url) {
  if (!LinkUtils::IsOpenable(url)) {
    engine::Log("not opening \"" + url + "\": only http, https and market addresses are opened");
    return;
  }
  platform.OpenUrl(url);
}

}  // namespace

void LinkUtils::RateApp(engine::Platform& platform, const std::string& storePackageId) {
  Open(platform, STORE_PREFIX + storePackageId);
}

void LinkUtils::PrivacyPolicy(engine::Platform& platform, const std::string& privacyPolicyUrl) {
  Open(platform, privacyPolicyUrl);
}

bool LinkUtils::IsOpenable(std::string_view url) {
  const auto colon = url.find("://");
  if (colon == std::string_view::npos || colon + 3 == url.size()) return false;
  std::string scheme(url.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (scheme != "http" && scheme != "https" && scheme != "market") return false;
  // Spaces and control characters belong to no address; they could only confuse the opener.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}
