/*
 * Builds the whole scene in memory around a one-level pack and checks the scenery behind the
 * menus: shown with them, hidden with the board, and sized to the window. Build() has to come
 * first in a test, because the helpers look the scene's objects up by path and use them at once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/scene.h"
#include "ingame/game_board_controller.h"
#include "menus/main_manager.h"
#include "tests/support/level_pack.h"
#include "tests/support/test_scene.h"

using engine::GameObject;

namespace {

struct MenuBackdropTest : testing::Test {
  TestScene t;

  // The pack and the screen size are set before the scene is built from them. Without a level the
  // scene opens on the menus, with one it opens on the board.
  void Build(std::optional<app::LevelChoice> level) {
    t.resources.files["Xml/Standard/pack_0.xml"] = LevelPack({{1, "5+4=6"}});
    t.scene.screenSize = {1280, 720};
    app::BuildScene(t.scene, level);
    t.Frames(2);
  }
  // The background drawn and the falling sticks moving.
  bool SceneryShown() const {
    return Background().enabled && t.scene.world().Find("MenuBackdrop/FallingSticks")->activeInHierarchy();
  }
  const engine::SpriteRenderer& Background() const {
    return *t.scene.world().Find("MenuBackdrop/Background")->GetComponent<engine::SpriteRenderer>();
  }
  engine::Vec2 BackgroundSize() const { return Background().bounds().size(); }
};

TEST_F(MenuBackdropTest, FillsTheViewBehindTheMenusWhoseStartAndRewardButtonsPulse) {
  Build(std::nullopt);
  ASSERT_TRUE(SceneryShown());
  // The view is 10 units high and as wide as the window's shape makes it, here 10 * 1280 / 720,
  // about 17.78.
  EXPECT_FLOAT_EQ(BackgroundSize().x, 10 * 1280.0f / 720);
  EXPECT_FLOAT_EQ(BackgroundSize().y, 10);

  for (const char* name : {"StartButton", "RewardButton"}) {
    const GameObject* button = t.scene.FindVisible(name);
    ASSERT_NE(button, nullptr) << name;
    float smallest = button->localScale.x, largest = smallest;
    // The pulse is measured as the spread between the smallest and largest scale seen over 45
    // frames, so it doesn't matter where in its beat the button starts.
    for (int frame = 0; frame < 45; ++frame) {
      t.Frames(1);
      smallest = std::min(smallest, button->localScale.x), largest = std::max(largest, button->localScale.x);
    }
    EXPECT_GT(largest - smallest, 0.05f) << name;
    t.Click(t.scene.ScreenCentre(*button));  // the start button leads on to the packs and their reward button
    t.Frames(30);
    EXPECT_TRUE(SceneryShown()) << name;
  }
}

TEST_F(MenuBackdropTest, StepsAsideWhileTheBoardIsShownAndReturnsFittedToTheNewWindow) {
  Build(app::LevelChoice{1, 1});
  MainManager& main = *t.scene.world().Find("Managers/MainManager")->GetComponent<MainManager>();
  ASSERT_TRUE(main.gameBoardController->panel->activeInHierarchy());
  EXPECT_FALSE(SceneryShown());

  // The window changes while the scenery is hidden, so the new fit has to be made on its return:
  // 10 * 800 / 1280 = 6.25 wide.
  t.scene.screenSize = {800, 1280};
  main.gameBoardController->BackButtonClicked();
  t.Frames(1);
  EXPECT_TRUE(SceneryShown());
  EXPECT_FLOAT_EQ(BackgroundSize().x, 10 * 800.0f / 1280);
  EXPECT_FLOAT_EQ(BackgroundSize().y, 10);
}

}  // namespace
