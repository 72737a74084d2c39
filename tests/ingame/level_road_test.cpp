/*
 * Plays one long session from the title screen to the second level through text scripts that name
 * the objects to click or drag. Play parses a script and steps the scene until it is finished, and
 * the test then reads the saved record and the board between scripts. The state carries over from
 * one script to the next, so their order matters: the coins go from 20 to 30 by the video, to 25
 * by the answer and to 26 by the solved level.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/headless/script.h"
#include "tests/ingame/in_game_scene.h"

namespace {

// Plays an automation script on the scene, as a headless run of the game would.
void Play(InGameScene& s, const std::string& text) {
  auto parsed = engine::ScriptPlayer::Parse(text);
  // Parse gives either a player or an error text, and the text is printed on failure. A failed
  // ASSERT leaves only Play, so the calling test goes on to its next check.
  ASSERT_TRUE(std::holds_alternative<engine::ScriptPlayer>(parsed)) << std::get<std::string>(parsed);
  auto& script = std::get<engine::ScriptPlayer>(parsed);
  while (!script.finished()) {
    // The script feeds its input in before the scene steps, so each frame sees the commands meant
    // for it.
    const auto frame = script.BeforeFrame(s.t.scene);
    ASSERT_TRUE(frame.error.empty()) << frame.error;
    s.t.scene.Step(TestScene::FRAME);
  }
}

// A plain substring search. The callers' trailing comma matters: "coins":30, cannot match a
// balance of 300.
bool Saved(InGameScene& s, const std::string& part) { return s.record().find(part) != std::string::npos; }

TEST(LevelRoad, FromTheTitleThroughOneLevelToTheNextByNameAloneWithEveryChangeSaved) {
  InGameScene s(std::nullopt, {{1, "5+4=6"}, {1, "8-3=3"}});
  Play(s, "click @StartButton\nwait 30\nclick @Pack1\nwait 30\nclick @Level1\nwait 40\n");
  ASSERT_TRUE(s.board().panel->activeInHierarchy());

  Play(s, "click @HintButton\nwait 30\nclick @WatchAdButton\nwait 160\n");
  EXPECT_TRUE(Saved(s, "\"coins\":30,")) << s.record();
  Play(s, "click @HintRewardCloseButton\nwait 10\nclick @HintButton\nwait 30\nclick @ShowAnswerButton\nwait 2\n");
  EXPECT_TRUE(Saved(s, "\"coins\":25,")) << s.record();
  EXPECT_EQ(s.hint().answerText->text, "5+4=6");
  Play(s, "click @HintCloseButton\nwait 10\ndrag @Cluster5/Slot5 @Cluster5/Slot3\nwait 40\n");
  EXPECT_TRUE(Saved(s, R"("standardPackProgress":{"0":1},"coins":26,)")) << s.record();
  EXPECT_EQ(s.board().coinText->text, "26");
  EXPECT_EQ(s.board().coinUpdateText->text, "+1");
  Play(s, "click @NextButton\nwait 40\n");
  EXPECT_EQ(s.board().levelText->text, "Level 2");
  EXPECT_FALSE(s.ads->showing()) << "the throttle holds the second level start back";
  Play(s, "click @HintButton\nwait 30\n");
  EXPECT_TRUE(s.shown("ShowAnswerButton")) << "a new level's answer is bought anew";
}

}  // namespace
