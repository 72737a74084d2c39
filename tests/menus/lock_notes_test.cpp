#include <gtest/gtest.h>

#include <functional>

#include "engine/note.h"
#include "tests/menus/menu_scene.h"

namespace {

int Clicks(const MenuScene& t) {
  int starts = 0;
  for (const auto& voice : t.audio.voices) starts += voice.clip == "click" ? voice.starts : 0;
  return starts;
}

// The hint panel over the board of the first pack's twelfth level.
void OpenHintOnLevel12(MenuScene& t) {
  t.OpenPack(1);
  t.ClickOn("Level12");
  t.Frames(40);
  t.ClickOn("HintButton");
  t.Frames(30);
}

struct Lock {
  const char* name;
  SaveRecord saved;
  std::function<void(MenuScene&)> reach;  // up to the screen with the refused control
  const char* pressed;
  const char* note;
  const char* says;
};

// A refused press stays silent and changes nothing, but says why in a note that goes by itself.
TEST(LockNotes, ARefusedPressSaysWhatOpensItAndTheNoteFades) {
  SaveRecord poor = WithProgress({{0, 11}});
  poor.coins = 4;
  SaveRecord penniless = poor;
  penniless.coins = 1;
  const Lock locks[] = {
      {"pack", WithProgress({{0, 49}}), [](MenuScene& t) { t.OpenPacks(); }, "Pack2", "PacksLockNote",
       "Solve 50 levels of PACK - 01 to open it"},
      {"third pack", WithProgress({{0, 60}, {1, 10}}),
       [](MenuScene& t) {
         t.OpenPacks();
         // Below the fold over the day's puzzle: scrolled to, as a player would.
         t.Shown("PacksScroll").GetComponent<engine::ScrollView>()->SetVerticalNormalizedPosition(0.5f);
         t.Frames(1);
       },
       "Pack3",
       "PacksLockNote", "Solve 50 levels of PACK - 02 to open it"},
      {"level", WithProgress({{0, 11}}), [](MenuScene& t) { t.OpenPack(1); }, "Level14", "LevelsLockNote",
       "Solve level 12 first"},
      {"answer without the coins", poor, OpenHintOnLevel12, "ShowAnswerButton", "HintCoinsNote", "You need 5 coins"},
      {"clue without the coins", penniless, OpenHintOnLevel12, "ShowClueButton", "HintCoinsNote", "You need 2 coins"},
  };
  for (const Lock& lock : locks) {
    SCOPED_TRACE(lock.name);
    MenuScene t(&lock.saved);
    t.Start();
    lock.reach(t);
    ASSERT_FALSE(t.IsShown(lock.note));
    const int clicks = Clicks(t);
    const std::string record = t.store.GetString(SaveVariables::SAVE_NAME);
    t.ClickOn(lock.pressed);
    ASSERT_TRUE(t.IsShown(lock.note));
    EXPECT_EQ(t.Shown(lock.note).GetComponent<engine::FadingNote>()->text->text, lock.says);
    EXPECT_EQ(Clicks(t), clicks) << "a refused press makes no sound";
    EXPECT_EQ(t.store.GetString(SaveVariables::SAVE_NAME), record);
    EXPECT_TRUE(t.IsShown(lock.pressed)) << "and leads nowhere";

    const auto* group = t.Shown(lock.note).GetComponent<engine::CanvasGroup>();
    t.Frames(50);
    EXPECT_EQ(group->alpha, 1) << "read for a moment";
    t.Frames(12);
    EXPECT_LT(group->alpha, 1) << "then fading";
    EXPECT_GT(group->alpha, 0);
    t.Frames(15);
    EXPECT_FALSE(t.IsShown(lock.note)) << "and gone by itself";
  }
}

// A note left showing when the player leaves its screen says nothing about the screen they come back to.
TEST(LockNotes, ANoteLeftShowingIsGoneWhenItsScreenComesBack) {
  SaveRecord poor = WithProgress({{0, 11}});
  poor.coins = 4;
  const struct {
    const char* name;
    SaveRecord saved;
    std::function<void(MenuScene&)> reach;
    const char* pressed;
    const char* note;
    std::function<void(MenuScene&)> leave, back;
  } cases[] = {
      {"levels", WithProgress({{0, 11}}), [](MenuScene& t) { t.OpenPack(1); }, "Level14", "LevelsLockNote",
       [](MenuScene& t) { t.BackKey(); },
       [](MenuScene& t) { t.ClickOn("Pack1"); }},
      {"hint", poor, OpenHintOnLevel12, "ShowAnswerButton", "HintCoinsNote", [](MenuScene& t) { t.BackKey(); },
       [](MenuScene& t) { t.ClickOn("HintButton"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MenuScene t(&c.saved);
    t.Start();
    c.reach(t);
    t.ClickOn(c.pressed);
    ASSERT_TRUE(t.IsShown(c.note));
    c.leave(t);
    t.Frames(20);
    ASSERT_FALSE(t.IsShown(c.pressed)) << "the screen was left";
    c.back(t);
    t.Frames(5);  // well within the time the note would still have shown
    ASSERT_TRUE(t.IsShown(c.pressed)) << "and is back";
    EXPECT_FALSE(t.IsShown(c.note));
  }
}

}  // namespace
