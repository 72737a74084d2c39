/*
 * Checks how a window's size and fullscreen state are kept in window.json between runs, and how a
 * first window is fitted to the screen. The fixture gives each test an empty folder and collects
 * log lines, so a test can plant a file, load it and see both the result and whether a refusal was
 * logged. The file cases cover damaged text, sizes out of range, a pipe and symbolic links in the
 * file's place. The last test needs no folder and checks the fitting arithmetic alone.
 */
#include "engine/sdl/window_memory.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <iterator>

#include "engine/log.h"

namespace {

namespace fs = std::filesystem;
using engine::sdl::LoadWindowShape;
using engine::sdl::SaveWindowShape;
using engine::sdl::WindowShape;

constexpr WindowShape DISPLAY{1920, 1080, false};

class WindowMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folders. A
    // folder left by an earlier process with the same id is removed first.
    folder_ = fs::temp_directory_path() / ("stickfix_window-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    previousSink_ = engine::SetLogSink([this](std::string_view line) { log_.emplace_back(line); });
  }
  void TearDown() override {
    // The sink captures this fixture and appends to log_, so it must be replaced before the
    // fixture is destroyed.
    engine::SetLogSink(previousSink_);
    fs::remove_all(folder_);
  }
  void Write(const std::string& text) { std::ofstream(folder_ / "window.json") << text; }
  static std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    // Directory iteration has no set order, so the names are sorted before they are compared with
    // a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path folder_;
  std::vector<std::string> log_;
  engine::LogSink previousSink_;
};

TEST_F(WindowMemory, AShapeComesBackAsItWasLeft) {
  ASSERT_TRUE(SaveWindowShape(folder_, {1024, 768, true}));
  const auto shape = LoadWindowShape(folder_, DISPLAY);
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->width, 1024);
  EXPECT_EQ(shape->height, 768);
  EXPECT_TRUE(shape->fullscreen);
  EXPECT_EQ(Names(), std::vector<std::string>{"window.json"});
  EXPECT_TRUE(log_.empty());
}

TEST_F(WindowMemory, AMissingOrDamagedFileIsIgnored) {
  EXPECT_FALSE(LoadWindowShape(folder_, DISPLAY));
  EXPECT_TRUE(log_.empty()) << "a missing file is no fault";
  // Each text is refused with exactly one log line: empty or cut-off JSON, an array, a missing
  // height, a width given as a string, a width of 10, a height too big for a 32-bit int, and a
  // fractional width.
  for (const char* text : {"", "{", "[]", "{\"width\":800}", "{\"width\":\"800\",\"height\":600}",
                           "{\"width\":10,\"height\":600}", "{\"width\":800,\"height\":99999999999}",
                           "{\"width\":800.5,\"height\":600}"}) {
    log_.clear();
    Write(text);
    EXPECT_FALSE(LoadWindowShape(folder_, DISPLAY)) << text;
    EXPECT_EQ(log_.size(), 1u) << text;
  }
  // A fullscreen value of the wrong type does not cost the size: the shape still loads, as a plain
  // window.
  Write("{\"width\":800,\"height\":600,\"fullscreen\":\"yes\"}");
  const auto shape = LoadWindowShape(folder_, DISPLAY);
  ASSERT_TRUE(shape);
  EXPECT_FALSE(shape->fullscreen);
}

// A remembered size is a window to allocate: one beyond the display would cost gigabytes for nothing.
TEST_F(WindowMemory, ASizeBeyondTheDisplayIsRefusedWithALogLine) {
  struct Case {
    int width, height;
    bool kept;
  };
  // The display's own size is still accepted, and one pixel more on either side is refused:
  // 1920x1080 loads, 1921x1080 and 1920x1081 do not.
  for (const Case& c : {Case{1920, 1080, true}, Case{1921, 1080, false}, Case{1920, 1081, false},
                        Case{8192, 8192, false}, Case{200, 200, true}}) {
    log_.clear();
    Write("{\"width\":" + std::to_string(c.width) + ",\"height\":" + std::to_string(c.height) + "}");
    EXPECT_EQ(LoadWindowShape(folder_, DISPLAY).has_value(), c.kept) << c.width << "x" << c.height;
    if (c.kept) {
      EXPECT_TRUE(log_.empty());
    } else {
      ASSERT_EQ(log_.size(), 1u);
      EXPECT_NE(log_[0].find("larger than the display (1920x1080)"), std::string::npos) << log_[0];
    }
  }
}

TEST_F(WindowMemory, APipeInTheFilesPlaceIsRefusedWithoutWaiting) {
  ASSERT_EQ(::mkfifo((folder_ / "window.json").c_str(), 0644), 0);
  // Opening a pipe for reading normally blocks until a writer comes, so the load runs on its own
  // thread where a hang can be timed.
  auto loading = std::async(std::launch::async, [this] { return LoadWindowShape(folder_, DISPLAY); });
  // A future from std::async waits for its task when destroyed. On a timeout the pipe must
  // therefore be opened for writing first, or leaving the test through FAIL would hang as well.
  if (loading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
    ::close(::open((folder_ / "window.json").c_str(), O_WRONLY | O_NONBLOCK));  // lets the blocked open go on
    FAIL() << "reading the window's shape waits on a pipe";
  }
  EXPECT_FALSE(loading.get());
  ASSERT_EQ(log_.size(), 1u);
}

// A link planted where a temporary would go must not carry the window's shape into the file it names.
TEST_F(WindowMemory, SavingNeverWritesThroughAPlantedLink) {
  std::ofstream(folder_ / "store.json") << "the saved record";
  // Both the final name and a likely temporary name point at store.json, so writing through either
  // link would overwrite the saved record.
  fs::create_symlink(folder_ / "store.json", folder_ / "window.json.tmp");
  fs::create_symlink(folder_ / "store.json", folder_ / "window.json");
  ASSERT_TRUE(SaveWindowShape(folder_, {800, 600, false}));
  EXPECT_EQ(ReadAll(folder_ / "store.json"), "the saved record");
  EXPECT_FALSE(fs::is_symlink(folder_ / "window.json")) << "the link itself is replaced";
  EXPECT_EQ(LoadWindowShape(folder_, DISPLAY)->width, 800);
  // The planted window.json.tmp is still there and no further file is left behind.
  EXPECT_EQ(Names(), (std::vector<std::string>{"store.json", "window.json", "window.json.tmp"}));
}

TEST_F(WindowMemory, ASizeNoWindowCouldHaveIsNotKept) {
  EXPECT_FALSE(SaveWindowShape(folder_, {0, 600, false}));
  EXPECT_FALSE(fs::exists(folder_ / "window.json"));
}

}  // namespace

namespace {

TEST(FirstWindow, TheUsualSizeShrinksToTheUsableAreaKeepingItsShape) {
  struct Case {
    int width, height;  // the usable area, less the window's frame
    int fittedWidth, fittedHeight;
  };
  // The tighter side sets the scale and the other side is rounded down. For 1280x683 the height
  // rules: 683 * 1280 / 720 = 1214.2, giving 1214. For 1024x740 the width rules: 1024 * 720 / 1280
  // = 576.
  const Case cases[] = {
      {1920, 1050, 1280, 720},  // fits: as it is
      {1280, 720, 1280, 720},   // just fits
      {1280, 683, 1214, 683},   // a 1280x720 screen less a 37 px title bar
      {1024, 740, 1024, 576},   // narrower than wide
      {1366, 705, 1253, 705},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const WindowShape fitted = engine::sdl::FitWithin({1280, 720, false}, c.width, c.height);
    EXPECT_EQ(fitted.width, c.fittedWidth);
    EXPECT_EQ(fitted.height, c.fittedHeight);
    EXPECT_LE(fitted.width, c.width);
    EXPECT_LE(fitted.height, c.height);
  }
}

}  // namespace
