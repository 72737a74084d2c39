/*
 * Starts the built game through a shell, with SDL's dummy video and audio drivers, and judges it
 * from outside by its exit status, its stderr, the pictures it writes and the save it leaves. A
 * test puts its inputs into the fixture's folder, passes flags to Run, then looks at Stderr, Read
 * or the data folder. Those inputs must be in place before Run, which returns only when the game
 * has ended. The data folder lasts from one Run to the next within a test, so tests that need a
 * fresh save or fresh assets rebuild them for each case.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the game binary headless in a folder of its own; returns its exit status.
class HeadlessRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name together keep apart the folders of tests running at the
    // same time, in one build or several.
    folder_ = fs::temp_directory_path() / ("stickfix_smoke-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The flags go to the shell as they are, so a caller must put its own single quotes around a
  // path. Each call overwrites stderr.txt, so Stderr speaks of the latest run only.
  int Run(const std::string& flags) {
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(STICKFIX_BINARY) +
                                "' --data-dir '" + (folder_ / "data").string() + "' " + flags + " 2>'" +
                                (folder_ / "stderr.txt").string() + "'";
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not an exit code. A game ended by a signal gives -1, which
    // matches no status the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // With no contents, nothing is written and only the path comes back, which suits a screenshot
  // the game is to create itself.
  std::string File(const std::string& name, const std::string& contents = "") {
    const fs::path path = folder_ / name;
    if (!contents.empty()) std::ofstream(path) << contents;
    return path.string();
  }
  std::string Stderr() {
    std::ifstream in(folder_ / "stderr.txt");
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path folder_;
};

struct Picture {
  int width = 0, height = 0;
  // Counted on every fourth pixel of every fourth row, so it is a lower bound: enough to tell a
  // drawn screen from a flat one.
  size_t colours = 0;
};

// A file that is missing or cannot be decoded gives a Picture of zeros, so the caller's size or
// colour check fails instead of the test crashing.
Picture Read(const std::string& file) {
  Picture p;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return p;
  // One fixed format makes every pixel four bytes, which the Uint32 reads and the x * 4 below
  // depend on. Rows are stepped by pitch, as a surface may pad them.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  p.width = s->w, p.height = s->h;
  std::set<Uint32> seen;
  for (int y = 0; y < s->h; y += 4)
    for (int x = 0; x < s->w; x += 4)
      seen.insert(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4));
  SDL_FreeSurface(s);
  p.colours = seen.size();
  return p;
}

TEST_F(HeadlessRun, FramesAndScreenshotWriteARealPicture) {
  const std::string shot = File("out.png");
  ASSERT_EQ(Run("--frames 30 --screenshot '" + shot + "'"), 0) << Stderr();
  const Picture p = Read(shot);
  EXPECT_EQ(p.width, 1280);
  EXPECT_EQ(p.height, 720);
  EXPECT_GT(p.colours, 1u) << "the screenshot is one flat colour";
}

TEST_F(HeadlessRun, SizeSetsTheScreenshotsSize) {
  const std::string shot = File("small.png");
  ASSERT_EQ(Run("--size 640x360 --frames 2 --screenshot '" + shot + "'"), 0) << Stderr();
  const Picture p = Read(shot);
  EXPECT_EQ(p.width, 640);
  EXPECT_EQ(p.height, 360);
}

TEST_F(HeadlessRun, AScriptTakesScreenshotsAndEndsTheRun) {
  const std::string shot = File("mid.png");
  // No --frames here: the end of the script is what ends the run.
  ASSERT_EQ(Run("--script '" + File("run.txt", "wait 3\nscreenshot " + shot + "\nwait 2\n") + "'"), 0) << Stderr();
  EXPECT_GT(Read(shot).colours, 1u);
}

TEST_F(HeadlessRun, AnEmptyDataHomeMeansTheUsualPerUserFolder) {
  // XDG_DATA_HOME is set but empty, which the XDG rules treat as unset, so the folder comes from
  // HOME. HOME points into the test's folder to keep the player's own save out of it. Run cannot
  // be used, since it passes --data-dir.
  const std::string command = "HOME='" + folder_.string() + "' XDG_DATA_HOME= SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                              std::string(STICKFIX_BINARY) + "' --frames 2 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(fs::is_directory(folder_ / ".local/share/stickfix/stickfix"));
}

// The flag is offered to players, so it keeps to the same locks as the menus.
TEST_F(HeadlessRun, ALevelTheSaveHasNotOpenedIsRefusedWithStatus2) {
  struct Case {
    const char* progress;  // the saved standardPackProgress
    const char* level;
    int status;
    const char* named;
  };
  // Progress counts solved levels under a pack number starting at 0, while --level counts from 1.
  // With {"0":4}, levels 1 to 5 of pack 1 are open, so 1:7 is refused and level 5 named. The pairs
  // 98 and 99, and 49 and 50, stand on either side of a lock.
  const Case cases[] = {
      {"{}", "1:100", 2, "level 100 of pack 1 is locked: solve level 1 first"},
      {R"({\"0\":4})", "1:7", 2, "level 7 of pack 1 is locked: solve level 5 first"},
      {R"({\"0\":98})", "1:100", 2, "level 100 of pack 1 is locked: solve level 99 first"},
      {"{}", "2:1", 2, "pack 2 is locked: it opens once 50 levels of pack 1 are solved"},
      {R"({\"0\":49})", "2:1", 2, "pack 2 is locked"},
      {R"({\"0\":99})", "1:100", 0, ""},
      {R"({\"0\":50})", "2:1", 0, ""},
      {"{}", "1:1", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.progress) + " " + c.level);
    fs::remove_all(folder_ / "data");
    fs::create_directories(folder_ / "data");
    // The record is JSON held as a string inside JSON, hence the escaped quotes in the cases.
    // {"0":4} gives {"Tolvermane": "{\"standardPackProgress\":{\"0\":4}}"}.
    const std::string store = std::string(R"({"Tolvermane": "{\"standardPackProgress\":)") + c.progress + "}\"}";
    std::ofstream(folder_ / "data" / "store.json") << store;
    EXPECT_EQ(Run(std::string("--level ") + c.level + " --frames 5"), c.status) << Stderr();
    // An empty text is found at position 0, so the cases that are let in pass this check whatever
    // was logged.
    EXPECT_NE(Stderr().find(c.named), std::string::npos) << Stderr();
    std::ifstream in(folder_ / "data" / "store.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), store) << "the save is as it was";
  }
}

// A script's `move @SavingNote` ends the run with status 1 unless the notice is showing.
TEST_F(HeadlessRun, AGameThatCannotSaveSaysSoOnScreenAndPlaysOn) {
  const std::string script = "--script '" + File("note.txt", "wait 3\nmove @SavingNote\nclick @StartButton\nwait 30\nmove @Pack1\n") + "'";
  // The folder must exist before this process can open and lock it below.
  fs::create_directories(folder_ / "data");
  EXPECT_EQ(Run(script), 1) << "a game that saves says nothing";
  EXPECT_NE(Stderr().find("SavingNote"), std::string::npos) << Stderr();

  // As another window of the game does, this process holds the data folder.
  const int held = ::open((folder_ / "data").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(held, 0);
  // The first run has ended by now, so this does not wait for it. The lock lasts until held is
  // closed, and so covers the whole second run.
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  EXPECT_EQ(Run(script), 0) << Stderr();
  EXPECT_NE(Stderr().find("another run of the game"), std::string::npos) << Stderr();
  ::close(held);
}

// Each file is a shipped one with a few header bytes changed, as a damaged copy would have them.
TEST_F(HeadlessRun, APictureOrSoundDeclaringWhatNoAssetCouldIsRefusedAndTheGamePlaysOn) {
  struct Case {
    const char* file;
    std::size_t at;
    std::string bytes;
    const char* logged;  // empty: nothing is refused
    std::size_t grownTo = 0;  // the file's length, grown with silence first, when not 0
  };
  constexpr std::size_t MIB = 1u << 20;
  // WAV headers store their numbers lowest byte first.
  const auto little32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8 & 0xff), static_cast<char>(v >> 16 & 0xff),
                       static_cast<char>(v >> 24)};
  };
  // Sizes of 16 * MIB + 1 are one byte over the limit. Byte strings containing zeros are given a
  // length, since a plain literal would end at its first zero. PNG sizes are stored highest byte
  // first: 00 00 40 00 is 0x4000, or 16384.
  const Case cases[] = {
      {"sounds/theme.wav", 22, "", ""},  // 12 s of music, which streams
      {"images/background.png", 0, "", "background.png (larger than 16 MiB)", 16 * MIB + 1},
      {"sounds/click.wav", 0, "", "click.wav: larger than 16 MiB", 16 * MIB + 1},
      // 1 MiB of 16-bit samples at 44100 Hz: 12 s of an effect, decoded whole before it plays.
      {"sounds/click.wav", 40, little32(MIB), "click.wav: it may last up to 12 s, longer than an effect's 10 s", MIB + 44},
      {"sounds/theme.wav", 22, std::string(2, '\0'), "theme.wav: it declares 0 channels"},
      {"sounds/click.wav", 24, std::string("\1\0\0\0", 4), "click.wav: it declares 1 Hz"},
      {"images/background.png", 16, std::string("\0\0\x40\0\0\0\x40\0", 8), "it declares 16384x16384 pixels"},
  };
  const std::string script = "--script '" + File("start.txt", "wait 3\nclick @StartButton\nwait 5\n") + "'";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.logged);
    const fs::path assets = folder_ / "assets";
    fs::remove_all(assets);
    // A fresh copy for each case leaves the shipped assets untouched and lets no damage carry over
    // to the next case.
    fs::copy(STICKFIX_ASSETS, assets, fs::copy_options::recursive);
    {
      // Opening for both reading and writing keeps the rest of the file; writing alone would empty
      // it. The block closes the stream, so the bytes are on disk before the file is resized and
      // the game reads it.
      std::fstream damaged(assets / c.file, std::ios::in | std::ios::out | std::ios::binary);
      damaged.seekp(static_cast<std::streamoff>(c.at));
      damaged.write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
    }
    if (c.grownTo) fs::resize_file(assets / c.file, c.grownTo);
    EXPECT_EQ(Run("--assets '" + assets.string() + "' " + script), 0) << Stderr();
    if (*c.logged) {
      EXPECT_NE(Stderr().find(c.logged), std::string::npos) << Stderr();
    } else {
      EXPECT_EQ(Stderr().find("cannot load"), std::string::npos) << Stderr();
      EXPECT_EQ(Stderr().find("no picture"), std::string::npos) << Stderr();
    }
  }
}

TEST_F(HeadlessRun, BadInputStopsWithItsOwnStatus) {
  struct Case {
    std::string flags;
    int status;
    std::string named;  // what the message must mention
  };
  // Status 2 is for flags or scripts that cannot be read, and status 1 for a run that fails later,
  // as on a control that is not there or a missing assets folder. A folder given as the script
  // exists but still cannot be read as one.
  const Case cases[] = {
      {"--no-such-flag", 2, "usage"},
      {"--frames many", 2, "--frames"},
      {"--script '" + File("bad.txt", "wait 1\nclick 10\n") + "'", 2, "line 2"},
      {"--script '" + File("ghost.txt", "wait 1\nclick @NoSuchThing\n") + "'", 1, "NoSuchThing"},
      {"--script '" + (folder_ / "absent.txt").string() + "'", 2, "absent.txt"},
      {"--script '" + folder_.string() + "'", 2, "cannot read script"},
      {"--assets '" + (folder_ / "nowhere").string() + "' --frames 1", 1, "nowhere"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.flags), c.status) << c.flags;
    EXPECT_NE(Stderr().find(c.named), std::string::npos) << c.flags << ": " << Stderr();
  }
}

}  // namespace
