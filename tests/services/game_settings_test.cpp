/*
 * Settings text is placed in an in-memory settings.json and read by ReadGameSettings, and the
 * tests look at both the values and the lines logged. Trouble with the file as a whole gives all
 * defaults and one line. Trouble with a single member costs only that member, with a line for
 * each.
 */
#include "services/game_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/null_platform.h"
#include "engine/log.h"

namespace {

struct Captured {
  std::vector<std::string> lines;
  // The sink appends to lines, which is declared first and so exists when the sink goes in. The
  // destructor puts the former sink back before lines is destroyed.
  engine::LogSink previous = engine::SetLogSink([this](std::string_view l) { lines.emplace_back(l); });
  ~Captured() { engine::SetLogSink(previous); }
};

GameSettings Read(const char* text) {
  engine::MemoryResources resources;
  // A null text adds no file at all, which differs from an empty file.
  if (text) resources.files["settings.json"] = text;
  return ReadGameSettings(resources);
}

TEST(GameSettings, FileValuesReplaceTheDefaults) {
  const GameSettings s = Read(R"({"adsGameId":"77","storePackageId":"a.b","privacyPolicyUrl":"https://x/p",
                                  "rateWebUrl":"https://x/r","adsEnabled":false,"adsAlwaysFail":true})");
  EXPECT_EQ(s.adsGameId, "77");
  EXPECT_EQ(s.storePackageId, "a.b");
  EXPECT_EQ(s.privacyPolicyUrl, "https://x/p");
  EXPECT_EQ(s.rateWebUrl, "https://x/r");
  EXPECT_FALSE(s.adsEnabled);
  EXPECT_TRUE(s.adsAlwaysFail);
}

TEST(GameSettings, MissingOrMalformedFilesAreLoggedAndGiveTheDefaults) {
  const GameSettings defaults;
  // In turn: no file, an empty one, one cut short, an array where an object belongs, and deeply
  // nested arrays.
  for (const char* text : {static_cast<const char*>(nullptr), "", "{\"adsGameId\":", "[1,2]", "[[[[[[[[[[[[]]]]]]]]]]]]"}) {
    Captured log;
    const GameSettings s = Read(text);
    EXPECT_EQ(s.adsGameId, defaults.adsGameId) << (text ? text : "(missing)");
    EXPECT_EQ(s.privacyPolicyUrl, defaults.privacyPolicyUrl);
    EXPECT_TRUE(s.adsEnabled);
    EXPECT_EQ(log.lines.size(), 1u) << (text ? text : "(missing)");
  }
}

TEST(GameSettings, AMemberOfTheWrongTypeKeepsItsDefaultAndTheRestLoads) {
  Captured log;
  // The number 77 is not turned into the text "77", and "no" is not read as false. Two bad members
  // make the two lines expected below.
  const GameSettings s = Read(R"({"adsGameId":77,"adsEnabled":"no","storePackageId":"a.b"})");
  EXPECT_EQ(s.adsGameId, GameSettings{}.adsGameId);
  EXPECT_TRUE(s.adsEnabled);
  EXPECT_EQ(s.storePackageId, "a.b");
  EXPECT_EQ(log.lines.size(), 2u);
}

// One number beyond a double's range costs its own member, as in the saved store, not the whole file.
TEST(GameSettings, ANumberTooLargeForADoubleCostsOnlyItsMember) {
  // A double ends near 1.8e308. The last number has a modest exponent for its kind but 40 digits
  // before it, which makes it about 1.2e419.
  for (const char* huge : {"1e400", "-1e400", "1234567890123456789012345678901234567890e380"}) {
    Captured log;
    const std::string text = std::string(R"({"adsGameId":)") + huge + R"(,"storePackageId":"a.b","adsEnabled":false})";
    const GameSettings s = Read(text.c_str());
    EXPECT_EQ(s.adsGameId, GameSettings{}.adsGameId) << huge;
    EXPECT_EQ(s.storePackageId, "a.b") << huge;
    EXPECT_FALSE(s.adsEnabled) << huge;
    ASSERT_EQ(log.lines.size(), 1u) << huge;
    EXPECT_NE(log.lines[0].find("\"adsGameId\" has the wrong type"), std::string::npos) << log.lines[0];
  }
}

}  // namespace
