#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/stick.h"
#include "board/stick_cursor.h"
#include "tests/ingame/in_game_scene.h"
#include "tests/menus/menu_scene.h"

using engine::Key;
using engine::KeyPress;

namespace {

// One key, the frames it is given, and the control the keys are on afterwards ("" for none).
struct Step {
  KeyPress press;
  int frames;
  const char* focused;
};

std::string Focused(const TestScene& t) {
  const engine::Button* b = t.scene.focus().focused();
  return b ? b->gameObject().name : "";
}

void Walk(TestScene& t, const std::vector<Step>& steps) {
  for (size_t i = 0; i < steps.size(); ++i) {
    t.scene.input().KeyDown(steps[i].press);
    t.Frames(steps[i].frames);
    EXPECT_EQ(Focused(t), steps[i].focused) << "step " << i + 1;
  }
}

// The back key acts in the frame's updates; the focus follows on the next frame.
void Back(MenuScene& t) {
  t.BackKey();
  t.Frames(1);
}

const KeyPress LEFT{Key::LEFT}, RIGHT{Key::RIGHT}, UP{Key::UP}, DOWN{Key::DOWN}, TAB{Key::TAB},
    BACKTAB{Key::TAB, true}, ENTER{Key::RETURN};
constexpr int SETTLE = 45;  // a screen's slide or pop-in

TEST(FocusOrder, EveryScreenOpensOnItsNaturalControlAndTheKeysWalkItInReadingOrder) {
  SaveRecord saved = WithProgress({{0, 60}});  // the second pack is open; the daily reward is on offer
  MenuScene t(&saved);
  t.Start();
  t.Frames(1);
  EXPECT_EQ(Focused(t), "StartButton");
  Walk(t, {
              {RIGHT, 1, "PrivacyButton"},  {TAB, 1, "StartButton"},   {BACKTAB, 1, "PrivacyButton"},
              {LEFT, 1, "StartButton"},     {ENTER, SETTLE, "Pack2"},  {UP, 1, "Pack1"},
              {UP, 1, "Pack1"},             {LEFT, 1, "PacksBackButton"}, {LEFT, 1, "SettingsButton"},
              {DOWN, 1, "RewardButton"},    {RIGHT, 1, "Pack1"},       {DOWN, 1, "Pack2"},
              {DOWN, 1, "DailyButton"},  // the third is locked; the day's puzzle lies below the packs
              {TAB, 1, "SettingsButton"},   {TAB, 1, "PacksBackButton"},
          });
  // Settings over the packs, and back to the gear that opened it.
  Walk(t, {
              {LEFT, 1, "SettingsButton"},  {ENTER, 10, "MusicButton"}, {DOWN, 1, "SoundButton"},
              {DOWN, 1, "RateButton"},      {DOWN, 1, "SettingsBackButton"}, {DOWN, 1, "SettingsBackButton"},
              {BACKTAB, 1, "RateButton"},   {ENTER, 1, "RateButton"},
          });
  Back(t);
  EXPECT_EQ(Focused(t), "SettingsButton");
  // The daily reward's cards, then back without choosing.
  Walk(t, {
              {DOWN, 1, "RewardButton"}, {ENTER, 10, "RewardCard1"}, {RIGHT, 1, "RewardCard2"},
              {RIGHT, 1, "RewardCard3"}, {RIGHT, 1, "RewardCard4"},  {RIGHT, 1, "RewardCard4"},
              {UP, 1, "RewardCard4"},    {TAB, 1, "RewardBackButton"},
          });
  Back(t);
  EXPECT_EQ(Focused(t), "RewardButton");
  // The levels grid by rows and columns: six to a row at 1280x720, the next level, 61, first in row 11, and
  // the ones after it locked; the packs' sidebar stays beside the grid.
  Walk(t, {
              {RIGHT, 1, "Pack1"},    {ENTER, SETTLE, "Level61"}, {UP, 1, "Level55"},   {RIGHT, 1, "Level56"},
              {DOWN, 1, "Level61"},   {UP, 1, "Level55"},         {LEFT, 1, "RewardButton"}, {TAB, 1, "Level55"},
              {BACKTAB, 1, "RewardButton"}, {RIGHT, 1, "Level55"},
          });
  // Level 55's board takes the keys itself; its hint panel takes them back, and gives them back as it closes.
  Walk(t, {{ENTER, SETTLE, ""}, {{Key::H}, SETTLE, "ShowAnswerButton"}, {RIGHT, 1, "WatchAdButton"},
           {TAB, 1, "HintCloseButton"}, {TAB, 1, "ShowAnswerButton"}});
  Back(t);
  t.Frames(SETTLE);
  EXPECT_EQ(Focused(t), "");
}

// The gamepad's Start is the screen's natural control, wherever the ring has gone meanwhile.
TEST(FocusOrder, StartPressesTheNaturalControlAfterTheRingHasMovedAway) {
  SaveRecord saved = WithProgress({{0, 60}});
  MenuScene t(&saved);
  t.Start();
  t.Frames(1);
  const KeyPress START{Key::PAD_START};
  // On the packs the ring goes up to the first pack, and Start still opens the second, the newest open one.
  Walk(t, {{RIGHT, 1, "PrivacyButton"}, {START, SETTLE, "Pack2"}, {UP, 1, "Pack1"}, {START, SETTLE, "Level1"}});
}

TEST(FocusOrder, ThePanelsOverTheBoardOpenOnTheirNaturalControl) {
  InGameScene s;  // "5+4=6": the 6's lower left stick carried up to its upper right makes 5+4=9
  Walk(s.t, {{{Key::H}, SETTLE, "ShowAnswerButton"}, {RIGHT, 1, "WatchAdButton"}, {ENTER, 10, "AdCloseButton"},
             {TAB, 1, "AdCloseButton"}});
  s.t.scene.input().KeyUp(engine::Key::ESCAPE);  // the video skipped, then the hint panel closed
  s.t.Frames(SETTLE);
  s.t.scene.input().KeyUp(engine::Key::ESCAPE);
  s.t.Frames(SETTLE);
  for (int i = 0; i < 40 && s.main->gameShadesController->stickCursor->stick() &&
                  !(s.main->gameShadesController->stickCursor->stick()->cluster == 4 &&
                    s.main->gameShadesController->stickCursor->stick()->pos == 4);
       ++i)
    Walk(s.t, {{TAB, 1, ""}});
  Walk(s.t, {{ENTER, 1, ""}, {UP, 1, ""}, {ENTER, SETTLE, "NextButton"}, {LEFT, 1, "CompleteRestartButton"},
             {LEFT, 1, "MenuButton"}, {LEFT, 1, "MenuButton"}, {BACKTAB, 1, "NextButton"},
             {ENTER, SETTLE, ""}});
  EXPECT_EQ(s.main->currentLevel, 1) << "Next went on to the next level";
}

}  // namespace
