/*
 * Plays videos through AdsNetwork in a test scene advanced frame by frame, and checks the card on
 * screen and the notices a listener hears. Network builds the scene and wires the card's parts
 * into the component; Load then initialises it so that a video can be shown. Show changes the card
 * at once, but notices arrive only on a later frame, so the tests step frames before they read
 * them. A video lasts 5 s, about 150 frames here.
 */
#include "engine/ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_scene.h"

using engine::AdResult;

namespace {

// Writes each notice as a short string, so a test can compare the whole sequence, order and
// repeats included. Ready notices go to a list of their own and never mix with those of a show.
// The result is written as its number: 2 for a video played out, 1 for one closed early, 0 for one
// that failed.
struct Heard : engine::AdsListener {
  std::vector<std::string> ready;
  std::vector<std::string> notices;
  void OnAdsReady(const std::string& id) override { ready.push_back(id); }
  void OnAdsDidStart(const std::string& id) override { notices.push_back("start " + id); }
  void OnAdsDidError(const std::string&) override { notices.push_back("error"); }
  void OnAdsDidFinish(const std::string& id, AdResult result) override {
    notices.push_back("finish " + id + " " + std::to_string(static_cast<int>(result)));
  }
};

// A network on its own object, with a card and a close control of the kind the scene hands it.
struct Network {
  TestScene t;
  Heard heard;
  engine::AdsNetwork* ads = nullptr;
  engine::GameObject* card = nullptr;
  engine::Text* seconds = nullptr;
  engine::GameObject* bar = nullptr;
  engine::GameObject* close = nullptr;

  Network() {
    ads = &t.scene.world().AddChild("Ads").AddComponent<engine::AdsNetwork>();
    card = &t.scene.canvas().AddChild("AdPanel");
    seconds = &card->AddChild("Seconds").AddComponent<engine::Text>();
    bar = &card->AddChild("Played");
    // rect is optional and has to be filled here, because the share already played is read from
    // its anchorMax.x.
    bar->rect.emplace();
    close = &card->AddChild("AdCloseButton");
    ads->card = card, ads->countdownText = seconds, ads->progressBar = bar, ads->closeButton = close;
    ads->AddListener(heard);
    t.Frames(1);
  }
  // Hands over the notices and leaves the list empty, so each check sees only what came since the
  // last one.
  std::vector<std::string> Take() { return std::exchange(heard.notices, {}); }
  void Load() {
    ads->Initialize("1234567", false);
    // Far more than the single frame after which the ready notices are due; they land in
    // heard.ready, so notices is still empty when a test calls Show.
    t.Frames(65);
  }
};

// A stand-in has nothing to fetch: a hint panel opened on the first frame already finds a video.
TEST(AdsNetwork, PlacementsAreReadyAtOnceAfterInitialisation) {
  Network n;
  EXPECT_FALSE(n.card->activeSelf());
  EXPECT_FALSE(n.ads->IsReady());
  n.ads->Initialize("1234567", false);
  EXPECT_TRUE(n.ads->isInitialized());
  EXPECT_TRUE(n.ads->IsReady());
  EXPECT_TRUE(n.ads->IsReady("rewardedVideo"));
  EXPECT_FALSE(n.ads->IsReady("elsewhere"));
  EXPECT_TRUE(n.heard.ready.empty()) << "nothing is delivered inside the call";
  n.t.Frames(1);
  EXPECT_EQ(n.heard.ready, (std::vector<std::string>{"video", "rewardedVideo"}));
}

TEST(AdsNetwork, AShownVideoCoversTheScreenCountsDownAndFinishesOnALaterFrame) {
  Network n;
  n.Load();
  n.ads->Show("rewardedVideo");
  EXPECT_TRUE(n.card->activeSelf());
  EXPECT_TRUE(n.close->activeSelf());
  EXPECT_EQ(n.seconds->text, "5");
  EXPECT_FALSE(n.ads->IsReady("rewardedVideo"));
  EXPECT_TRUE(n.Take().empty()) << "nothing is delivered inside the call";
  EXPECT_EQ(n.bar->rect->anchorMax.x, 0);
  // 31 of 150 frames is 1.03 s, which leaves 3.97 s and shows as 4. The one frame past the full
  // second keeps the check off the boundary, where a rounding error could still show 5.
  n.t.Frames(31);
  EXPECT_EQ(n.seconds->text, "4");
  EXPECT_NEAR(n.bar->rect->anchorMax.x, 31 / 150.0f, 1e-4);
  EXPECT_EQ(n.Take(), (std::vector<std::string>{"start rewardedVideo"}));
  // Counts on from the 31 frames already run. The limit of 200 ends the loop if the card never
  // goes away.
  int frames = 31;
  while (n.card->activeSelf() && frames < 200) n.t.Frames(1), ++frames;
  EXPECT_NEAR(frames, 150, 1);
  // The card goes away one frame before the finish is told, so a listener that hears it finds the
  // screen already free.
  EXPECT_TRUE(n.Take().empty());
  n.t.Frames(1);
  EXPECT_EQ(n.Take(), (std::vector<std::string>{"finish rewardedVideo 2"}));
  EXPECT_TRUE(n.ads->IsReady("rewardedVideo"));  // the next one is there at once
}

// One way to end a video: what to show, whether shows are made to fail, what the player does a
// second in, and the exact notices that must follow.
struct Ending {
  const char* name;
  const char* placement;
  bool alwaysFail;
  enum { WAIT, CLOSE, BACK } how;
  std::vector<std::string> heard;
  bool cardShown;
};

TEST(AdsNetwork, EachWayAVideoEndsIsReportedOnce) {
  const Ending endings[] = {
      {"rewarded closed", "rewardedVideo", false, Ending::CLOSE, {"start rewardedVideo", "finish rewardedVideo 1"}, true},
      {"rewarded closed by the back key", "rewardedVideo", false, Ending::BACK,
       {"start rewardedVideo", "finish rewardedVideo 1"}, true},
      {"an interstitial cannot be closed", "video", false, Ending::CLOSE, {"start video", "finish video 2"}, true},
      {"every show fails", "rewardedVideo", true, Ending::WAIT, {"error", "finish rewardedVideo 0"}, false},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.name);
    Network n;
    n.ads->alwaysFail = e.alwaysFail;
    n.Load();
    n.ads->Show(e.placement);
    EXPECT_EQ(n.card->activeSelf(), e.cardShown);
    // The close control has its own active flag, which may be on while its card is hidden, so it
    // counts as visible only when both are on. It is offered for the rewarded video and not for
    // the plain one.
    EXPECT_EQ(n.close->activeSelf() && n.card->activeSelf(), e.cardShown && std::string(e.placement) == "rewardedVideo");
    n.t.Frames(30);
    // For "video" this call must change nothing: the video plays to its end and reports 2, not 1.
    if (e.how == Ending::CLOSE) n.ads->Close();
    if (e.how == Ending::BACK) n.t.scene.input().KeyUp(engine::Key::ESCAPE);
    // With the 30 frames before it this makes 190, enough for a video that ignored Close to run
    // its 150 and deliver its finish.
    n.t.Frames(160);
    EXPECT_FALSE(n.card->activeSelf());
    EXPECT_EQ(n.Take(), e.heard);
  }
}

TEST(AdsNetwork, InTestModeEveryVideoIsMarkedAsATest) {
  for (const bool testMode : {false, true}) {
    Network n;
    engine::Text& tag = n.card->AddChild("Word").AddComponent<engine::Text>();
    n.ads->tagText = &tag;
    // Called directly because Load always passes false for the test mode.
    n.ads->Initialize("1234567", testMode);
    n.t.Frames(1);
    EXPECT_EQ(n.ads->testMode(), testMode);
    n.ads->Show("video");
    EXPECT_EQ(tag.text, testMode ? "Test advertisement" : "Advertisement");
  }
}

TEST(AdsNetwork, SwitchedOffOrWithoutAGameIdentifierNothingIsEverReady) {
  Network off;
  off.ads->enabled = false;
  off.ads->Initialize("1234567", false);
  off.t.Frames(200);
  EXPECT_FALSE(off.ads->IsReady("rewardedVideo"));
  off.ads->Show("rewardedVideo");
  off.t.Frames(1);
  EXPECT_FALSE(off.card->activeSelf());
  // A show that cannot start still ends with a finish of 0, so a caller waiting for the result is
  // not left hanging.
  EXPECT_EQ(off.Take(), (std::vector<std::string>{"error", "finish rewardedVideo 0"}));

  Network unnamed;
  unnamed.ads->Initialize("my-game", false);
  unnamed.t.Frames(200);
  EXPECT_FALSE(unnamed.ads->isInitialized());
  EXPECT_FALSE(unnamed.ads->IsReady());
  // Nothing was shown here, so this one error comes from Initialize refusing the identifier, and
  // 200 frames do not repeat it.
  EXPECT_EQ(unnamed.Take(), (std::vector<std::string>{"error"}));
}

}  // namespace
