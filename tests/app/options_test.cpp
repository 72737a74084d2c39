/*
 * Checks how command-line words become Options, without starting the game. ParseOptions returns
 * either the filled Options or an error text, and the tests go through one of two helpers: Parsed
 * where the flags should be accepted, Parse where the refusal itself is examined. Limits are tried
 * from both sides, with the last accepted value in one test and the first refused one in another
 * or beside it.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

std::variant<Options, std::string> Parse(std::vector<const char*> args) { return ParseOptions(args); }

// A refusal is recorded as a failure but does not stop the test, which goes on with default
// Options. Asking the variant first matters, because std::get on the wrong alternative throws.
Options Parsed(std::vector<const char*> args) {
  auto result = Parse(args);
  if (auto* error = std::get_if<std::string>(&result)) ADD_FAILURE() << *error;
  return std::get_if<Options>(&result) ? std::get<Options>(result) : Options{};
}

TEST(Options, NoFlagsGiveALandscapeWindowAndNoAutomation) {
  const Options o = Parsed({});
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.height, 720);
  EXPECT_FALSE(o.fullscreen);
  EXPECT_FALSE(o.sizeGiven);
  EXPECT_EQ(o.renderer, Options::Renderer::AUTOMATIC);
  // These stay unset without their flags, which lets the caller tell "not asked for" from a given
  // value.
  EXPECT_FALSE(o.frames || o.screenshot || o.script || o.level || o.seed || o.dataDir || o.assets);
  EXPECT_FALSE(o.help);
}

TEST(Options, EveryFlagIsRead) {
  // Several values sit on an edge: 5:100 is the last level of the last pack, 4294967295 the
  // largest 32-bit seed, and 2028-02-29 exists only because 2028 is a leap year. The safe-area
  // numbers all differ, so a swapped pair would show. --help has a test of its own.
  const Options o = Parsed({"--size", "800x600", "--fullscreen", "--data-dir", "/tmp/saves", "--assets", "here",
                            "--frames", "30", "--screenshot", "out.png", "--script", "run.txt", "--level", "5:100",
                            "--seed", "4294967295", "--renderer", "software", "--safe-area", "0,47,12,34",
                            "--language", "pt_BR", "--date", "2028-02-29"});
  EXPECT_EQ(o.date, (daily::Date{2028, 2, 29}));
  EXPECT_EQ(o.width, 800);
  EXPECT_TRUE(o.sizeGiven);
  EXPECT_EQ(o.renderer, Options::Renderer::SOFTWARE);
  EXPECT_EQ(o.height, 600);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/saves"));
  EXPECT_EQ(o.assets, std::filesystem::path("here"));
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.script, "run.txt");
  ASSERT_TRUE(o.level);
  EXPECT_EQ(o.level->pack, 5);
  EXPECT_EQ(o.level->level, 100);
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_EQ(o.safeArea, (std::array<int, 4>{0, 47, 12, 34}));
  EXPECT_EQ(o.language, "pt_BR");
}

TEST(Options, EitherRendererCanBeForced) {
  EXPECT_EQ(Parsed({"--renderer", "accelerated"}).renderer, Options::Renderer::ACCELERATED);
  EXPECT_EQ(Parsed({"--renderer", "software"}).renderer, Options::Renderer::SOFTWARE);
}

TEST(Options, HelpIsAskedFor) { EXPECT_TRUE(Parsed({"--help"}).help); }

TEST(Options, TheLowestLevelIsOneOne) {
  // Pack and level are kept as typed, counting from 1, not shifted to start at 0.
  const Options o = Parsed({"--level", "1:1"});
  ASSERT_TRUE(o.level);
  EXPECT_EQ(o.level->pack, 1);
  EXPECT_EQ(o.level->level, 1);
}

TEST(Options, BadInputIsRefusedNamingTheFlag) {
  // The cases cover unknown words, flags with their value missing, empty values, trailing
  // characters as in 30s, and numbers just out of range: pack 6, level 101, seed 4294967296.
  // 8OOx600 is spelt with letters O. 2027-02-29 is no real day, and 2027-1-5 lacks the two-digit
  // month and day.
  const std::vector<std::vector<const char*>> cases = {
      {"--sise", "800x600"}, {"800x600"},          {"-h"},
      {"--size"},            {"--size", "800"},     {"--size", "800x"},     {"--size", "x600"},
      {"--size", "0x600"},   {"--size", "800x-1"},  {"--size", "800x600x2"}, {"--size", "99999x600"},
      {"--size", "8OOx600"}, {"--frames", "0"},     {"--frames", "-3"},     {"--frames", "ten"},
      {"--frames", "30s"},   {"--frames"},          {"--level", "0:1"},     {"--level", "6:1"},
      {"--level", "1:0"},    {"--level", "1:101"},  {"--level", "1"},       {"--level", "1:"},
      {"--level", "a:b"},    {"--seed", "-1"}, {"--date", "2027-02-29"}, {"--date", "2027-1-5"}, {"--date", ""},      {"--seed", "4294967296"}, {"--seed", ""},
      {"--assets", ""},      {"--screenshot"},      {"--script"},           {"--data-dir"},
      {"--renderer", "gl"},  {"--renderer"},          {"--language"},         {"--language", ""},
      {"--language", "../de"},
      {"--safe-area", "1,2,3"}, {"--safe-area", "1,2,3,4,5"}, {"--safe-area", "1,2,-3,4"}, {"--safe-area", "1,,3,4"},
      {"--safe-area", "1 2 3 4"}, {"--safe-area", "0,0,0,99999"}, {"--safe-area"},
  };
  for (const auto& args : cases) {
    auto result = Parse(args);
    // Stops the test here, since std::get below would throw if the input had been accepted.
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << args[0] << (args.size() > 1 ? args[1] : "");
    // The first word must appear in the message even when it is no flag at all, as with a bare
    // 800x600.
    EXPECT_NE(std::get<std::string>(result).find(args[0]), std::string::npos) << std::get<std::string>(result);
  }
}

// Every frame of a larger window would cost gigabytes.
TEST(Options, AWindowSideOver8192IsRefusedSayingTheLimit) {
  EXPECT_EQ(Parsed({"--size", "8192x8192"}).width, 8192);
  // One case breaks the limit by its width, by a single pixel, and the other by its height, so
  // both sides are checked.
  for (const char* size : {"8193x600", "600x16384"}) {
    auto result = Parse({"--size", size});
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << size;
    const std::string said = std::get<std::string>(result);
    EXPECT_NE(said.find("at most 8192 pixels"), std::string::npos) << said;
  }
}

TEST(Options, UsageNamesEveryFlag) {
  // The listed flags are searched for as plain text, so the wording and layout of the usage can
  // change freely.
  const std::string usage = Usage();
  for (const char* flag : {"--size", "--fullscreen", "--data-dir", "--assets", "--frames", "--screenshot",
                           "--script", "--level", "--seed", "--renderer", "--safe-area", "--date", "--help"})
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace app
