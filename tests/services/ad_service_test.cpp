#include "services/ad_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "tests/ingame/in_game_scene.h"

using namespace std::chrono_literals;
using engine::AdResult;

namespace {

// Keeps the debug log's lines for the length of a test.
struct LogLines {
  std::vector<std::string> lines;
  engine::LogSink previous = engine::SetLogSink([this](std::string_view line) { lines.emplace_back(line); });
  ~LogLines() { engine::SetLogSink(previous); }
};

struct Throttle {
  const char* name;
  int heldBack;         // requests made at start-up, each held back
  std::chrono::seconds later;  // when the next request comes, after start-up
  bool shows;
};

TEST(AdService, InterstitialsAreHeldBackByTimeAndCount) {
  const Throttle cases[] = {
      {"within 3 minutes the tenth request is held back", 9, 60s, false},
      {"within 3 minutes the eleventh shows", 10, 60s, true},
      {"after 3 minutes the fourth shows", 3, 181s, true},
      {"after 3 minutes the third is held back", 2, 181s, false},
      {"at exactly 3 minutes neither test holds", 3, 180s, false},
      {"at exactly 3 minutes even ten held back wait", 10, 180s, false},
  };
  for (const Throttle& c : cases) {
    SCOPED_TRACE(c.name);
    InGameScene s;  // its level start was the first request
    const engine::LocalTime start = s.t.clock.now;
    for (int i = 1; i < c.heldBack; ++i) AdService::instance->ShowVideoAd();
    EXPECT_FALSE(s.ads->showing());
    s.t.clock.now = start + c.later;
    AdService::instance->ShowVideoAd();
    EXPECT_EQ(s.ads->showing(), c.shows);
    if (c.shows) { EXPECT_EQ(s.ads->showingPlacement(), "video"); }
  }
}

TEST(AdService, ADueInterstitialThatIsNotReadyWaitsForTheNextLevelStart) {
  InGameScene s;
  s.ads->enabled = false;
  const engine::LocalTime start = s.t.clock.now;
  for (int i = 1; i < 3; ++i) AdService::instance->ShowVideoAd();
  s.t.clock.now = start + 4min;
  AdService::instance->ShowVideoAd();
  EXPECT_FALSE(s.ads->showing());
  s.ads->enabled = true;
  AdService::instance->ShowVideoAd();  // still due: the count was kept
  EXPECT_TRUE(s.ads->showing());
}

TEST(AdService, AfterAnInterstitialTheCountStartsAgainFromNothing) {
  InGameScene s;  // its level start was the first request
  for (int i = 1; i < 3; ++i) AdService::instance->ShowVideoAd();
  s.t.clock.now += 4min;
  AdService::instance->ShowVideoAd();
  ASSERT_TRUE(s.ads->showing());
  s.t.Frames(240);  // the video has played and the next one is ready, so only the throttle holds it back
  ASSERT_FALSE(s.ads->showing());
  ASSERT_TRUE(s.ads->IsReady());
  // Within 3 minutes of that one: ten more level starts are held back, the eleventh shows.
  for (int i = 1; i <= 10; ++i) {
    AdService::instance->ShowVideoAd();
    ASSERT_FALSE(s.ads->showing()) << "request " << i;
  }
  AdService::instance->ShowVideoAd();
  EXPECT_TRUE(s.ads->showing());
}

TEST(AdService, ARewardedVideoWatchedWithTheHintPanelOpenPaysThroughTheRewardBox) {
  InGameScene s;
  s.t.clock.now += 4min;
  for (int i = 0; i < 2; ++i) AdService::instance->ShowVideoAd();  // held back, as the count is only 3
  EXPECT_FALSE(s.ads->showing());
  LogLines log;
  s.Click("HintButton");
  s.t.Frames(30);
  s.Click("WatchAdButton");
  EXPECT_TRUE(s.shown("AdCloseButton"));
  s.t.Frames(155);
  EXPECT_EQ(s.coins(), 30);
  EXPECT_TRUE(s.hint().rewardBox->activeInHierarchy());
  EXPECT_FALSE(s.hint().hintBox->activeSelf());
  EXPECT_EQ(s.Starts("coins"), 1);
  s.t.Frames(30);  // the board shows the gain once the reward box is full size
  EXPECT_EQ(s.hint().rewardBox->localScale.x, 1);
  EXPECT_EQ(s.board().coinUpdateText->text, "+10");
  EXPECT_NE(s.record().find("\"coins\":30,"), std::string::npos) << s.record();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Placement ID: rewardedVideo", "Ad Finished. Rewarding player..."}));
  s.t.Frames(100);
  EXPECT_EQ(s.coins(), 30) << "paid once";

  // The video counts as the last interstitial, so the next level start, the fourth, is not yet due.
  AdService::instance->ShowVideoAd();
  EXPECT_FALSE(s.ads->showing());
}

TEST(AdService, AFinishedVideoOutsideTheHintPanelPaysDirectly) {
  for (bool boardShown : {true, false}) {
    SCOPED_TRACE(boardShown ? "board on screen" : "board gone");
    InGameScene s;
    if (!boardShown) s.Click("BoardBackButton");
    s.t.Frames(30);
    AdService::instance->OnAdsDidFinish("rewardedVideo", AdResult::Finished);
    EXPECT_EQ(s.coins(), 30);
    EXPECT_NE(s.record().find("\"coins\":30,"), std::string::npos) << s.record();
    EXPECT_FALSE(s.hint().rewardBox->activeInHierarchy());
    EXPECT_EQ(s.board().coinUpdateText->gameObject().activeSelf(), boardShown);
    if (boardShown) { EXPECT_EQ(s.board().coinText->text, "30"); }
  }
}

struct Unpaid {
  const char* placement;
  AdResult result;
  std::vector<std::string> log;
};

TEST(AdService, SkippedFailedAndInterstitialResultsPayNothing) {
  const Unpaid cases[] = {
      {"rewardedVideo", AdResult::Skipped, {"Placement ID: rewardedVideo", "Ad skipped. Son, I am dissapointed in you"}},
      {"rewardedVideo", AdResult::Failed, {"Placement ID: rewardedVideo", "I swear this has never happened to me before"}},
      {"video", AdResult::Finished, {"Placement ID: video"}},
      {"rewardedVideo", static_cast<AdResult>(7), {"Placement ID: rewardedVideo"}},
  };
  for (const Unpaid& c : cases) {
    SCOPED_TRACE(c.log.back());
    InGameScene s;
    s.Click("HintButton");
    s.t.Frames(30);
    LogLines log;
    AdService::instance->OnAdsDidFinish(c.placement, c.result);
    s.t.Frames(30);
    EXPECT_EQ(s.coins(), 20);
    EXPECT_TRUE(s.hint().optionsBox->activeInHierarchy());
    EXPECT_EQ(log.lines, c.log);
  }
}

// The shipped game asks the network for real videos, and the rewarded one whatever zone the player asks from.
TEST(AdService, RealVideosAndTheRewardedOneForAnyZone) {
  InGameScene s;
  EXPECT_FALSE(AdService::instance->testMode);
  EXPECT_FALSE(s.ads->testMode());
  AdService::instance->ShowRewardedAd("anywhere");
  EXPECT_EQ(s.ads->showingPlacement(), "rewardedVideo");
  ASSERT_NE(s.ads->tagText, nullptr);
  EXPECT_EQ(s.ads->tagText->text, "Advertisement");
}

TEST(AdService, ClosingTheVideoOrFailingToPlayItPaysNothing) {
  enum Way { CLOSE_BUTTON, BACK_KEY, FAILS };
  for (Way way : {CLOSE_BUTTON, BACK_KEY, FAILS}) {
    SCOPED_TRACE(way);
    InGameScene s;
    s.ads->alwaysFail = way == FAILS;
    s.Click("HintButton");
    s.t.Frames(30);
    s.Click("WatchAdButton");
    EXPECT_EQ(s.shown("AdPanel"), way != FAILS);
    if (way == CLOSE_BUTTON) s.Click("AdCloseButton");
    if (way == BACK_KEY) s.t.scene.input().KeyUp(engine::Key::ESCAPE);
    s.t.Frames(200);
    EXPECT_EQ(s.coins(), 20);
    EXPECT_FALSE(s.shown("AdPanel"));
    // The back key was the video's: the hint panel under it stays open.
    EXPECT_TRUE(s.hint().optionsBox->activeInHierarchy());
  }
}

}  // namespace
