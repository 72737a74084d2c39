#include "engine/sdl/sdl_platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// With no program to ask, only the web's own schemes count as openable, in any letter case.
TEST(UrlHandler, WebSchemesAreKnownInAnyLetterCase) {
  const char* path = std::getenv("PATH");
  const std::string kept = path ? path : "";
  setenv("PATH", "", 1);
  const struct {
    const char* url;
    bool opens;
  } cases[] = {{"https://example.org", true}, {"HTTPS://example.org", true}, {"Http://example.org", true},
               {"market://details?id=x", false}, {"MARKET://details?id=x", false}};
  for (const auto& c : cases) EXPECT_EQ(engine::sdl::HasUrlHandler(c.url), c.opens) << c.url;
  setenv("PATH", kept.c_str(), 1);
}

}  // namespace
