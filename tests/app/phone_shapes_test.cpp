// Every menu screen held as a phone, upright and turned, with a notch's insets: what a thumb presses is large
// enough, apart from its neighbours and clear of the insets, and no text is too small to read. A window is
// measured in its own pixels, taken as CSS pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game_run.h"
#include "../support/thumb_rules.h"

namespace {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
};

struct Report {
  float width = 0, height = 0;
  float left = 0, top = 0, right = 0, bottom = 0;
  std::map<std::string, Rect> controls;
  std::map<std::string, float> texts;  // the smallest of each name
};

Report Read(const std::filesystem::path& file) {
  Report r;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string kind, name;
    words >> kind;
    if (kind == "screen") words >> r.width >> r.height;
    if (kind == "safe") words >> r.left >> r.top >> r.right >> r.bottom;
    if (kind == "control") {
      Rect c;
      words >> name >> c.x >> c.y >> c.w >> c.h;
      r.controls[name] = c;
    }
    if (kind == "text") {
      float size = 0;
      words >> name >> size;
      r.texts[name] = r.texts.count(name) ? std::min(r.texts[name], size) : size;
    }
  }
  return r;
}

// The menus' road, with what shows measured at each stop.
const char* const SCREENS[] = {"title", "packs", "pack-note", "levels", "level-note", "settings",
                               "reward", "reward-picked", "reward-result"};

std::string Road(const std::filesystem::path& folder) {
  auto at = [&](const char* screen) { return "controls " + (folder / (std::string(screen) + ".txt")).string() + "\n"; };
  return "wait 20\n" + at("title") + "click @StartButton\nwait 30\n" + at("packs") + "click @Pack2\nwait 5\n" +
         at("pack-note") + "click @Pack1\nwait 30\n" + at("levels") + "click @Level5\nwait 5\n" + at("level-note") +
         "click @SettingsButton\nwait 5\n" + at("settings") + "click @SettingsBackButton\nwait 5\n" +
         "click @RewardButton\nwait 5\n" + at("reward") + "click @RewardCard2\nwait 10\n" + at("reward-picked") +
         "wait 40\n" + at("reward-result");
}

class PhoneShapes : public GameRun {
 protected:
  void Check(const std::string& size, const std::string& insets) {
    const Session run = Play(Road(folder_), "--size " + size + " --safe-area " + insets);
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* screen : SCREENS) {
      const std::filesystem::path file = folder_ / (std::string(screen) + ".txt");
      EXPECT_FALSE(Read(file).controls.empty()) << screen;
      std::ifstream in(file);
      const std::string report{std::istreambuf_iterator<char>(in), {}};
      for (const std::string& fault : ThumbRuleFaults(report)) ADD_FAILURE() << size << " " << screen << ": " << fault;
    }
  }
};

TEST_F(PhoneShapes, UprightAt390x844WithANotchAndAHomeBar) { Check("390x844", "0,47,0,34"); }
TEST_F(PhoneShapes, UprightAt360x740WithAStatusBar) { Check("360x740", "0,24,0,0"); }
TEST_F(PhoneShapes, TurnedAt844x390WithTheNotchAtTheSide) { Check("844x390", "47,0,47,21"); }

// A phone turned while a screen shows gets the screen it would have opened with at that shape: the same
// controls in the same places, both ways round.
TEST_F(PhoneShapes, AScreenTurnedToAShapeIsTheScreenOpenedAtIt) {
  struct Shape {
    const char* flags;
    const char* turnTo;
  };
  const Shape upright{"--size 390x844 --safe-area 0,47,0,34", "resize 390x844\nsafe-area 0 47 0 34\n"};
  const Shape turned{"--size 844x390 --safe-area 47,0,47,21", "resize 844x390\nsafe-area 47 0 47 21\n"};
  const std::string file = (folder_ / "controls.txt").string();
  for (const char* road : {"", "click @Pack1\nwait 30\n"}) {
    const std::string open = std::string("wait 20\nclick @StartButton\nwait 30\n") + road;
    for (const auto& [from, to] : {std::pair{turned, upright}, std::pair{upright, turned}}) {
      ASSERT_EQ(Play(open + "controls " + file + "\n", to.flags).status, 0);
      const Report opened = Read(file);
      ASSERT_EQ(Play(open + to.turnTo + "wait 3\ncontrols " + file + "\n", from.flags).status, 0);
      const Report turnedTo = Read(file);
      EXPECT_EQ(opened.width, turnedTo.width);
      ASSERT_FALSE(opened.controls.empty());
      EXPECT_EQ(opened.controls.size(), turnedTo.controls.size()) << road << to.flags;
      for (const auto& [name, c] : opened.controls) {
        ASSERT_TRUE(turnedTo.controls.count(name)) << name << " is missing after the turn to " << to.flags;
        const Rect& t = turnedTo.controls.at(name);
        EXPECT_TRUE(std::abs(c.x - t.x) < 0.5f && std::abs(c.y - t.y) < 0.5f && std::abs(c.w - t.w) < 0.5f &&
                    std::abs(c.h - t.h) < 0.5f)
            << name << " turned to " << to.flags << ": " << t.x << "," << t.y << " " << t.w << "x" << t.h
            << " where opening puts it at " << c.x << "," << c.y << " " << c.w << "x" << c.h;
      }
    }
  }
}

}  // namespace
