/*
 * Lets menu tests run the whole scene by object name, from a fixed clock and made-up packs and
 * settings. The constructor fills the clock, files and store that Build then starts from, so
 * starting conditions are changed between construction and Start. OpenPacks and OpenPack press the
 * buttons and wait for the animations.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/scene.h"
#include "data/save_record.h"
#include "data/save_variables.h"
#include "menus/main_manager.h"
#include "tests/support/level_pack.h"
#include "tests/support/test_scene.h"

// The whole game scene on null twins, started with a chosen saved record, and driven by names.
struct MenuScene : TestScene {
  MainManager* main = nullptr;

  // Noon on 15 March 2024, local time.
  static engine::LocalTime Day(int day, int hour = 12, int minute = 0) {
    using namespace std::chrono;
    return local_days{year{2024} / March / day} + hours{hour} + minutes{minute};
  }

  explicit MenuScene(const SaveRecord* saved = nullptr) {
    // One day after the claim date WithProgress sets, so its records have a reward on offer.
    clock.now = Day(15);
    for (int pack = 0; pack < 5; ++pack)
      resources.files["Xml/Standard/pack_" + std::to_string(pack) + ".xml"] = LevelPack({});
    resources.files["settings.json"] =
        R"({"storePackageId": "io.stickfix.game", "privacyPolicyUrl": "https://stickfix.io/privacy"})";
    // Written straight to the store, before the scene is built; null leaves the store without a
    // record.
    if (saved) store.SetString(SaveVariables::SAVE_NAME, WriteRecord(*saved));
  }
  // Builds the scene; its first frame prepares every screen.
  void Build(std::optional<app::LevelChoice> openLevel = std::nullopt) {
    app::BuildScene(scene, openLevel);
    main = scene.world().Find("Managers/MainManager")->GetComponent<MainManager>();
  }
  void Start() {
    Build();
    Frames(1);
  }

  engine::GameObject& Shown(const std::string& name) {
    engine::GameObject* found = scene.FindVisible(name);
    if (!found) throw std::runtime_error("nothing shown is called " + name);
    return *found;
  }
  bool IsShown(const std::string& name) const { return scene.FindVisible(name) != nullptr; }
  void ClickOn(const std::string& name) { Click(scene.ScreenCentre(Shown(name))); }
  void BackKey() {
    scene.input().KeyUp(engine::Key::ESCAPE);
    Frames(1);
  }
  // Title, then the packs screen with its show sequence finished.
  void OpenPacks() {
    ClickOn("StartButton");
    Frames(40);
  }
  void OpenPack(int pack) {
    OpenPacks();
    ClickOn("Pack" + std::to_string(pack));
    Frames(40);
  }
  // Reads the store, not the live SaveVariables, so it shows only what was really written.
  SaveRecord Saved() const {
    SaveRecord record;
    ReadRecord(store.GetString(SaveVariables::SAVE_NAME), record);
    return record;
  }
};

// Each pair is a pack index and its cleared count: {0, 2} stores 2 for pack 0.
inline SaveRecord WithProgress(std::initializer_list<std::pair<int, int>> progress) {
  SaveRecord record;
  record.coins = 20;
  record.lastReward = MenuScene::Day(14);
  for (auto [pack, cleared] : progress) record.standardPackProgress.Set(pack, cleared);
  return record;
}
