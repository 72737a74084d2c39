// Every text on every screen, in every language and at every window shape: each comes through the
// translation lookup, and each fits its box. The game itself plays a road through the screens and writes what
// it drew (the script's texts line).
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/ui_kit.h"
#include "engine/ui.h"
#include "game_run.h"

namespace {

namespace fs = std::filesystem;
using engine::Text;

const char* const SIZES[] = {"1280x720", "1920x1080", "2560x1080", "1024x768",
                             "800x1280", "390x844",   "844x390",   "360x740"};

// The stops of the road: each is measured at every size in turn.
struct Stop {
  const char* name;
  const char* before;  // script lines that reach it
};

// From the title (a fresh save) through the menus, and on 6-0=0 (a save that has opened pack 1's last level,
// 80-32-1=46) through the board's panels.
const Stop MENUS[] = {
    {"title", "wait 20"},
    {"packs", "click @StartButton\nwait 30"},
    {"pack-note", "click @Pack2\nwait 3"},
    {"levels", "click @Pack1\nwait 30"},
    {"level-note", "click @Level5\nwait 3"},
    {"settings", "click @SettingsButton\nwait 5"},
    {"reward", "click @SettingsBackButton\nclick @RewardButton\nwait 5"},
    {"reward-result", "click @RewardCard2\nwait 50"},
};
const Stop BOARD[] = {
    {"board", "wait 70"},
    {"hint", "click @HintButton\nwait 30"},
    {"ad", "click @WatchAdButton\nwait 30"},
    {"hint-reward", "wait 150"},
    {"hint-answer", "click @HintRewardCloseButton\nwait 10\nclick @HintButton\nwait 30\nclick @ShowAnswerButton\nwait 10"},
    {"complete", "click @HintCloseButton\nwait 20\ndrag @Cluster3/Slot3 @Cluster3/Slot4 12\nwait 45"},
};
const Stop PACK_END[] = {
    {"pack-end", "wait 40\ndrag @Cluster5/Slot5 @Cluster5/Slot6\nwait 45"},
};

struct Shown {
  std::string where, name, text;
  float windowW = 0;
  float x = 0, y = 0, w = 0, h = 0;
  int linesW = 0, linesH = 0;
};

class Texts : public GameRun {
 protected:
  // Plays the road, every stop at every size (or the first only), and reads what each stop drew.
  std::vector<Shown> Walk(const std::string& flags, std::span<const Stop> stops, bool everySize,
                          const std::string& level = "") {
    std::ostringstream script;
    const size_t sizes = everySize ? std::size(SIZES) : 1;
    for (const Stop& stop : stops) {
      script << stop.before << "\n";
      for (size_t s = 0; s < sizes; ++s)
        script << (everySize ? "resize " + std::string(SIZES[s]) + "\n" : "")
               << "texts " << (folder_ / (std::string(stop.name) + "-" + SIZES[s] + ".txt")).string() << "\n";
      if (everySize) script << "resize " << SIZES[0] << "\nwait 2\n";
    }
    if (!level.empty()) {
      fs::create_directories(data());
      std::ofstream(data() / "store.json") << R"({"Tolvermane": "{\"standardPackProgress\":{\"0\":99}}"})";
    }
    const Session run = Play(script.str(), "--size " + std::string(SIZES[0]) + " " + flags + level);
    EXPECT_EQ(run.status, 0) << run.log;
    std::vector<Shown> shown;
    for (const Stop& stop : stops)
      for (size_t s = 0; s < sizes; ++s) {
        const std::string where = std::string(stop.name) + " at " + SIZES[s];
        std::ifstream in(folder_ / (std::string(stop.name) + "-" + SIZES[s] + ".txt"));
        EXPECT_TRUE(in) << where;
        size_t count = 0;
        for (std::string line; std::getline(in, line); ++count) {
          std::istringstream words(line);
          Shown t;
          std::string kind;
          words >> kind >> t.name >> t.x >> t.y >> t.w >> t.h >> t.linesW >> t.linesH;
          std::getline(words >> std::ws, t.text);
          t.where = where, t.windowW = std::stof(SIZES[s]);
          shown.push_back(t);
        }
        EXPECT_GT(count, 0u) << where << ": nothing drawn";
      }
    return shown;
  }

  std::vector<Shown> WalkAll(const std::string& flags, bool everySize) {
    std::vector<Shown> all = Walk(flags, MENUS, everySize);
    for (auto [stops, level] : {std::pair<std::span<const Stop>, const char*>{BOARD, " --level 1:1"},
                                {PACK_END, " --level 1:100"}}) {
      TearDown();
      SetUp();
      auto more = Walk(flags, stops, everySize, level);
      all.insert(all.end(), more.begin(), more.end());
    }
    return all;
  }
};

// Whether a text is made of numbers and an equation's symbols only, which are never translated.
bool NumbersOnly(const std::string& text) {
  for (char c : text)
    if (std::isalpha(static_cast<unsigned char>(c)) && c != 'x') return false;
  return true;
}

// A catalogue whose every text starts each line with '~': a text drawn without it bypassed the lookup.
TEST_F(Texts, EveryWordShownComesThroughTheLookup) {
  const fs::path assets = folder_.parent_path() / (folder_.filename().string() + "-assets");
  fs::remove_all(assets);
  fs::create_directories(assets / "locale");
  for (const auto& entry : fs::directory_iterator(STICKFIX_ASSETS))
    fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
  fs::copy_file(STICKFIX_PSEUDO_CATALOGUE, assets / "locale" / "qps.mo");
  const auto shown = WalkAll("--language qps --assets '" + assets.string() + "'", false);
  fs::remove_all(assets);
  size_t checked = 0;
  for (const Shown& t : shown) {
    if (t.text == "stickfix" || NumbersOnly(t.text)) continue;
    ++checked;
    for (size_t at = 0; at != std::string::npos;) {
      const size_t end = t.text.find("\\n", at);
      const std::string line = t.text.substr(at, end == std::string::npos ? end : end - at);
      if (!NumbersOnly(line)) {
        EXPECT_EQ(line.rfind('~', 0), 0u) << t.where << ": " << t.name << " shows \"" << line << "\"";
      }
      at = end == std::string::npos ? end : end + 2;
    }
  }
  EXPECT_GT(checked, 30u);
}

// The record is written the same in any language: the same road in Russian and in English leaves the same
// values, and the reward's time in the same digits-only form.
TEST_F(Texts, TheSavedRecordIsTheSameInAnyLanguage) {
  std::ostringstream road;
  for (const Stop& stop : MENUS) road << stop.before << "\n";
  nlohmann::json records[2];
  const char* languages[2] = {"ru", "en"};
  for (int i = 0; i < 2; ++i) {
    TearDown();
    SetUp();
    const Session run = Play(road.str(), std::string("--language ") + languages[i]);
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_TRUE(run.record.is_object()) << run.text;
    records[i] = run.record;
  }
  for (auto& record : records) {
    const std::string time = record.value("lastReward", "");
    EXPECT_TRUE(std::regex_match(time, std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)"))) << time;
    record.erase("lastReward");  // the clock moved on between the runs
  }
  EXPECT_EQ(records[0], records[1]);
}

// The box a text is drawn in, at one stop and size: the same in every language.
std::string Box(const Shown& t) {
  std::ostringstream key;
  key << t.where << " " << t.name << " " << t.x << " " << t.y << " " << t.w << " " << t.h;
  return key.str();
}

class TextsFit : public Texts, public ::testing::WithParamInterface<const char*> {};

// A text may go past its box as far as the renderer lets it before drawing it smaller (Text::MAX_HEIGHT_OVER,
// MAX_WIDTH_OVER), or as far as the English does there, and no further.
TEST_P(TextsFit, EveryTextFitsItsBoxAtEveryShapeAsTheEnglishDoes) {
  std::map<std::string, std::pair<float, float>> english;
  for (const Shown& t : WalkAll("--language en", true)) {
    auto& over = english[Box(t)];
    over = {std::max(over.first, t.linesW - t.w), std::max(over.second, t.linesH - t.h)};
  }
  TearDown();
  SetUp();
  for (const Shown& t : WalkAll(std::string("--language ") + GetParam(), true)) {
    const auto found = english.find(Box(t));
    const auto [wider, taller] = found == english.end() ? std::pair<float, float>{0, 0} : found->second;
    EXPECT_LE(t.linesW - t.w, std::max(t.w * (Text::MAX_WIDTH_OVER - 1), wider) + 1)
        << GetParam() << " " << t.where << ": " << t.name << " \"" << t.text << "\" is wider than its box";
    EXPECT_LE(t.linesH - t.h, std::max(t.h * (Text::MAX_HEIGHT_OVER - 1), taller) + 1)
        << GetParam() << " " << t.where << ": " << t.name << " \"" << t.text << "\" is taller than its box";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::Values("de", "es", "fr", "it", "pt_BR", "ru"));

class SidebarFit : public Texts, public ::testing::WithParamInterface<const char*> {};

// The line left where the day's gift stood, once taken, lies within the sidebar, even upright where the sidebar
// is narrower than its words.
TEST_P(SidebarFit, TheNextGiftLineStaysInTheSidebarAtEveryShape) {
  int seen = 0;
  for (const Shown& t : Walk(std::string("--language ") + GetParam(), MENUS, true)) {
    if (t.name != "NextRewardNote") continue;
    ++seen;
    const float left = t.x + (t.w - t.linesW) / 2;  // its lines are centred in their box
    EXPECT_GE(left, 0) << t.where << ": \"" << t.text << "\"";
    EXPECT_LE(left + t.linesW, app::kit::SIDEBAR_WIDTH * t.windowW) << t.where << ": \"" << t.text << "\"";
  }
  EXPECT_EQ(seen, static_cast<int>(std::size(SIZES)));
}

INSTANTIATE_TEST_SUITE_P(Languages, SidebarFit, ::testing::Values("en", "de", "es", "fr", "it", "pt_BR", "ru"));

}  // namespace
