/*
 * Runs the whole game over a store in a real temporary folder and reads the on-screen note that
 * tells the player when progress is not being saved. A test brings about a cause, such as a second
 * store on the same folder, a folder moved away or a full disk, then changes the coins and steps
 * frames. Lasting causes must keep the note up, while a single failed save lets it fade. Coins are
 * changed through the global SaveVariables instance, which the running scene's store then has to
 * save.
 */
#include "services/saving_notice.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/scene.h"
#include "data/save_variables.h"
#include "engine/headless/null_platform.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/store.h"

namespace {

namespace fs = std::filesystem;

// Writes fail while `full` is set, as on a full disk.
struct FillableDisk : engine::PosixDisk {
  bool full = false;
  std::error_code WriteSynced(const fs::path& file, std::string_view contents) override {
    // The failure comes before anything is written, so the file on disk stays as the last good
    // save left it.
    if (full) return std::make_error_code(std::errc::no_space_on_device);
    return PosixDisk::WriteSynced(file, contents);
  }
};

// The whole game over a store in a real folder, on the title screen.
struct SavingRun {
  explicit SavingRun(const fs::path& folder, engine::Vec2 size = {1280, 720}) : store(folder, disk) {
    scene.screenSize = size;
    app::BuildScene(scene, std::nullopt);
    Frames(1);
  }
  void Frames(int n) {
    // Each step is a thirtieth of a second, so 30 frames are one second of game time.
    for (int i = 0; i < n; ++i) scene.Step(1.0f / 30);
  }
  // The object must be visible: the result of FindVisible is dereferenced without a check, unlike
  // in Notice.
  engine::ScreenRect Rect(const char* name) const { return scene.ui().Place(*scene.FindVisible(name), scene.screenSize); }
  engine::Vec2 Centre(const char* name) const { return Rect(name).centre(); }
  void Click(engine::Vec2 at) {
    auto& in = scene.input();
    // Press and release fall in separate frames, so the scene sees the pointer held before it is
    // let go.
    in.pointerPosition = at, in.pointerWentDown = in.pointerHeld = true;
    Frames(1);
    in.pointerPosition = at, in.pointerWentUp = true, in.pointerHeld = false;
    Frames(1);
  }
  // The notice's line while it shows; empty while it does not.
  std::string Notice() const {
    const engine::GameObject* note = scene.FindVisible("SavingNote");
    return note ? note->Find("Text")->GetComponent<engine::Text>()->text : "";
  }

  // Members are built in the order they are declared. The disk has to come before the store that
  // is given it, and the scene comes last because it is handed the store and the other services.
  FillableDisk disk;
  engine::FileStore store;
  engine::NullAudio audio;
  engine::FixedClock clock;
  engine::SeededRandom random;
  engine::RecordingPlatform platform;
  engine::MemoryResources resources;
  engine::Scene scene{{audio, store, clock, random, platform, resources}};
};

class SavingNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "stickfix-notice-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern must be a writable string, and it then
    // holds the real folder's name.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    engine::SetLogSink(previous_);
    fs::remove_all(folder_);
  }
  fs::path folder_;
  // The sink is swapped as the fixture is built, which keeps the log lines these tests provoke out
  // of the output until TearDown restores the old one.
  engine::LogSink previous_ = engine::SetLogSink([](std::string_view) {});
};

constexpr int NOTICE_FRAMES = 6 * 30;  // it has faded by then

TEST_F(SavingNoticeTest, SaysNothingWhileEveryChangeIsSaved) {
  SavingRun run(folder_);
  for (int change = 0; change < 3; ++change) {
    SaveVariables::instance->AddCoins(1);
    run.Frames(2);
    EXPECT_EQ(run.Notice(), "");
  }
}

TEST_F(SavingNoticeTest, ARunThatSavesNothingSaysSoForAsLongAsThatLastsThenWhatToDo) {
  // The first store is held by pointer so that it can be released halfway through the test, while
  // the second run is still going.
  auto first = std::make_unique<engine::FileStore>(folder_);  // another window of the game, holding the folder
  SavingRun second(folder_);
  const std::string notSaving = "Progress is not being saved: the game is open in another window.";
  EXPECT_EQ(second.Notice(), notSaving);
  second.Frames(NOTICE_FRAMES);
  EXPECT_EQ(second.Notice(), notSaving) << "it stays";
  second.Click(second.Centre("StartButton"));
  second.Frames(30);
  second.Click(second.Centre("Pack2"));  // locked: its own note shows
  EXPECT_NE(second.scene.FindVisible("PacksLockNote"), nullptr);
  second.Frames(NOTICE_FRAMES);
  EXPECT_EQ(second.Notice(), notSaving) << "a locked pack's note does not end it";
  SaveVariables::instance->AddCoins(1);
  second.Frames(1);
  EXPECT_EQ(second.Notice(), notSaving);
  // A new game starts with 20 coins, so one more makes 21 in memory although nothing reaches the
  // disk.
  EXPECT_EQ(SaveVariables::instance->coins, 21) << "play goes on";

  first.reset();  // the other window closes
  // Two seconds of frames give the run time to notice that the folder is free. It then asks for a
  // restart instead of taking up saving by itself, and that line stays up too.
  second.Frames(2 * 30);
  EXPECT_EQ(second.Notice(), "The other window has closed. Restart the game to keep playing here.");
  second.Frames(NOTICE_FRAMES);
  EXPECT_NE(second.Notice(), "");
}

TEST_F(SavingNoticeTest, ARunThatStopsSavingMidwaySaysSoFromThenOn) {
  const fs::path data = folder_ / "data";
  SavingRun run(data);
  EXPECT_EQ(run.Notice(), "");
  fs::rename(data, folder_ / "moved");
  // A new folder takes the old path, so a store that went by path alone would write there
  // unnoticed. The missing store.json at the end shows that it did not.
  fs::create_directories(data);
  SaveVariables::instance->AddCoins(1);
  run.Frames(1);
  const std::string notSaving = "Progress is not being saved: its folder was moved away.";
  EXPECT_EQ(run.Notice(), notSaving);
  run.Frames(NOTICE_FRAMES);
  EXPECT_EQ(run.Notice(), notSaving) << "it stays";
  EXPECT_FALSE(fs::exists(data / "store.json"));
}

TEST_F(SavingNoticeTest, TheNoteLeavesTheTitlesButtonsClear) {
  // This store holds the folder throughout, so each run below opens with the note already showing
  // and Rect has something to measure.
  engine::FileStore first(folder_);
  for (const engine::Vec2 size : {engine::Vec2{1280, 720}, engine::Vec2{1024, 768}, engine::Vec2{2560, 1080},
                                  engine::Vec2{390, 844}, engine::Vec2{360, 740}, engine::Vec2{844, 390}}) {
    SCOPED_TRACE(std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
    SavingRun second(folder_, size);
    const engine::ScreenRect note = second.Rect("SavingNote");
    for (const char* button : {"StartButton", "PrivacyButton"}) {
      const engine::ScreenRect b = second.Rect(button);
      // Two rectangles are clear of each other when one ends before the other begins on at least
      // one axis. Touching edges count as clear.
      EXPECT_TRUE(note.y >= b.y + b.h || b.y >= note.y + note.h || note.x >= b.x + b.w || b.x >= note.x + note.w)
          << button << " at y " << b.y << "+" << b.h << ", the note at y " << note.y << "+" << note.h;
    }
  }
}

TEST_F(SavingNoticeTest, AFailedSaveIsSaidOnceAndTheNextSaveThatWorksIsQuiet) {
  SavingRun run(folder_);
  run.disk.full = true;
  SaveVariables::instance->AddCoins(1);
  run.Frames(1);
  EXPECT_EQ(run.Notice(), "Progress could not be saved just now.");
  // Unlike the lasting causes, this note has to be gone after the same six seconds, even though
  // the disk is still full.
  run.Frames(NOTICE_FRAMES);
  EXPECT_EQ(run.Notice(), "");
  run.disk.full = false;
  SaveVariables::instance->AddCoins(1);
  run.Frames(2);
  EXPECT_EQ(run.Notice(), "");
  SaveRecord saved;
  ReadRecord(engine::FileStore(folder_).GetString("Tolvermane"), saved);
  // The starting 20 coins, the one whose save failed and the one saved later make 22. A save that
  // carried only the latest change would give 21.
  EXPECT_EQ(saved.coins, 22) << "the save that worked carried the change that failed";
}

}  // namespace
