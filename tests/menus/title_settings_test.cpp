/*
 * Covers the title, packs and settings screens, the links they open, and the naming of objects
 * that scripts rely on. The screen tests press buttons through MenuScene and read the result from
 * the panels, the store, the recorded voices and the recorded platform. Other tests call LinkUtils
 * directly with a recording platform, and swap in a log sink for the length of a call to read what
 * was reported. One test joins the two: it feeds refused addresses through the settings file.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/ui.h"
#include "menus/link_utils.h"
#include "menus/main_levels_controller.h"
#include "menus/main_packs_controller.h"
#include "menus/main_settings_controller.h"
#include "menus/start_controller.h"
#include "tests/menus/menu_scene.h"

namespace {

int Starts(const MenuScene& t, const std::string& clip) {
  int starts = 0;
  for (const auto& voice : t.audio.voices) starts += voice.clip == clip ? voice.starts : 0;
  return starts;
}

TEST(TitleScreen, ComingBackFadesInAndTakesPressesOnlyOnceNearlyOpaque) {
  MenuScene t;
  t.Start();
  const auto& title = *t.main->startController->panel->GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(title.alpha, 1);  // no fade at start-up
  t.OpenPacks();
  EXPECT_FALSE(t.IsShown("TitlePanel"));
  t.BackKey();
  EXPECT_TRUE(t.IsShown("TitlePanel"));
  EXPECT_FALSE(t.IsShown("PacksPanel"));
  EXPECT_EQ(title.alpha, 0);

  t.ClickOn("StartButton");  // frames 1 and 2 of the fade
  EXPECT_FALSE(t.IsShown("PacksPanel"));
  // The click above already used two frames of the fade. The loop ends at full opacity, which is
  // reached in one jump once 0.8 is passed, so the count lands on 24 or 25.
  int frames = 2;
  while (title.alpha < 1 && frames < 60) t.Frames(1), ++frames;
  EXPECT_GE(frames, 24);
  EXPECT_LE(frames, 25);  // when the opacity first passes 0.8
  EXPECT_TRUE(title.blocksRaycasts);
  t.ClickOn("StartButton");
  EXPECT_TRUE(t.IsShown("PacksPanel"));
}

TEST(PacksScreen, LeavingALevelSlidesTheSidebarBackBesideTheLevels) {
  MenuScene t;
  t.Start();
  t.OpenPack(1);
  t.ClickOn("Level1");
  MainPacksController& packs = *t.main->mainPacksController;
  const auto& sidebar = *packs.sidebar->GetComponent<engine::CanvasGroup>();
  t.BackKey();  // the board's back
  EXPECT_TRUE(t.IsShown("Sidebar"));
  EXPECT_TRUE(t.IsShown("LevelsPanel"));
  EXPECT_FALSE(packs.packs->activeSelf());
  // The sidebar is 0.12 of its parent wide, so a left anchor of -0.12 puts it just outside the
  // edge; it slides to 0, and takes no presses at the start of the slide.
  EXPECT_FLOAT_EQ(packs.sidebar->rect->anchorMin.x, -0.12f);
  EXPECT_EQ(sidebar.alpha, 0);
  EXPECT_FALSE(sidebar.blocksRaycasts);
  t.Frames(6);
  EXPECT_GT(packs.sidebar->rect->anchorMin.x, -0.12f);
  EXPECT_LT(packs.sidebar->rect->anchorMin.x, 0);
  t.Frames(30);
  EXPECT_EQ(packs.sidebar->rect->anchorMin, (engine::Vec2{0, 0}));
  EXPECT_EQ(packs.sidebar->rect->anchorMax, (engine::Vec2{0.12f, 1}));
  EXPECT_EQ(sidebar.alpha, 1);
  EXPECT_TRUE(sidebar.blocksRaycasts);
  EXPECT_FALSE(packs.packs->activeSelf());
  EXPECT_TRUE(t.main->mainLevelsController->stickShades->activeInHierarchy());
}

TEST(PacksScreen, LeavingALevelOpenedFromTheCommandLineShowsItsLevelsAlone) {
  const SaveRecord saved = WithProgress({{0, 2}});
  MenuScene t(&saved);
  // Build is called instead of Start so a level can be chosen. The choice counts levels from 1 and
  // currentLevel from 0: 3 becomes 2.
  t.Build(app::LevelChoice{1, 3});
  t.Frames(2);
  ASSERT_EQ(t.main->currentLevel, 2);
  t.BackKey();
  t.Frames(40);
  EXPECT_TRUE(t.IsShown("LevelsPanel"));
  EXPECT_TRUE(t.IsShown("Sidebar"));
  EXPECT_FALSE(t.IsShown("PacksList"));
}

struct SettingsTest : testing::Test {
  // Declared before t, whose initializer takes its address. The record is written to the store at
  // that moment, so a later change here has to be written again before Open.
  SaveRecord saved = WithProgress({});
  MenuScene t{&saved};
  MainSettingsController* settings = nullptr;
  // Not SetUp, so a test can still change the store before the scene reads it.
  void Open() {
    t.Start();
    settings = t.main->mainSettingsController;
    t.OpenPacks();
    t.ClickOn("SettingsButton");
  }
};

// The word a switch reads: its "ON" face covers its "OFF" face whole while shown.
std::string SwitchReads(MenuScene& t, const std::string& button) {
  engine::GameObject& track = *t.Shown(button).Find("Box");
  engine::GameObject& on = *track.Find("On");
  engine::GameObject& off = *track.Find("Off");
  // The last child is drawn last. With the same anchors and full opacity, the ON face then hides
  // the OFF face, so only its word can be read while it is active.
  EXPECT_EQ(track.children().back().get(), &on) << "drawn over the off face";
  EXPECT_EQ(on.rect->anchorMin, off.rect->anchorMin);
  EXPECT_EQ(on.rect->anchorMax, off.rect->anchorMax);
  EXPECT_EQ(on.GetComponent<engine::Image>()->color.a, 1);
  return (on.activeInHierarchy() ? on : off).Find("Word")->GetComponent<engine::Text>()->text;
}

TEST_F(SettingsTest, TheSwitchesFollowTheSavedSettingsAndReadOnOrOff) {
  saved.musicOn = false;
  t.store.SetString(SaveVariables::SAVE_NAME, WriteRecord(saved));
  Open();
  EXPECT_TRUE(t.IsShown("SettingsPanel"));
  EXPECT_FALSE(settings->musicCheck->activeSelf());
  EXPECT_TRUE(settings->soundCheck->activeSelf());
  EXPECT_EQ(SwitchReads(t, "MusicButton"), "OFF");
  EXPECT_EQ(SwitchReads(t, "SoundButton"), "ON");
  t.BackKey();
  EXPECT_FALSE(t.IsShown("SettingsPanel"));
  EXPECT_TRUE(t.IsShown("PacksPanel"));
}

TEST_F(SettingsTest, TheSoundSwitchClicksBeforeItFlips) {
  Open();
  const int before = Starts(t, "click");
  t.ClickOn("SoundButton");  // heard: sound was on at the press
  EXPECT_EQ(Starts(t, "click"), before + 1);
  EXPECT_FALSE(t.Saved().soundOn);
  EXPECT_FALSE(settings->soundCheck->activeSelf());
  t.ClickOn("SoundButton");  // silent: sound was off at the press
  EXPECT_EQ(Starts(t, "click"), before + 1);
  EXPECT_TRUE(t.Saved().soundOn);
  EXPECT_TRUE(settings->soundCheck->activeSelf());
}

TEST_F(SettingsTest, TheMusicSwitchSavesAndMovesTheThemesVolume) {
  Open();
  auto themeVolume = [&] {
    for (const auto& voice : t.audio.voices)
      if (voice.clip == "theme") return voice.volume;
    // No theme voice gives -1, so a missing theme cannot pass for a muted one, whose volume is 0.
    return -1.0f;
  };
  const float on = themeVolume();
  ASSERT_GT(on, 0);
  t.ClickOn("MusicButton");
  EXPECT_FALSE(t.Saved().musicOn);
  EXPECT_EQ(themeVolume(), 0);
  EXPECT_FALSE(settings->musicCheck->activeSelf());
  t.ClickOn("MusicButton");
  EXPECT_TRUE(t.Saved().musicOn);
  EXPECT_EQ(themeVolume(), on);
  EXPECT_TRUE(settings->musicCheck->activeSelf());
}

TEST_F(SettingsTest, RateOpensTheStorePageAndPrivacyThePolicyWithoutAClick) {
  Open();
  t.ClickOn("RateButton");
  EXPECT_EQ(t.platform.opened, std::vector<std::string>{"market://details?id=io.stickfix.game"});
  t.ClickOn("SettingsBackButton");
  // Back from packs to the title, where the privacy button is; the wait lets the title's fade
  // finish, and clicks are counted only after it.
  t.BackKey();
  t.Frames(30);
  const int clicks = Starts(t, "click");
  t.ClickOn("PrivacyButton");
  EXPECT_EQ(t.platform.opened.back(), "https://stickfix.io/privacy");
  EXPECT_EQ(Starts(t, "click"), clicks);
}

// A desktop opens no market: address; the rate button then opens the game's web page, and says which it used.
TEST(Links, RatingFallsBackToTheWebPageWhereTheStoreCannotBeOpened) {
  struct Case {
    const char* unopenable;
    const char* web;
    std::vector<std::string> opened;
    const char* logged;
  };
  // The third row shows that the web page must be http or https, and the fourth that the scheme's
  // case does not matter and the address is opened as written.
  const Case cases[] = {
      {"", "https://stickfix.io/rate", {"market://details?id=io.stickfix.game"},
       "opened the store page market://details?id=io.stickfix.game"},
      {"market:", "https://stickfix.io/rate", {"https://stickfix.io/rate"},
       "no store here; opened the web page https://stickfix.io/rate"},
      {"market:", "market://web", {}, "neither the store page nor the web page market://web could be opened"},
      {"market:", "HTTPS://stickfix.io/rate", {"HTTPS://stickfix.io/rate"}, "no store here; opened the web page"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.web);
    engine::RecordingPlatform platform;
    platform.unopenable = c.unopenable;
    std::vector<std::string> log;
    // The sink writes to a local vector, so the former one is put back before that vector goes out
    // of scope.
    const engine::LogSink previous = engine::SetLogSink([&](std::string_view line) { log.emplace_back(line); });
    LinkUtils::RateApp(platform, "io.stickfix.game", c.web);
    engine::SetLogSink(previous);
    EXPECT_EQ(platform.opened, c.opened);
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find(c.logged), std::string::npos) << log.back();
  }
}

// The web page stands in for the store on a desktop: nothing but a web address takes its place, even one the
// platform could open.
TEST(Links, ARatingWebPageThatIsNotHttpIsRefusedAndLogged) {
  for (const char* web : {"market://details?id=elsewhere", "ftp://stickfix.io/rate", "file:///etc/passwd", "rate"}) {
    SCOPED_TRACE(web);
    engine::RecordingPlatform platform;
    platform.unopenable = "market://details?id=io.stickfix.game";
    std::vector<std::string> log;
    const engine::LogSink previous = engine::SetLogSink([&](std::string_view line) { log.emplace_back(line); });
    LinkUtils::RateApp(platform, "io.stickfix.game", web);
    engine::SetLogSink(previous);
    EXPECT_TRUE(platform.opened.empty());
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("not opening \"" + std::string(web) + "\""), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("neither the store page nor the web page"), std::string::npos) << log[1];
  }
}

TEST(Links, OnlyWebAndStoreAddressesAreOpened) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/privacy", true},
      {"HTTP://example.org", true},
      {"market://details?id=io.stickfix.game", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"https://", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
      {"", false},
  };
  for (auto [url, openable] : cases) EXPECT_EQ(LinkUtils::IsOpenable(url), openable) << url;
}

// A refused address is named in the log, on a line of its own whatever it holds.
TEST(Links, ARefusedAddressFromTheSettingsIsLoggedOnItsOwnLineAndNotOpened) {
  const struct {
    const char* settings;
    const char* logged;
  } cases[] = {
      {R"({"privacyPolicyUrl": "file:///etc/passwd"})", "file:///etc/passwd"},
      {R"({"privacyPolicyUrl": "https://example.org/\nstickfix: saved\u0000!"})",
       "https://example.org/\\nstickfix: saved\\x00!"},
  };
  for (const auto& c : cases) {
    MenuScene t;
    t.resources.files["settings.json"] = c.settings;
    std::vector<std::string> log;
    const auto previous = engine::SetLogSink([&](std::string_view line) { log.emplace_back(line); });
    t.Start();
    t.ClickOn("PrivacyButton");
    engine::SetLogSink(previous);
    EXPECT_TRUE(t.platform.opened.empty()) << c.settings;
    ASSERT_FALSE(log.empty()) << c.settings;
    EXPECT_NE(log.back().find(c.logged), std::string::npos) << log.back();
  }
}

}  // namespace

namespace {

// Walks children whether shown or not, so a hidden object's name counts as taken.
void CountNames(const engine::GameObject& o, std::map<std::string, int>& names) {
  ++names[o.name];
  for (const auto& child : o.children()) CountNames(*child, names);
}

// screen is true only for the direct children of the canvas, which count even without a button;
// deeper objects are collected only if they have one.
void Named(const engine::GameObject& o, bool screen, std::vector<const engine::GameObject*>& found) {
  if (screen || o.GetComponent<engine::Button>()) found.push_back(&o);
  for (const auto& child : o.children()) Named(*child, false, found);
}

// A script says `click @Name`: every screen and every pressable control needs a name no other object has.
TEST(SceneNames, EveryScreenAndPressableControlIsNamedOnce) {
  MenuScene t;
  t.Start();
  t.OpenPack(1);  // the pack and level buttons exist once a pack is open
  std::map<std::string, int> names;
  CountNames(t.scene.world(), names);
  // World and canvas are walked as separate trees, and a name has to be unique across both.
  CountNames(t.scene.canvas(), names);
  std::vector<const engine::GameObject*> found;
  for (const auto& screen : t.scene.canvas().children()) Named(*screen, true, found);
  // Guards the loop below, which would pass without checking anything if the walk found nothing.
  EXPECT_GT(found.size(), 120u);
  for (const engine::GameObject* o : found) EXPECT_EQ(names[o->name], 1) << o->name;
}

}  // namespace
