#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/headless/script.h"
#include "tests/ingame/in_game_scene.h"
#include "tests/support/thumb_rules.h"

namespace {

// Phones held upright and turned, each with the insets a notch and a home bar give it.
struct Shape {
  engine::Vec2 size;
  engine::SafeArea safe;
};
const Shape PHONES[] = {
    {{390, 844}, {0, 47, 0, 34}},
    {{360, 740}, {0, 24, 0, 16}},
    {{844, 390}, {47, 0, 47, 21}},
};

std::string Describe(const Shape& shape, const char* screen) {
  return std::to_string(static_cast<int>(shape.size.x)) + "x" + std::to_string(static_cast<int>(shape.size.y)) +
         " " + screen;
}

void ExpectThumbRules(InGameScene& s, const Shape& shape, const char* screen) {
  for (const std::string& fault : ThumbRuleFaults(engine::ControlsReport(s.t.scene)))
    ADD_FAILURE() << Describe(shape, screen) << ": " << fault;
}

std::unique_ptr<InGameScene> OnPhone(int level, const Shape& shape) {
  auto s = std::make_unique<InGameScene>(level, std::vector<std::pair<int, std::string>>(100, {1, "5+4=6"}));
  s->t.scene.screenSize = shape.size;
  s->t.scene.safeArea = shape.safe;
  s->t.Frames(2);
  return s;
}

// The board screen, the hint panel in each of its states, the ad card, the level-complete and pack-end
// boxes: every control a thumb can hit, every text readable, all clear of the notch.
TEST(ThumbRules, TheBoardAndItsPanelsHoldAtEveryPhoneShape) {
  for (const Shape& shape : PHONES) {
    auto scene = OnPhone(99, shape);
    InGameScene& s = *scene;
    ExpectThumbRules(s, shape, "board");
    s.Click("HintButton");
    s.t.Frames(30);
    ExpectThumbRules(s, shape, "hint");
    s.Click("WatchAdButton");
    s.t.Frames(10);
    ASSERT_TRUE(s.shown("AdCloseButton"));
    ExpectThumbRules(s, shape, "ad");
    s.t.Frames(180);  // watched to the end
    ASSERT_TRUE(s.shown("HintRewardCloseButton"));
    ExpectThumbRules(s, shape, "reward");
    s.Click("HintRewardCloseButton");
    s.Click("HintButton");
    s.t.Frames(30);
    s.Click("ShowAnswerButton");
    s.t.Frames(5);
    ASSERT_TRUE(s.shown("AnswerText"));
    ExpectThumbRules(s, shape, "answer");
    s.Click("HintCloseButton");
    s.t.Frames(5);
    s.Solve();
    s.t.Frames(40);
    ASSERT_TRUE(s.shown("NextButton"));
    ExpectThumbRules(s, shape, "complete");

    auto pack = OnPhone(100, shape);
    InGameScene& last = *pack;
    last.Solve();
    last.t.Frames(40);
    ASSERT_TRUE(last.shown("PackEndMenuButton"));
    ExpectThumbRules(last, shape, "pack end");
  }
}

// Turning the phone while the board or a panel over it shows gives the screen it would have had if opened
// that way.
TEST(ThumbRules, TheBoardOrAPanelTurnedToAShapeLooksAsOneOpenedAtIt) {
  for (const std::string shown : {"the board", "the hint panel", "the complete box"}) {
    SCOPED_TRACE(shown);
    auto open = [&](const Shape& shape) {
      auto s = OnPhone(99, shape);
      if (shown == "the hint panel") s->Click("HintButton");
      if (shown == "the complete box") s->Solve();
      s->t.Frames(40);
      return s;
    };
    auto turned = open(PHONES[2]);
    turned->t.scene.screenSize = PHONES[0].size;
    turned->t.scene.safeArea = PHONES[0].safe;
    turned->t.Frames(2);
    auto opened = open(PHONES[0]);
    const std::string report = engine::ControlsReport(opened->t.scene);
    EXPECT_NE(report.find("control "), std::string::npos);
    EXPECT_EQ(engine::ControlsReport(turned->t.scene), report);
  }
}

// The balance never runs into the hint button, on one line, up to five digits, at every shape the game is
// photographed at and the three phones.
TEST(ThumbRules, TheCoinBoxNeverMeetsTheHintButton) {
  const engine::Vec2 sizes[] = {{1280, 720}, {1920, 1080}, {2560, 1080}, {1024, 768}, {800, 1280},
                                {390, 844},  {360, 740},   {844, 390}};
  for (const engine::Vec2 size : sizes) {
    for (const int coins : {0, 20, 999, 1234, 99999}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)) + " " +
                   std::to_string(coins));
      InGameScene s;
      s.t.scene.screenSize = size;
      SaveVariables::instance->coins = coins;
      s.board().ShowAddCoin(0);
      s.t.Frames(3);
      const engine::UiSystem& ui = s.t.scene.ui();
      const engine::ScreenRect purse = ui.Place(*s.t.scene.FindVisible("TopBar/Purse"), size);
      const engine::ScreenRect hint = s.t.scene.ScreenArea(*s.t.scene.FindVisible("HintButton"));
      EXPECT_LT(purse.x + purse.w, hint.x) << "the purse meets the hint button";
      const engine::Text& text = *s.board().coinText;
      EXPECT_EQ(text.text, std::to_string(coins));
      EXPECT_FALSE(text.wrap) << "one line";
      // The figure, at about 0.6 of its size a digit, fits in the purse.
      const engine::ScreenRect figure = ui.Place(text.gameObject(), size);
      const float digits = text.text.size() * 0.6f * text.fontSize * engine::UiSystem::ScaleFactor(size);
      EXPECT_LE(figure.x + digits, purse.x + purse.w);
      EXPECT_GE(figure.x, purse.x);
    }
  }
}

}  // namespace
