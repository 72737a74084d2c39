/*
 * Wins levels on the whole scene and checks what follows: the box that opens, its wording, colours
 * and place on the screen, the coin, the saved record and the burst of stars. A win runs in steps:
 * Solve() drags the last stick home, a pause of a quarter second passes, and then the coin and the
 * record are written and the box opens. Frame counts pick the moment: up to 7 frames after Solve()
 * is still inside the pause, 9 is past it, and 40 is used where the box should stand open. Each
 * test builds its own scenes, so saves and boards do not carry over between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/game_shades_controller.h"
#include "board/shade_cluster.h"
#include "data/xml_controller.h"

#include "engine/ui.h"
#include "menus/level_button.h"
#include "tests/ingame/in_game_scene.h"

namespace {

// One expected outcome for a level of a hundred-level pack. Both the ending test and the
// instruction line test loop over such rows.
struct Ending {
  int level;  // counted from 1
  const char* box;
  bool offersNext;
};

TEST(GameComplete, ThePacksLastLevelEndsInThePackEndBox) {
  // The two sides of the boundary: level 99 still has a follower, level 100 has none. The scene
  // opens them from a save with 98 and 99 levels solved.
  for (const Ending& e : {Ending{99, "CompleteBox", true}, Ending{100, "PackEndPanel", false}}) {
    SCOPED_TRACE(e.level);
    // The same equation a hundred times, because Solve() knows only the move for "5+4=6" and must
    // work at whichever level is opened.
    std::vector<std::pair<int, std::string>> levels(100, {1, "5+4=6"});
    InGameScene s(e.level, levels);
    s.Solve();
    s.t.Frames(40);
    EXPECT_TRUE(s.shown(e.box));
    EXPECT_EQ(s.shown("NextButton"), e.offersNext);
    EXPECT_TRUE(s.shown(e.offersNext ? "CoinRewardedText" : "CoinRewardedAllText"));
    // The end of a pack has its own burst.
    engine::ParticleEffect& burst = e.offersNext ? *s.complete().stars : *s.complete().packEnd.stars;
    EXPECT_TRUE(burst.gameObject().activeSelf());
    EXPECT_TRUE(burst.playing());
  }
}

// The pack-end box says which pack was finished, in its colour and symbol, and what to play next; after the
// last pack still to solve, that the whole game is solved.
TEST(GameComplete, ThePackEndBoxSaysWhatWasDoneAndWhatComesNext) {
  // The search for the next pack goes forward first and then wraps round. In the second row pack 1
  // is finished, 2 and 3 are full and 4 has 40 levels, so index 4 is named, shown as "Pack 5",
  // although the row sets nothing for pack 0. In the third row nothing follows pack 4, so the
  // search wraps past the full packs 0 to 2 to index 3, "Pack 4".
  const struct {
    int pack;  // counted from 0
    std::vector<std::pair<int, int>> progress;  // of the other packs: levels solved
    std::string next;
  } cases[] = {
      {0, {}, "Next: Pack 2"},
      {1, {{2, 100}, {3, 100}, {4, 40}}, "Next: Pack 5"},
      {4, {{0, 100}, {1, 100}, {2, 100}, {3, 70}}, "Next: Pack 4"},
      {4, {{0, 100}, {1, 100}, {2, 100}, {3, 100}}, "Every pack solved: you have finished the whole game!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.next);
    InGameScene s(std::nullopt, {});
    // The files must be in place before LoadLevels() below reads the pack under test.
    for (int pack = 0; pack < 5; ++pack)
      s.t.resources.files["Xml/Standard/pack_" + std::to_string(pack) + ".xml"] =
          LevelPack(std::vector<std::pair<int, std::string>>(100, {1, "5+4=6"}));
    for (const auto& [pack, solved] : c.progress) SaveVariables::instance->standardPackProgress.Set(pack, solved);
    // With 99 levels recorded, the win below is the hundredth and completes the pack.
    SaveVariables::instance->standardPackProgress.Set(c.pack, 99);
    s.main->currentPack = c.pack;
    ASSERT_TRUE(s.main->xmlController->LoadLevels(c.pack));
    // OpenLevel() counts from 0, so 99 is the hundredth level.
    s.main->OpenLevel(99);
    s.t.Frames(40);
    s.Solve();
    s.t.Frames(40);
    ASSERT_TRUE(s.shown("PackEndPanel"));
    const PackEndBox& end = s.complete().packEnd;
    EXPECT_EQ(end.heading->text, "Pack " + std::to_string(c.pack + 1) + " complete!");
    EXPECT_EQ(end.next->text, c.next);
    // Stops the test here if a look is missing, since the lines below index the list with pack
    // numbers up to 4.
    ASSERT_EQ(end.looks.size(), 5u);
    EXPECT_EQ(end.badge->color, end.looks[c.pack].colour);
    EXPECT_EQ(end.symbol->sprite, end.looks[c.pack].icon);
    EXPECT_EQ(end.stars->color, end.looks[c.pack].colour);
    EXPECT_TRUE(s.shown("PackEndPanel/Note"));
  }
}

// Every text on the boxes over the board reads at 4.5:1 or better against what lies under it (the card, a well,
// a button).
TEST(GameComplete, EveryTextOnTheBoxesReadsAtFourAndAHalfToOne) {
  // Undoes the sRGB curve, as relative luminance is defined on linear light.
  auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  auto luminance = [&](engine::Color c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); };
  InGameScene s;
  // The backdrop is passed by value, so an image's colour reaches its own descendants but not its
  // siblings. The boxes are walked without being opened first.
  std::function<void(const engine::GameObject&, engine::Color)> walk = [&](const engine::GameObject& o,
                                                                          engine::Color under) {
    // An image at half opacity or less does not count as a backdrop; the text on it is measured
    // against what lies further below.
    if (const auto* image = o.GetComponent<engine::Image>(); image && image->color.a > 0.5f) under = image->color;
    if (const auto* text = o.GetComponent<engine::Text>()) {
      const engine::Color c = text->color;
      // A see-through text is judged by the colour it ends up with: white at alpha 0.5 over black
      // counts as mid grey.
      const engine::Color seen{c.r * c.a + under.r * (1 - c.a), c.g * c.a + under.g * (1 - c.a),
                               c.b * c.a + under.b * (1 - c.a), 1};
      const float a = luminance(seen), b = luminance(under);
      // The lighter one goes on top, so light on dark and dark on light are measured alike. White
      // on black gives 1.05 / 0.05 = 21.
      EXPECT_GE((std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f), 4.5f) << o.name << " in " << o.parent()->name;
    }
    for (const auto& child : o.children()) walk(*child, under);
  };
  for (engine::GameObject* box : {s.complete().completeBox, s.complete().completeAllBox, s.hint().hintBox,
                                  s.hint().rewardBox})
    walk(*box, {});
}

// Shown about half a second after the win, the box must not hide what was solved: it leaves the row in
// sight, or shows the equation itself.
TEST(GameComplete, TheSolvedEquationStaysInSightUnderTheBox) {
  for (const engine::Vec2 size : {engine::Vec2{1280, 720}, engine::Vec2{390, 844}, engine::Vec2{844, 390}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)));
    InGameScene s;
    s.t.scene.screenSize = size;
    // Solve() takes its press points from where the slots are on the screen, so the new size has
    // to take effect first.
    s.t.Frames(2);
    s.Solve();
    s.t.Frames(20);
    const engine::ScreenRect box = s.t.scene.ui().Place(*s.complete().completeBox, size);
    bool covered = false;
    for (const ShadeCluster* cluster : s.main->gameShadesController->shadeClusters)
      for (const auto& slot : cluster->gameObject().children()) {
        const engine::ScreenRect r = s.t.scene.ScreenArea(*slot);
        // The rectangles overlap only if they do so on both axes. Touching edges do not count: a
        // box ending at x 300 leaves a slot starting at 300 uncovered. Empty slots are tested as
        // well as filled ones.
        covered |= r.x < box.x + box.w && box.x < r.x + r.w && r.y < box.y + box.h && box.y < r.y + r.h;
      }
    const engine::GameObject* shown = s.t.scene.FindVisible("Well/SolvedText");
    const bool showsIt = shown && shown->GetComponent<engine::Text>()->text ==
                                      s.main->gameShadesController->ReadEquation();
    EXPECT_TRUE(!covered || showsIt);
    if (size.y > size.x) {
      EXPECT_FALSE(covered) << "upright, there is room to leave the row uncovered";
    }
  }
}

// The box over a solved level stands clear of the board's instruction line under it or hides it whole: the
// line is never cut in two, at any shape.
TEST(GameComplete, TheBoxNeverCutsTheInstructionLine) {
  for (const engine::Vec2 size : {engine::Vec2{1280, 720}, engine::Vec2{1024, 768}, engine::Vec2{844, 390},
                                  engine::Vec2{390, 844}, engine::Vec2{360, 740}, engine::Vec2{800, 1280}})
    for (const Ending& e : {Ending{99, "CompleteBox", true}, Ending{100, "PackEndPanel", false}}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)) + " " +
                   e.box);
      InGameScene s(e.level, std::vector<std::pair<int, std::string>>(100, {1, "5+4=6"}));
      s.t.scene.screenSize = size;
      s.t.Frames(2);
      s.Solve();
      s.t.Frames(40);
      const engine::GameObject* line = s.t.scene.FindVisible("InstructionText");
      // An empty line could not be cut, and the check below would then prove nothing.
      ASSERT_TRUE(line && !line->GetComponent<engine::Text>()->text.empty());
      const engine::ScreenRect box = s.t.scene.ui().Place(*s.t.scene.FindVisible(e.box), size);
      const engine::ScreenRect under = s.t.scene.ui().Place(*line, size);
      // Screen y grows downward, so this is the box's lower edge. For a line from 600 to 630, a
      // foot at 590 or 640 passes and one at 615 fails; half a pixel is allowed for rounding.
      const float foot = box.y + box.h;
      EXPECT_TRUE(foot <= under.y + 0.5f || foot >= under.y + under.h - 0.5f)
          << "the box's foot at " << foot << " cuts the line between " << under.y << " and " << under.y + under.h;
    }
}

TEST(GameComplete, TheFirstCompletionEarnsACoinAndAReplayNothing) {
  InGameScene s;
  s.Solve();
  s.t.Frames(7);  // the quarter-second pause
  EXPECT_EQ(s.coins(), 20);
  EXPECT_EQ(s.Starts("success"), 0);
  // Nine frames in all, just past the pause: the sound and the coin come together.
  s.t.Frames(2);
  EXPECT_EQ(s.Starts("success"), 1);
  EXPECT_EQ(s.coins(), 21);
  EXPECT_NE(s.record().find(R"("standardPackProgress":{"0":1},"coins":21)"), std::string::npos) << s.record();
  s.t.Frames(30);
  EXPECT_EQ(s.complete().completeBox->localScale.x, 1);
  EXPECT_EQ(s.board().coinUpdateText->text, "+1");

  s.Click("CompleteRestartButton");
  s.t.Frames(40);
  // The level is already in the saved progress, so this second win must leave both the count and
  // the coins as they were.
  s.Solve();
  s.t.Frames(40);
  EXPECT_FALSE(s.shown("CoinRewardedText"));
  EXPECT_EQ(s.coins(), 21);
  EXPECT_NE(s.record().find(R"("standardPackProgress":{"0":1},"coins":21)"), std::string::npos) << s.record();
}

TEST(GameComplete, BackDuringThePauseStillRecordsTheLevelAndItsCoin) {
  InGameScene s;
  s.Solve();
  ASSERT_TRUE(s.complete().panel->activeSelf());
  // Back acts on the key's release, so no KeyDown is needed.
  s.t.scene.input().KeyUp(engine::Key::ESCAPE);
  s.t.Frames(1);
  EXPECT_FALSE(s.complete().panel->activeSelf());
  EXPECT_FALSE(s.board().panel->activeSelf());
  EXPECT_EQ(s.coins(), 20);
  // The recording must run to its end although the panel that started the pause is hidden, and it
  // must not bring that panel back.
  s.t.Frames(10);
  EXPECT_EQ(s.coins(), 21);
  EXPECT_NE(s.record().find(R"("standardPackProgress":{"0":1},"coins":21)"), std::string::npos) << s.record();
  EXPECT_FALSE(s.complete().panel->activeSelf());
}

// Leaving inside the pause shows the levels and the sidebar before the level is recorded; the
// recording must reach them, or they show a state the save no longer holds.
TEST(GameComplete, LeavingInsideThePauseShowsTheLevelsAndSidebarAsRecorded) {
  InGameScene s(1, {{1, "5+4=6"}, {1, "8-3=3"}});
  s.Solve();
  s.t.scene.input().KeyUp(engine::Key::ESCAPE);
  s.t.Frames(1);
  ASSERT_TRUE(s.shown("LevelsPanel"));
  // Had the coin been paid by now, the panels would have been built from the new state and the
  // test would not show that they are refreshed.
  ASSERT_EQ(s.coins(), 20) << "left before the level was recorded";
  s.t.Frames(40);
  ASSERT_EQ(s.coins(), 21);
  auto text = [&](const char* name) { return s.t.scene.FindVisible(name)->GetComponent<engine::Text>()->text; };
  EXPECT_EQ(text("ProgressText"), "1%");
  EXPECT_EQ(text("CoinText"), "21");
  // One recorded win opens exactly one more level: the second is free, the third stays locked.
  EXPECT_FALSE(s.t.scene.FindVisible("Level2")->GetComponent<LevelButton>()->isLocked);
  EXPECT_TRUE(s.t.scene.FindVisible("Level3")->GetComponent<LevelButton>()->isLocked);
}

TEST(GameComplete, NextLevelOpensTheFollowingLevelOfThePack) {
  InGameScene s(1, {{1, "5+4=6"}, {1, "8-3=3"}});
  s.Solve();
  s.t.Frames(40);
  s.Click("NextButton");
  // Counted from 0, so this is the second level.
  EXPECT_EQ(s.main->currentLevel, 1);
  EXPECT_FALSE(s.complete().panel->activeSelf());
  EXPECT_FALSE(s.complete().stars->gameObject().activeSelf());
  EXPECT_EQ(s.board().levelText->text, "Level 2");
  // One cluster for each character of "8-3=3"; clusters left over from the solved level would
  // raise the count.
  EXPECT_EQ(s.main->gameShadesController->shadeClusters.size(), 5u);
}

// Nothing on the panel may read as a score: the stars are a burst that flies out as the box opens and is gone.
TEST(GameComplete, TheStarsBurstWhenTheBoxOpensFadeAndEnd) {
  InGameScene s;
  std::function<void(const engine::GameObject&)> noRating = [&](const engine::GameObject& o) {
    const auto* image = o.GetComponent<engine::Image>();
    EXPECT_FALSE(image && image->sprite == "star") << o.name << " is a fixed star";
    for (const auto& child : o.children()) noRating(*child);
  };
  // Run before the win, over the whole panel with its closed boxes.
  noRating(*s.complete().panel);

  const engine::ParticleEffect& stars = *s.complete().stars;
  s.Solve();
  s.t.Frames(6);
  EXPECT_FALSE(stars.playing()) << "not before the box opens";
  s.t.Frames(3);
  ASSERT_TRUE(stars.playing());
  const size_t burst = stars.particles().size();
  EXPECT_GE(burst, 20u);
  // A copy, to compare with the same particle 20 frames later.
  const engine::Vec2 first = stars.particles().front().position;
  s.t.Frames(20);
  ASSERT_TRUE(stars.playing());
  EXPECT_NE(stars.particles().front().position, first) << "they fly";
  // Starts at full opacity and keeps the lowest value found, so a single faded star is enough.
  float faded = 1;
  for (const auto& p : stars.particles()) faded = std::min(faded, p.opacity());
  EXPECT_LT(faded, 1) << "they fade";
  s.t.Frames(30);
  EXPECT_FALSE(stars.playing()) << "and end by themselves";
  EXPECT_EQ(s.complete().completeBox->localScale.x, 1);
}

}  // namespace
