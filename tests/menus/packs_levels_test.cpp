/*
 * Walks from the title through the packs screen to the level grid and compares what is locked,
 * shown and scrolled with the saved progress. Progress is a count of cleared levels, which makes
 * it also the zero-based index of the next level to play, while button names count from 1. The
 * later tests measure the grid itself: its columns, gaps and scroll position follow from the size
 * of the area, and are worked out by hand for several sizes.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/game_shades_controller.h"
#include "data/xml_controller.h"
#include "engine/ui.h"
#include "ingame/game_board_controller.h"
#include "menus/level_button.h"
#include "menus/main_levels_controller.h"
#include "menus/main_packs_controller.h"
#include "menus/pack_button.h"
#include "menus/start_controller.h"
#include "app/ui_kit.h"
#include "tests/menus/menu_scene.h"

using engine::GameObject;

namespace {

struct PackLook {
  bool locked;
  std::string progress;  // empty while locked
};

TEST(PacksScreen, PacksOpenByTheProgressOfThePackBefore) {
  struct Case {
    const char* name;
    SaveRecord saved;
    std::vector<PackLook> packs;
  };
  // The border lies at 50: with 49 cleared the second pack stays locked, with 50 it opens at 0%. A
  // saved entry opens its own pack too, so {2, 3} shows the third pack at 3% although the second,
  // with only 10 cleared before it, is locked.
  const Case cases[] = {
      {"first start", WithProgress({}), {{false, "0%"}, {true, ""}, {true, ""}, {true, ""}, {true, ""}}},
      {"49 cleared", WithProgress({{0, 49}}), {{false, "49%"}, {true, ""}, {true, ""}, {true, ""}, {true, ""}}},
      {"50 cleared", WithProgress({{0, 50}}), {{false, "50%"}, {false, "0%"}, {true, ""}, {true, ""}, {true, ""}}},
      {"a saved entry beyond a locked pack", WithProgress({{0, 10}, {2, 3}}),
       {{false, "10%"}, {true, ""}, {false, "3%"}, {true, ""}, {true, ""}}},
      {"all done", WithProgress({{0, 100}, {1, 100}, {2, 100}, {3, 100}, {4, 100}}),
       {{false, "100%"}, {false, "100%"}, {false, "100%"}, {false, "100%"}, {false, "100%"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuScene t(&c.saved);
    t.Start();
    t.OpenPacks();
    auto& content = *t.main->mainPacksController->packsContent;
    // The loop below indexes the children, so a wrong count has to end the test here.
    ASSERT_EQ(content.children().size(), 5u);
    for (int k = 0; k < 5; ++k) {
      GameObject& button = *content.children()[k];
      const PackButton& pack = *button.GetComponent<PackButton>();
      EXPECT_EQ(button.name, "Pack" + std::to_string(k + 1));
      EXPECT_EQ(pack.packText->text, "PACK - 0" + std::to_string(k + 1));
      EXPECT_EQ(pack.isLocked, c.packs[k].locked) << k;
      EXPECT_EQ(pack.lockImage->activeSelf(), c.packs[k].locked);
      EXPECT_EQ(pack.progressText->gameObject().activeSelf(), !c.packs[k].locked);
      // The label is hidden on a locked pack, so its text is not compared and the empty entry in
      // the table means nothing more.
      if (!c.packs[k].locked) { EXPECT_EQ(pack.progressText->text, c.packs[k].progress); }
    }
  }
}

TEST(PacksScreen, ALockedPackIgnoresPressesAndAnOpenOneShowsItsLevels) {
  SaveRecord saved = WithProgress({{0, 12}});
  MenuScene t(&saved);
  t.Start();
  t.OpenPacks();
  t.ClickOn("Pack2");
  // As long as a pack normally gets to open, so a levels screen that came up late would still be
  // noticed.
  t.Frames(40);
  EXPECT_FALSE(t.main->mainLevelsController->panel->activeSelf());
  EXPECT_TRUE(t.IsShown("PacksList"));

  t.ClickOn("Pack1");
  t.Frames(40);
  EXPECT_TRUE(t.main->mainLevelsController->panel->activeInHierarchy());
  // Only the list gives way to the grid; the sidebar of the packs screen stays beside it.
  EXPECT_FALSE(t.main->mainPacksController->packs->activeSelf());
  EXPECT_TRUE(t.IsShown("Sidebar"));
  EXPECT_EQ(t.main->currentPack, 0);
  EXPECT_EQ(t.main->xmlController->levels.size(), 100u);
  EXPECT_EQ(t.main->mainLevelsController->packText->text, "PACK - 01");
  EXPECT_EQ(t.main->mainLevelsController->progressText->text, "12%");
}

TEST(PacksScreen, EachPackHasItsOwnColourAndSymbolAndKeepsItsTitle) {
  MenuScene t;
  t.Start();
  t.OpenPacks();
  // Sets drop duplicates, so five entries at the end prove that no two packs look alike.
  std::set<std::string> symbols, colours;
  for (int k = 1; k <= 5; ++k) {
    const PackButton& pack = *t.main->mainPacksController->packsContent->Find("Pack" + std::to_string(k))
                                  ->GetComponent<PackButton>();
    EXPECT_EQ(pack.packText->text, "PACK - 0" + std::to_string(k));
    symbols.insert(pack.badgeIcon->sprite);
    const engine::Color c = pack.badge->color;
    // The three channels are joined into one text key, which the set can order; alpha is left out.
    colours.insert(std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b));
  }
  EXPECT_EQ(symbols.size(), 5u);
  EXPECT_EQ(colours.size(), 5u);
}

TEST(PacksScreen, APackWhoseFileCannotBeReadStaysClosed) {
  MenuScene t;
  // The constructor supplies all five files, so this one is taken away after it and before the
  // scene starts. The first pack is unlocked from the beginning, so a lock cannot be the reason it
  // stays closed.
  t.resources.files.erase("Xml/Standard/pack_0.xml");
  t.Start();
  t.OpenPacks();
  t.ClickOn("Pack1");
  t.Frames(40);
  EXPECT_FALSE(t.main->mainLevelsController->panel->activeSelf());
  EXPECT_TRUE(t.IsShown("Pack1"));
}

TEST(LevelsScreen, OnlyLevelsUpToTheProgressOpenAndLevel37OpensLevel37) {
  SaveRecord saved = WithProgress({{0, 37}});
  MenuScene t(&saved);
  t.Start();
  t.OpenPack(1);
  // Takes the number on the button, one more than the level's index.
  auto level = [&](int shown) { return t.Shown("Level" + std::to_string(shown)).GetComponent<LevelButton>(); };
  EXPECT_FALSE(level(1)->isLocked);
  EXPECT_FALSE(level(38)->isLocked);  // index 37 = p: the next to play
  EXPECT_TRUE(level(39)->isLocked);   // index p + 1
  EXPECT_TRUE(level(100)->isLocked);
  EXPECT_EQ(level(38)->levelText->text, "38");
  auto tint = [&](int shown) { return level(shown)->gameObject().GetComponent<engine::Image>()->color; };
  // Only the next level carries the special tint; level 37, already cleared, must look different.
  EXPECT_EQ(tint(38), t.main->mainLevelsController->nextLevelTint);
  EXPECT_NE(tint(37), tint(38));
  EXPECT_FALSE(level(38)->lockImage->activeSelf());
  EXPECT_TRUE(level(39)->lockImage->activeSelf());

  // Progress 37 lies in row 37 / 6 = 6, which holds Level37 to Level42 and is scrolled to the top,
  // so both buttons pressed here are in view.
  t.ClickOn("Level39");
  EXPECT_TRUE(t.main->mainLevelsController->panel->activeSelf());
  EXPECT_FALSE(t.main->gameBoardController->panel->activeSelf());

  t.ClickOn("Level37");
  // Button 37 stands for index 36; an off-by-one would open level 36 or 38 instead.
  EXPECT_EQ(t.main->currentLevel, 36);
  EXPECT_TRUE(t.main->gameBoardController->panel->activeInHierarchy());
  EXPECT_FALSE(t.main->mainLevelsController->panel->activeSelf());
  EXPECT_FALSE(t.main->mainPacksController->panel->activeSelf());
  EXPECT_EQ(t.main->gameBoardController->levelText->text, "Level 37");
}

TEST(LevelsScreen, AWindowTurnedTallBetweenShowingsGetsANewGrid) {
  SaveRecord saved = WithProgress({});
  MenuScene t(&saved);
  t.Start();
  MainLevelsController& levels = *t.main->mainLevelsController;
  ASSERT_EQ(levels.LEVELS_PER_ROW, 6);
  // The grid was already laid out for the wide window on the first frame, as the six columns above
  // confirm. Only the next showing can bring in the new size.
  t.scene.screenSize = {800, 1280};
  t.OpenPack(1);
  EXPECT_EQ(levels.LEVELS_PER_ROW, 3);
  EXPECT_TRUE(t.IsShown("Level1"));
}

// At 1280x720 the grid area is 1689.6 x 918 units, so 6 to a row: level index p lies in row p / 6. A progress
// at the start of a row, or at the end of one, is where a row count goes wrong.
TEST(LevelsScreen, FocusBringsTheNextLevelsRowToTheTopAndReturningKeepsTheScroll) {
  for (int progress : {0, 5, 6, 11, 12, 36, 37, 78}) {
    SCOPED_TRACE("progress " + std::to_string(progress));
    // The second pack's own entry keeps it open even when the first has fewer than 50 cleared, as
    // the last part of the loop needs.
    SaveRecord saved = WithProgress({{0, progress}, {1, 100}});
    MenuScene t(&saved);
    t.Start();
    MainLevelsController& levels = *t.main->mainLevelsController;
    t.OpenPack(1);
    ASSERT_EQ(levels.LEVELS_PER_ROW, 6);
    const float pitch = levels.spaceBetweenButtons + levels.levelButtonSize;
    // Integer division picks the row: 5 gives row 0, 6 gives row 1, 78 gives row 13. With a pitch
    // of 229.5 row 13 sits at 2983.5, still within the 3947.4 - 918 = 3029.4 units the content can
    // scroll; row 14, at 3213, could not reach the top.
    EXPECT_NEAR(levels.levelsContent->rect->anchoredPosition.y, (progress / 6) * pitch, 1e-2);
    EXPECT_TRUE(t.IsShown("Level" + std::to_string(progress + 1)));

    // The board's back reopens the grid where the player left it.
    levels.levelsContent->rect->anchoredPosition.y = 123;
    // At a scroll of 123 the centre of Level1, 45.9 + 91.8 = 137.7 units down, is still in view
    // and can be pressed. No row starts at 123, so a grid that focused anew on its return would be
    // found out.
    t.ClickOn("Level1");
    t.BackKey();
    t.Frames(40);
    EXPECT_TRUE(levels.panel->activeInHierarchy());
    EXPECT_FLOAT_EQ(levels.levelsContent->rect->anchoredPosition.y, 123);

    // A finished pack cannot put its (missing) next row at the top: the view stops at the last row.
    t.BackKey();
    t.Frames(40);
    t.ClickOn("Pack2");
    const auto* view = levels.levelsContent->parent()->GetComponent<engine::ScrollView>();
    // Zero is the bottom end. Progress 100 is one past the last index, and 100 / 6 = 16 would ask
    // for 16 x 229.5 = 3672, beyond the 3029.4 available.
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 0);
    EXPECT_LT(levels.levelsContent->rect->anchoredPosition.y, 16 * pitch);
  }
}

TEST(LevelsScreen, TheGridLayoutFollowsTheGridAreasSize) {
  struct Case {
    const char* name;
    engine::Vec2 area;  // units; zero for the scene's own grid at 1280x720
    int perRow;
    float space, contentHeight;
    float firstX, tenthY;
  };
  // In each case the gap is a twentieth of the area's shorter side and a button four gaps. The
  // scene's own grid has 918 / 20 = 45.9 and trunc(1689.6 / 229.5) - 1 = 6 columns. A hundred
  // levels then need 17 rows, with 18 gaps counting those above and below.
  const Case cases[] = {
      // 1010 x 400: gaps of 20, buttons of 80, trunc(1010 / 100) - 1 = 9 columns, 12 rows.
      {"worked example", {1010, 400}, 9, 20, 20 * 13 + 80 * 12, -400, -120},
      // 100 x 400, taller than wide: sized from the width, gaps of 5, buttons of 20, 3 columns, 34 rows.
      {"taller than wide", {100, 400}, 3, 5, 5 * 35 + 20 * 34, -25, -5 - 3 * 25},
      {"even columns", {0, 0}, 6, 45.9f, 45.9f * 18 + 183.6f * 17, -(183.6f * 3 + 45.9f * 2.5f), -229.5f - 45.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveRecord saved = WithProgress({});
    MenuScene t(&saved);
    if (c.area.x > 0) t.scene.screenSize = {1920, 1080};  // a unit to a pixel
    // Build leaves the first frame to be run after the anchors change, because that frame computes
    // the grid from them.
    t.Build();
    MainLevelsController& levels = *t.main->mainLevelsController;
    if (c.area.x > 0) levels.levels->rect->anchorMax = {app::kit::SIDEBAR_WIDTH + c.area.x / 1920, c.area.y / 1080};
    t.Frames(1);
    EXPECT_EQ(levels.LEVELS_PER_ROW, c.perRow);
    EXPECT_NEAR(levels.spaceBetweenButtons, c.space, 1e-3);
    EXPECT_NEAR(levels.levelButtonSize, 4 * c.space, 1e-3);
    EXPECT_NEAR(levels.levelsContent->rect->sizeDelta.y, c.contentHeight, 1e-2);
    // With an odd count the middle column is centred on the content, so buttons are placed by
    // their centres. With an even count the middle falls into a gap, and they are placed by their
    // left edges: six columns and five gaps span 1331.1, so the first starts at -665.55.
    EXPECT_EQ(levels.levelButtonTemplate->rect->pivot.x, c.perRow % 2 == 1 ? 0.5f : 0.0f);

    t.OpenPack(1);
    auto at = [&](int shown) { return t.Shown("Level" + std::to_string(shown)).rect->anchoredPosition; };
    EXPECT_NEAR(at(1).x, c.firstX, 1e-2);
    EXPECT_NEAR(at(1).y, -c.space, 1e-3);
    // Level10 has index 9: row 1 with nine or six columns, row 3 with three.
    EXPECT_NEAR(at(10).y, c.tenthY, 1e-2);
    // Every row is centred: the first and last columns lie as far from the content's middle.
    const engine::ScreenRect content = t.scene.ui().Place(*levels.levelsContent, t.scene.screenSize);
    const engine::ScreenRect first = t.scene.ui().Place(t.Shown("Level1"), t.scene.screenSize);
    const engine::ScreenRect last = t.scene.ui().Place(t.Shown("Level" + std::to_string(c.perRow)), t.scene.screenSize);
    EXPECT_NEAR(first.x - content.x, content.x + content.w - (last.x + last.w), 0.5f);
  }
}

}  // namespace
