#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/scene.h"
#include "board/game_shades_controller.h"
#include "data/save_variables.h"
#include "engine/ads.h"
#include "ingame/game_board_controller.h"
#include "ingame/game_complete_controller.h"
#include "ingame/game_hint_controller.h"
#include "menus/main_manager.h"
#include "tests/support/level_pack.h"
#include "tests/support/test_scene.h"

// The whole scene opened on a level of a small first pack, played through the names scripts use.
struct InGameScene {
  TestScene t;
  MainManager* main = nullptr;
  engine::AdsNetwork* ads = nullptr;

  // `level` counts from 1; the first level is "5+4=6", solved by turning the 6 into a 9.
  explicit InGameScene(int level = 1, std::vector<std::pair<int, std::string>> levels = {{1, "5+4=6"}})
      : InGameScene(app::LevelChoice{1, level}, std::move(levels)) {}
  // On the title, as the game starts.
  explicit InGameScene(std::nullopt_t title, std::vector<std::pair<int, std::string>> levels)
      : InGameScene(std::optional<app::LevelChoice>(title), std::move(levels)) {}

  InGameScene(std::optional<app::LevelChoice> open, std::vector<std::pair<int, std::string>> levels)
      : InGameScene(open, LevelPack(levels)) {}
  // A level past the first is opened by a save that has solved the ones before it.
  InGameScene(std::optional<app::LevelChoice> open, const std::string& levelFile) {
    t.resources.files["Xml/Standard/pack_0.xml"] = levelFile;
    if (open && open->level > 1)
      t.store.SetString("Tolvermane", R"({"standardPackProgress":{"0":)" + std::to_string(open->level - 1) + "}}");
    t.scene.screenSize = {1280, 720};
    app::BuildScene(t.scene, open);
    main = t.scene.world().Find("Managers/MainManager")->GetComponent<MainManager>();
    ads = t.scene.world().Find("Managers/AdsNetwork")->GetComponent<engine::AdsNetwork>();
    t.Frames(65);  // the top bar has slid in, and the first videos have loaded
  }

  GameBoardController& board() { return *main->gameBoardController; }
  GameHintController& hint() { return *main->gameHintsController; }
  GameCompleteController& complete() { return *main->gameCompleteController; }
  int coins() const { return SaveVariables::instance->coins; }
  std::string record() { return t.store.GetString("Tolvermane"); }
  bool shown(const char* name) { return t.scene.FindVisible(name) != nullptr; }
  int clicks() const { return Starts("click"); }
  int Starts(const std::string& clip) const {
    int starts = 0;
    for (const auto& voice : t.audio.voices)
      if (voice.clip == clip) starts += voice.starts;
    return starts;
  }

  void Click(const char* name) {
    engine::GameObject* target = t.scene.FindVisible(name);
    ASSERT_NE(target, nullptr) << name;
    t.Click(t.scene.ScreenCentre(*target));
  }
  void Drag(const char* from, const char* to) {
    engine::GameObject* a = t.scene.FindVisible(from);
    engine::GameObject* b = t.scene.FindVisible(to);
    ASSERT_TRUE(a && b) << from << " " << to;
    const engine::Vec2 start = t.scene.ScreenCentre(*a), end = t.scene.ScreenCentre(*b);
    t.Press(start);
    for (int i = 1; i <= 4; ++i) t.MoveTo(start + (end - start) * (i / 4.0f));
    t.MoveTo(end);  // the slot under the stick is seen on the next physics step
    t.Release(end);
  }
  // Solves "5+4=6": the lower-left stick of the 6 goes to its upper right.
  void Solve() { Drag("Cluster5/Slot5", "Cluster5/Slot3"); }
};
