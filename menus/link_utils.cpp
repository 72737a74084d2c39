#include "menus/link_utils.h"

#include <algorithm>
#include <cctype>

#include "engine/log.h"
#include "engine/services.h"

namespace {

// The part before "://", in lower case, as schemes are compared; empty when there is none.
std::string SchemeOf(std::string_view url) {
  const auto colon = url.find("://");
  if (colon == std::string_view::npos) return {};
  std::string scheme(url.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme;
}

bool Open(engine::Platform& platform, const std::string& url) {
  if (!LinkUtils::IsOpenable(url)) {
    engine::Log("not opening \"" + url + "\": only http, https and market addresses are opened");
    return false;
  }
  return platform.OpenUrl(url);
}

}  // namespace

void LinkUtils::RateApp(engine::Platform& platform, const std::string& storePackageId, const std::string& rateWebUrl) {
  const std::string store = STORE_PREFIX + storePackageId;
  if (Open(platform, store)) return engine::Log("rating: opened the store page " + store);
  // A desktop has no store app: the same page on the web, and only a web page.
  const std::string scheme = SchemeOf(rateWebUrl);
  if (scheme != "http" && scheme != "https")
    engine::Log("not opening \"" + rateWebUrl + "\" as the rating's web page: it is not an http or https address");
  else if (Open(platform, rateWebUrl)) return engine::Log("rating: no store here; opened the web page " + rateWebUrl);
  engine::Log("rating: neither the store page nor the web page " + rateWebUrl + " could be opened");
}

void LinkUtils::PrivacyPolicy(engine::Platform& platform, const std::string& privacyPolicyUrl) {
  Open(platform, privacyPolicyUrl);
}

bool LinkUtils::IsOpenable(std::string_view url) {
  const std::string scheme = SchemeOf(url);
  if (scheme.size() + 3 >= url.size()) return false;
  if (scheme != "http" && scheme != "https" && scheme != "market") return false;
  // Spaces and control characters belong to no address; they could only confuse the opener.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}
