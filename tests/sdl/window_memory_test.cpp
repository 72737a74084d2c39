#include "engine/sdl/window_memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::sdl::LoadWindowShape;
using engine::sdl::SaveWindowShape;
using engine::sdl::WindowShape;

class WindowMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("stickfix_window-" + std::to_string(getpid()));
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  void Write(const std::string& text) {
    fs::create_directories(folder_);
    std::ofstream(folder_ / "window.json") << text;
  }
  fs::path folder_;
};

TEST_F(WindowMemory, AShapeComesBackAsItWasLeft) {
  ASSERT_TRUE(SaveWindowShape(folder_, {1024, 768, true}));
  const auto shape = LoadWindowShape(folder_);
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->width, 1024);
  EXPECT_EQ(shape->height, 768);
  EXPECT_TRUE(shape->fullscreen);
  EXPECT_FALSE(fs::exists(folder_ / "window.json.tmp"));
}

TEST_F(WindowMemory, AMissingOrDamagedFileIsIgnored) {
  EXPECT_FALSE(LoadWindowShape(folder_));
  for (const char* text : {"", "{", "[]", "{\"width\":800}", "{\"width\":\"800\",\"height\":600}",
                           "{\"width\":10,\"height\":600}", "{\"width\":800,\"height\":99999999999}",
                           "{\"width\":800.5,\"height\":600}"}) {
    Write(text);
    EXPECT_FALSE(LoadWindowShape(folder_)) << text;
  }
  Write("{\"width\":800,\"height\":600,\"fullscreen\":\"yes\"}");
  const auto shape = LoadWindowShape(folder_);
  ASSERT_TRUE(shape);
  EXPECT_FALSE(shape->fullscreen);
}

TEST_F(WindowMemory, ASizeNoWindowCouldHaveIsNotKept) {
  EXPECT_FALSE(SaveWindowShape(folder_, {0, 600, false}));
  EXPECT_FALSE(fs::exists(folder_ / "window.json"));
}

}  // namespace
