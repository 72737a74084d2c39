/*
 * Checks what start-up leaves behind and how the back key unwinds the screens. The fixture builds
 * the scene without a level choice and runs one frame, so each test begins on the title. Later
 * tests switch panels on and off directly, release ESCAPE, run a frame and compare the panels
 * still visible with those expected. Screens is the shared list behind Show and Visible, so a new
 * screen has to be added there before these tests can notice it.
 */
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <typeinfo>
#include <string>
#include <vector>

#include "app/scene.h"
#include "board/game_shades_controller.h"
#include "data/save_variables.h"
#include "data/xml_controller.h"
#include "ingame/game_board_controller.h"
#include "ingame/game_complete_controller.h"
#include "ingame/game_hint_controller.h"
#include "menus/main_levels_controller.h"
#include "menus/main_manager.h"
#include "menus/main_packs_controller.h"
#include "menus/main_reward_controller.h"
#include "menus/main_settings_controller.h"
#include "menus/preload_manager.h"
#include "menus/start_controller.h"
#include "services/ad_service.h"
#include "services/audio_manager.h"
#include "tests/support/test_scene.h"

using engine::GameObject;

namespace {

// The classes of a start-up order, as their objects are.
std::vector<std::string> ClassesOf(const std::vector<Preparation>& order) {
  std::vector<std::string> classes;
  for (const Preparation& step : order) {
    int status = 0;
    // typeid is applied to the object, not the pointer, so a polymorphic component yields its
    // concrete class. A failed demangling sets a non-zero status and returns null, and the step is
    // then listed as "?".
    char* name = abi::__cxa_demangle(typeid(*step.component).name(), nullptr, nullptr, &status);
    classes.emplace_back(status == 0 ? name : "?");
    // __cxa_demangle allocates its result with malloc and leaves it to the caller; freeing the
    // null of a failed call does nothing.
    std::free(name);
  }
  return classes;
}

}  // namespace

namespace {

// The whole scene after start-up, on the title.
struct StartUpTest : testing::Test {
  TestScene t;
  MainManager* main = nullptr;

  void SetUp() override {
    app::BuildScene(t.scene, std::nullopt);
    main = t.scene.world().Find("Managers/MainManager")->GetComponent<MainManager>();
    t.Frames(1);
  }
  // Visible reports panels in this order and the tests compare whole vectors, so expected lists
  // must follow it: packs before levels, board before hint or complete. The reward controller
  // contributes two panels, its choice and its result.
  std::vector<GameObject*> Screens() const {
    return {main->startController->panel,         main->mainPacksController->panel,
            main->mainSettingsController->panel,  main->mainRewardController->optionsPanel,
            main->mainRewardController->rewardedPanel, main->mainLevelsController->panel,
            main->gameBoardController->panel,     main->gameHintsController->panel,
            main->gameCompleteController->panel};
  }
  std::vector<GameObject*> Visible() const {
    std::vector<GameObject*> shown;
    for (GameObject* panel : Screens())
      if (panel->activeInHierarchy()) shown.push_back(panel);
    return shown;
  }
  // Switches the panels themselves and calls no controller. Everything listed in Screens is turned
  // off first, so what an earlier step left open cannot leak into the next.
  void Show(std::initializer_list<GameObject*> panels) {
    for (GameObject* panel : Screens()) panel->SetActive(false);
    for (GameObject* panel : panels) panel->SetActive(true);
  }
  void BackReleased() {
    t.scene.input().KeyUp(engine::Key::ESCAPE);
    t.Frames(1);
  }
};

TEST_F(StartUpTest, ServicesComeUpInOrderAndOnlyTheTitleShows) {
  // The frame cap comes at creation, before anything is prepared (every Awake runs before any Start);
  // then the four services, then the ten screens.
  const PreloadManager& preload = *t.scene.world().Find("Managers/Preload")->GetComponent<PreloadManager>();
  EXPECT_EQ(ClassesOf(preload.PrepareOrder()),
            (std::vector<std::string>{"SaveVariables", "AudioManager", "AdService", "MainManager"}));
  // Ten classes against the nine panels of Screens: the shades and XML controllers have no panel
  // there, while the reward controller has two.
  const std::vector<std::string> screens = {
      "StartController",      "MainPacksController",  "MainSettingsController", "MainRewardController",
      "MainLevelsController", "GameBoardController",  "GameShadesController", "GameHintController",
      "GameCompleteController", "XmlController"};
  EXPECT_EQ(ClassesOf(main->PrepareOrder()), screens);
  EXPECT_EQ(t.scene.targetFrameRate, 30);
  EXPECT_NE(SaveVariables::instance, nullptr);
  EXPECT_NE(AudioManager::instance, nullptr);
  EXPECT_NE(AdService::instance, nullptr);
  EXPECT_EQ(Visible(), std::vector<GameObject*>{main->startController->panel});
  // The shades controller is absent from Screens, so the line above would not notice it; its own
  // object must start switched off.
  EXPECT_FALSE(main->gameShadesController->gameObject().activeSelf());
  // The theme plays from the first frame.
  bool themePlaying = false;
  // One matching voice is enough: && binds tighter than |=, so the flag stays true once a voice
  // meets all three conditions.
  for (const auto& voice : t.audio.voices) themePlaying |= voice.clip == "theme" && voice.playing && voice.loop;
  EXPECT_TRUE(themePlaying);
  EXPECT_EQ(main->currentPack, 0);
  EXPECT_EQ(main->currentLevel, 0);
}

TEST_F(StartUpTest, BackOnTheTitleQuits) {
  BackReleased();
  EXPECT_TRUE(t.platform.quitRequested);
}

// One row of the table: the panels to show, and the panels expected after one back release. Both
// take the manager as an argument, so the lambdas capture nothing.
struct Route {
  const char* name;
  std::function<std::vector<GameObject*>(MainManager&)> shown;
  std::function<std::vector<GameObject*>(MainManager&)> after;
};

TEST_F(StartUpTest, BackClosesTheTopmostVisibleLayerOnly) {
  // Three rows do more than drop the top panel: leaving the board, with or without the complete
  // panel, leads to packs with levels, and leaving packs alone leads to the title.
  const Route routes[] = {
      {"complete over the board",
       [](MainManager& m) { return std::vector{m.gameBoardController->panel, m.gameCompleteController->panel}; },
       [](MainManager& m) { return std::vector{m.mainPacksController->panel, m.mainLevelsController->panel}; }},
      {"hint over the board",
       [](MainManager& m) { return std::vector{m.gameBoardController->panel, m.gameHintsController->panel}; },
       [](MainManager& m) { return std::vector{m.gameBoardController->panel}; }},
      {"board", [](MainManager& m) { return std::vector{m.gameBoardController->panel}; },
       [](MainManager& m) { return std::vector{m.mainPacksController->panel, m.mainLevelsController->panel}; }},
      {"reward choice over packs",
       [](MainManager& m) { return std::vector{m.mainPacksController->panel, m.mainRewardController->optionsPanel}; },
       [](MainManager& m) { return std::vector{m.mainPacksController->panel}; }},
      {"reward result over packs",
       [](MainManager& m) { return std::vector{m.mainPacksController->panel, m.mainRewardController->rewardedPanel}; },
       [](MainManager& m) { return std::vector{m.mainPacksController->panel}; }},
      {"settings over packs",
       [](MainManager& m) { return std::vector{m.mainPacksController->panel, m.mainSettingsController->panel}; },
       [](MainManager& m) { return std::vector{m.mainPacksController->panel}; }},
      {"levels over packs",
       [](MainManager& m) { return std::vector{m.mainPacksController->panel, m.mainLevelsController->panel}; },
       [](MainManager& m) { return std::vector{m.mainPacksController->panel}; }},
      {"packs", [](MainManager& m) { return std::vector{m.mainPacksController->panel}; },
       [](MainManager& m) { return std::vector{m.startController->panel}; }},
  };
  // The rows share one scene, so each pass resets the panels itself. quitRequested is not reset,
  // which makes the last check cover the earlier passes too.
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    const auto shown = route.shown(*main);
    for (GameObject* panel : Screens()) panel->SetActive(false);
    for (GameObject* panel : shown) panel->SetActive(true);
    BackReleased();
    EXPECT_EQ(Visible(), route.after(*main));
    EXPECT_FALSE(t.platform.quitRequested);
  }
}

// The back key's rows, topmost first: the first visible one is closed, whatever lies under it.
TEST_F(StartUpTest, BackTakesItsRowsInTheirFixedOrder) {
  // The two reward panels share a row, so they are not tried against each other. The eight panels
  // make 28 pairs, less that one: 27 combinations.
  const std::vector<std::vector<GameObject*>> rows = {
      {main->gameCompleteController->panel},
      {main->gameHintsController->panel},
      {main->gameBoardController->panel},
      {main->mainRewardController->optionsPanel, main->mainRewardController->rewardedPanel},
      {main->mainSettingsController->panel},
      {main->mainLevelsController->panel},
      {main->mainPacksController->panel},
  };
  for (size_t upper = 0; upper < rows.size(); ++upper)
    for (size_t lower = upper + 1; lower < rows.size(); ++lower)
      for (GameObject* top : rows[upper])
        for (GameObject* under : rows[lower]) {
          SCOPED_TRACE("row " + std::to_string(upper + 1) + " " + top->name + " over row " +
                       std::to_string(lower + 1) + " " + under->name);
          Show({top, under});
          BackReleased();
          EXPECT_FALSE(top->activeSelf());
          // The complete panel's menu action leaves the board as well.
          if (top != main->gameCompleteController->panel || under != main->gameBoardController->panel) {
            EXPECT_TRUE(under->activeSelf());
          }
          EXPECT_FALSE(t.platform.quitRequested);
        }
}

TEST_F(StartUpTest, APanelShownUnderAHiddenParentDoesNotCount) {
  GameObject& hidden = t.scene.canvas().AddChild("HiddenHolder");
  hidden.SetActive(false);
  Show({main->mainPacksController->panel, main->mainSettingsController->panel});
  // Reparented after Show, the settings panel keeps its own flag on but is no longer visible, so
  // back must pass over it and close packs.
  main->mainSettingsController->panel->SetParent(hidden);
  BackReleased();
  EXPECT_FALSE(main->mainPacksController->panel->activeSelf());  // the packs screen was the topmost visible one
  EXPECT_TRUE(main->mainSettingsController->panel->activeSelf());
}

TEST_F(StartUpTest, AHeldBackKeyActsOnceOnRelease) {
  Show({main->gameBoardController->panel, main->gameHintsController->panel});
  t.Frames(5);  // held: nothing is released yet
  EXPECT_TRUE(main->gameHintsController->panel->activeSelf());
  BackReleased();
  // The extra frames would expose a repeated action: a second one would close the board too.
  t.Frames(3);
  EXPECT_FALSE(main->gameHintsController->panel->activeSelf());
  EXPECT_TRUE(main->gameBoardController->panel->activeSelf());
}

}  // namespace
