/*
 * Covers the daily reward from its offer to the saved coins, and the label that announces a gain.
 * The date rule is tested alone, then the gift button through the packs screen, then a fixture
 * opens the four cards for each of its tests. A pick runs over time: the card grows and turns
 * while the others fade, after a pause the result opens, and only at that opening is the amount
 * drawn, added and saved. Several tests act at a chosen frame of that path, so their frame counts
 * depend on its lengths.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/ui.h"
#include "menus/main_packs_controller.h"
#include "menus/main_reward_controller.h"
#include "menus/reward_card.h"
#include "tests/menus/menu_scene.h"

using engine::LocalTime;

namespace {

constexpr float CARD_PICTURE = 200.0f / 280;  // width over height of card_back.png and card_front.png

// Whether `a` comes before `b` in the interface's drawing order (depth first, children in order): under it.
bool DrawnUnder(const engine::GameObject& a, const engine::GameObject& b) {
  // -1 marks an object the walk has not met, so a missing one gives false; so does comparing an
  // object with itself.
  int seen = 0, atA = -1, atB = -1;
  std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& o) {
    if (&o == &a) atA = seen;
    if (&o == &b) atB = seen;
    ++seen;
    for (const auto& child : o.children()) walk(*child);
  };
  walk(a.scene().canvas());
  return atA >= 0 && atB >= 0 && atA < atB;
}

TEST(DailyReward, IsOfferedOncePerCalendarDay) {
  struct Case {
    const char* name;
    LocalTime lastReward, now;
    bool available;
  };
  // Calendar dates decide, not hours elapsed. From 23:59 on the 14th to 00:01 on the 15th is two
  // minutes and gives a new reward; from 00:00 to 23:59 on the 15th gives none. A claim dated
  // ahead blocks the offer until its date is over, so the claim of the 18th is followed by a
  // reward on the 19th.
  const Case cases[] = {
      {"claimed at midnight, now late that day", MenuScene::Day(15, 0), MenuScene::Day(15, 23, 59), false},
      {"claimed late, now just after that midnight", MenuScene::Day(15, 23, 59), MenuScene::Day(15, 0, 1), false},
      {"claimed yesterday just before midnight", MenuScene::Day(14, 23, 59), MenuScene::Day(15, 0, 1), true},
      {"claimed long ago", MenuScene::Day(15) - std::chrono::days{400}, MenuScene::Day(15), true},
      {"claim dated tomorrow: the clock went back a little", MenuScene::Day(16, 8), MenuScene::Day(15, 20), false},
      {"claim dated days ahead: the clock was set back", MenuScene::Day(18), MenuScene::Day(15), false},
      {"claim dated a year ahead", MenuScene::Day(15) + std::chrono::days{365}, MenuScene::Day(15, 23, 59), false},
      {"the day that claim named has passed", MenuScene::Day(18, 23, 59), MenuScene::Day(19), true},
  };
  for (const Case& c : cases) EXPECT_EQ(MainPacksController::IsRewardAvailable(c.lastReward, c.now), c.available) << c.name;
}

TEST(DailyReward, TheGiftShowsOnlyWhileTheRewardIsOnOffer) {
  SaveRecord saved = WithProgress({});
  saved.lastReward = MenuScene::Day(15, 0, 5);  // this morning
  MenuScene t(&saved);
  t.Start();
  t.OpenPacks();
  EXPECT_FALSE(t.IsShown("RewardButton"));
  // Not gone without a word: where the gift stood, a line says when it comes back.
  ASSERT_TRUE(t.IsShown("NextRewardNote"));
  EXPECT_NE(t.Shown("NextRewardNote").GetComponent<engine::Text>()->text.find("tomorrow"), std::string::npos);
  const engine::ScreenRect note = t.scene.ui().Place(t.Shown("NextRewardNote"), t.scene.screenSize);
  const engine::ScreenRect gift = t.scene.ui().Place(*t.main->mainPacksController->rewardButton, t.scene.screenSize);
  EXPECT_TRUE(note.Contains(gift.centre())) << "the line stands elsewhere than the gift";
  t.clock.now = MenuScene::Day(16, 0, 1);
  t.BackKey();  // the packs screen's next showing follows the new day
  // The title ignores presses until its fade is nearly done; without this wait OpenPacks would
  // click in vain.
  t.Frames(30);
  t.OpenPacks();
  EXPECT_TRUE(t.IsShown("RewardButton"));
  EXPECT_FALSE(t.IsShown("NextRewardNote"));
}

TEST(DailyReward, ASidebarLeftOpenAcrossMidnightOffersTheNewDaysReward) {
  SaveRecord saved = WithProgress({});
  saved.lastReward = MenuScene::Day(15, 9);
  MenuScene t(&saved);
  t.clock.now = MenuScene::Day(15, 23, 59);
  t.Start();
  t.OpenPack(1);  // the sidebar beside the levels screen
  ASSERT_FALSE(t.IsShown("RewardButton"));
  t.clock.now = MenuScene::Day(16, 0, 0);
  // One frame with no screen reopened: the open sidebar itself has to notice the new date.
  t.Frames(1);
  EXPECT_TRUE(t.IsShown("RewardButton"));
  t.ClickOn("RewardButton");
  EXPECT_TRUE(t.IsShown("RewardPanel"));
}

// Starts without a saved record and leaves the reward choice open, so each test begins at the
// pick.
struct RewardTest : testing::Test {
  MenuScene t;
  MainRewardController* reward = nullptr;
  void SetUp() override {
    t.Start();
    reward = t.main->mainRewardController;
    t.OpenPacks();
    t.ClickOn("RewardButton");
  }
  // Object names count from 1 and rewardCards from 0: Card(2) is rewardCards[1]. Shown throws if
  // the card is hidden.
  RewardCard& Card(int shown) { return *t.Shown("RewardCard" + std::to_string(shown)).GetComponent<RewardCard>(); }
  // Runs a frame before each check, so the result is the number of frames run, at least 1; -1
  // means the limit was reached first.
  int FramesUntil(const std::function<bool()>& done, int limit = 120) {
    for (int n = 1; n <= limit; ++n) {
      t.Frames(1);
      if (done()) return n;
    }
    return -1;
  }
};

TEST_F(RewardTest, ThePickedCardGrowsTheOthersFadeAndTheClaimIsSavedBeforeTheResultAnimates) {
  ASSERT_TRUE(t.IsShown("RewardPanel"));
  ASSERT_EQ(reward->rewardCards.size(), 4u);
  RewardCard& picked = Card(3);
  const int coinsBefore = SaveVariables::instance->coins;
  t.ClickOn("RewardCard3");
  auto* pickedImage = picked.gameObject().GetComponent<engine::Image>();
  EXPECT_EQ(pickedImage->sprite, "card_back");
  // It turns over while it grows: narrowed to an edge half-way, then face up.
  t.Frames(13);
  // Both axes grow but the turn squeezes x alone, so comparing x with y measures the turn whatever
  // the size reached.
  EXPECT_LT(picked.gameObject().localScale.x, 0.5f * picked.gameObject().localScale.y);
  // The fades end, snapped to their targets, on the frame the pick snaps: about 0.85 s in.
  const int grown = 13 + FramesUntil([&] { return t.scene.sequences().RunningCount(Card(1)) == 0; });
  EXPECT_GE(grown, 25);
  EXPECT_LE(grown, 27);
  EXPECT_EQ(picked.gameObject().localScale, (engine::Vec3{1.5f, 1.5f, 1}));
  EXPECT_EQ(pickedImage->sprite, "card_front");
  EXPECT_TRUE(picked.face->activeInHierarchy()) << "face up, before the result opens";
  const engine::ScreenRect face = t.scene.ui().Place(*picked.face, t.scene.screenSize);
  EXPECT_NEAR(face.w / face.h, CARD_PICTURE, 0.02f) << "the prize lies on the picture as drawn";
  for (int other : {1, 2, 4}) EXPECT_FALSE(Card(other).face->activeSelf());
  for (int other : {1, 2, 4}) EXPECT_EQ(Card(other).gameObject().GetComponent<engine::Image>()->color, (engine::Color{0, 0, 0, 0}));
  EXPECT_FALSE(reward->rewardedPanel->activeSelf());

  const int opened = FramesUntil([&] { return reward->rewardedPanel->activeSelf(); });
  EXPECT_GE(opened, 7);
  EXPECT_LE(opened, 9);  // 0.25 s later
  EXPECT_FALSE(reward->optionsPanel->activeSelf());
  // Saved on the very frame the result opens, while the box is still growing.
  const SaveRecord saved = t.Saved();
  const int amount = saved.coins - coinsBefore;
  EXPECT_GE(amount, 5);
  EXPECT_LE(amount, 24);
  EXPECT_EQ(saved.lastReward, t.clock.now);
  EXPECT_LT(reward->rewardBox->localScale.x, 1);
  EXPECT_EQ(reward->rewardText->text, "You obtained\n" + std::to_string(amount) + " coins");
  EXPECT_EQ(picked.prizeText->text, "+" + std::to_string(amount)) << "the card showed what was won";
  ASSERT_TRUE(reward->stars->playing());
  EXPECT_TRUE(DrawnUnder(reward->stars->gameObject(), *reward->rewardBox)) << "the stars fly over the box's words";

  // The box ends grown; the sidebar then shows the gain, and hides the label half a second later.
  const int boxDone = FramesUntil([&] { return reward->rewardBox->localScale.x == 1; });
  EXPECT_LE(boxDone, 13);
  EXPECT_EQ(t.Shown("CoinText").GetComponent<engine::Text>()->text, std::to_string(saved.coins));
  EXPECT_EQ(t.Shown("CoinUpdateText").GetComponent<engine::Text>()->text, "+" + std::to_string(amount));
  t.Frames(16);
  EXPECT_FALSE(t.IsShown("CoinUpdateText"));
  t.ClickOn("RewardCloseButton");
  EXPECT_FALSE(t.IsShown("RewardResultPanel"));
  EXPECT_FALSE(t.IsShown("RewardButton"));
}

TEST_F(RewardTest, ClosingWhileTheCardsMoveClaimsNothingAndKeepsTheOffer) {
  const int coinsBefore = SaveVariables::instance->coins;
  const LocalTime lastBefore = SaveVariables::instance->lastReward;
  t.ClickOn("RewardCard1");
  t.Frames(10);
  // Ten frames in, the cards are still moving and nothing has been claimed. The 60 frames that
  // follow outlast a whole pick, about 34 frames, so a result opening late would be caught.
  t.BackKey();
  t.Frames(60);
  EXPECT_FALSE(reward->rewardedPanel->activeSelf());
  EXPECT_EQ(SaveVariables::instance->coins, coinsBefore);
  EXPECT_EQ(SaveVariables::instance->lastReward, lastBefore);
  ASSERT_TRUE(t.IsShown("RewardButton"));
  // The next pass starts from fresh cards.
  t.ClickOn("RewardButton");
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(Card(k).gameObject().localScale.x, 1);
    EXPECT_EQ(Card(k).gameObject().GetComponent<engine::Image>()->color, Card(k).originalColor);
    EXPECT_EQ(Card(k).gameObject().GetComponent<engine::Image>()->sprite, "card_back");
    EXPECT_FALSE(Card(k).face->activeSelf());
  }
}

TEST_F(RewardTest, QuickSecondTapsStillClaimOnce) {
  const int coinsBefore = SaveVariables::instance->coins;
  t.ClickOn("RewardCard2");
  t.ClickOn("RewardCard2");
  t.ClickOn("RewardCard4");
  t.Frames(60);
  const int amount = t.Saved().coins - coinsBefore;
  EXPECT_GE(amount, 5);
  EXPECT_LE(amount, 24);
  int claims = 0;  // each claim rings the coins once
  // Starts are summed over the voices, since a clip may play on more than one; a second claim
  // would raise the sum to 2.
  for (const auto& voice : t.audio.voices) claims += voice.clip == "coins" ? voice.starts : 0;
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(reward->rewardCards[1]->gameObject().localScale.x, 1.5f);
}

// The amount is drawn as the result opens: the turned card shows its coin and no number until then, so a
// player cannot see a draw and tap another card for a new one; once a card is picked the others take no press.
TEST_F(RewardTest, ThePickedCardShowsItsNumberOnlyOnceDrawnAndTheOthersTakeNoPress) {
  const int coinsBefore = SaveVariables::instance->coins;
  RewardCard& picked = Card(3);
  t.ClickOn("RewardCard3");
  // Past the half-way turn and short of the 25 or so frames at which the growing ends, so the face
  // is up while the result is still to come.
  t.Frames(20);
  ASSERT_TRUE(picked.face->activeInHierarchy());
  EXPECT_TRUE(picked.face->Find("Coin")->activeInHierarchy());
  EXPECT_EQ(picked.prizeText->text, "") << "a number shown before it was drawn";
  const engine::Vec2 faded = t.scene.ScreenCentre(Card(1).gameObject());
  t.Click(faded);
  EXPECT_EQ(Card(1).gameObject().localScale.x, 1) << "a faded card took the press";
  while (!reward->rewardedPanel->activeSelf()) t.Frames(1);
  const int amount = SaveVariables::instance->coins - coinsBefore;
  EXPECT_EQ(picked.prizeText->text, "+" + std::to_string(amount));
  // The next pass takes presses again.
  t.ClickOn("RewardCloseButton");
  // Called directly because the gift button is gone once the day's reward is claimed.
  reward->ShowOptionsPanel();
  for (RewardCard* card : reward->rewardCards) EXPECT_TRUE(card->gameObject().GetComponent<engine::Button>()->enabled);
}

// The face's number never shows on a card narrowed by its turn, where it would spill over the card's edges.
TEST_F(RewardTest, NoNumberShowsWhileTheCardTurns) {
  RewardCard& picked = Card(2);
  t.ClickOn("RewardCard2");
  for (int frame = 0; frame < 40 && !reward->rewardedPanel->activeSelf(); ++frame) {
    const engine::Vec3 scale = picked.gameObject().localScale;
    if (picked.face->activeInHierarchy() && !picked.prizeText->text.empty()) {
      // Turning narrows x only, so equal scales mean the card faces front. A face showing its coin
      // alone may be narrow.
      EXPECT_FLOAT_EQ(scale.x, scale.y) << "a number on a card turned to " << scale.x / scale.y << " of its width";
    }
    t.Frames(1);
  }
}

TEST_F(RewardTest, ClosingDuringTheResultKeepsTheCoins) {
  const int coinsBefore = SaveVariables::instance->coins;
  t.ClickOn("RewardCard1");
  while (!reward->rewardedPanel->activeSelf()) t.Frames(1);
  // The claim was saved as the panel opened, so closing it at once must not undo it.
  t.BackKey();
  EXPECT_FALSE(reward->rewardedPanel->activeSelf());
  t.Frames(30);
  EXPECT_GT(t.Saved().coins, coinsBefore);
  EXPECT_FALSE(t.IsShown("RewardButton"));
}

TEST_F(RewardTest, TheAmountIsDrawnFrom5To24) {
  std::set<int> seen;
  // Calling the steps directly skips the animations and the date check, so one scene can claim 500
  // times. From 5 to 24 there are 20 amounts; with even odds, 500 draws miss a given one with a
  // chance of 0.95^500, below one in a billion.
  for (int draw = 0; draw < 500; ++draw) {
    const int coins = SaveVariables::instance->coins;
    reward->ShowOptionsPanel();
    reward->RewardCardClicked(draw % 4);
    reward->ShowRewardedPanel();
    const int amount = SaveVariables::instance->coins - coins;
    ASSERT_GE(amount, 5);
    ASSERT_LE(amount, 24);
    seen.insert(amount);
  }
  EXPECT_EQ(seen.size(), 20u);
}

}  // namespace

namespace {

TEST(CoinGain, LeavingThePacksScreenMidGainStopsItAndTheNextShowingHidesTheLabel) {
  MenuScene t;
  t.Start();
  t.OpenPacks();
  MainPacksController& packs = *t.main->mainPacksController;
  // The coins are added first; ShowAddCoin then shows the new total and the gain: 20 + 7 gives 27.
  SaveVariables::instance->AddCoins(7);
  packs.ShowAddCoin(7);
  EXPECT_EQ(packs.coinUpdateText->text, "+7");
  EXPECT_EQ(packs.coinText->text, "27");  // in the same frame
  t.Frames(3);
  t.BackKey();
  // With the sequence stopped nothing is left to hide the label on time, so the next showing has
  // to do it.
  EXPECT_EQ(t.scene.sequences().RunningCount(packs), 0);
  t.Frames(30);
  t.OpenPacks();
  EXPECT_FALSE(t.IsShown("CoinUpdateText"));
}

// The keys' ring lies round the card's picture as round any control, not round the cell the picture keeps its
// proportions in.
TEST(DailyReward, TheKeysRingHugsTheCardItIsOnAtEveryShape) {
  for (const engine::Vec2 size : {engine::Vec2{1280, 720}, engine::Vec2{2560, 1080}, engine::Vec2{390, 844},
                                  engine::Vec2{800, 1280}, engine::Vec2{844, 390}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)));
    MenuScene t;
    t.scene.screenSize = size;
    t.Start();
    t.OpenPacks();
    t.ClickOn("RewardButton");
    t.Frames(5);
    for (engine::Key key : {engine::Key::RIGHT, engine::Key::LEFT}) {
      t.scene.input().KeyDown({key});
      t.Frames(1);
    }
    const engine::Button* on = t.scene.focus().focused();
    ASSERT_TRUE(on && on->gameObject().GetComponent<RewardCard>());
    const engine::GameObject* ring = t.scene.focus().ring;
    ASSERT_TRUE(ring && ring->activeInHierarchy());
    const engine::ScreenRect cell = t.scene.ui().Place(on->gameObject(), size);
    // The tallest picture of this shape the cell can hold, then centred in it. A cell of 300 by
    // 280 gives min(420, 280) = 280 high and 200 wide, with 50 left free on either side.
    const float fit = std::min(cell.w / CARD_PICTURE, cell.h);
    const engine::ScreenRect picture{cell.x + (cell.w - fit * CARD_PICTURE) / 2, cell.y + (cell.h - fit) / 2,
                                     fit * CARD_PICTURE, fit};
    // ringMargin is in interface units; the scale factor turns it into screen pixels for this
    // size.
    const float margin = t.scene.focus().ringMargin * engine::UiSystem::ScaleFactor(size);
    const engine::ScreenRect around = t.scene.ui().Place(*ring, size);
    // The ring lies one margin outside the picture on every side, so its edges move in by one and
    // its width and height lose two.
    EXPECT_NEAR(around.x + margin, picture.x, 1);
    EXPECT_NEAR(around.y + margin, picture.y, 1);
    EXPECT_NEAR(around.w - 2 * margin, picture.w, 1);
    EXPECT_NEAR(around.h - 2 * margin, picture.h, 1);
  }
}

}  // namespace
