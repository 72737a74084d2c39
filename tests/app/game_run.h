#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

// What one run of the game binary left behind.
struct Session {
  int status = -1;
  std::string log;
  std::time_t started = 0, ended = 0;
  std::string text;       // the record's text under the game's key
  nlohmann::json record;  // that text read, or null when it is empty
};

inline nlohmann::json Member(const Session& run, const char* name) {
  return run.record.is_object() ? run.record.value(name, nlohmann::json()) : nlohmann::json();
}

// The run ended well and left these values in its record.
inline void ExpectSaved(const Session& run, const nlohmann::json& progress, int coins, bool music, bool sound) {
  ASSERT_EQ(run.status, 0) << run.log;
  ASSERT_TRUE(run.record.is_object()) << "record: '" << run.text << "'\n" << run.log;
  EXPECT_EQ(Member(run, "standardPackProgress"), progress) << run.text;
  EXPECT_EQ(Member(run, "coins"), coins) << run.text;
  EXPECT_EQ(Member(run, "musicOn"), music) << run.text;
  EXPECT_EQ(Member(run, "soundOn"), sound) << run.text;
}

// Runs the game binary headless on a data folder of the test's own, which it removes at the end.
class GameRun : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("stickfix_game_run-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path data() const { return folder_ / "data"; }

  // Plays a script on the data folder, then reads the record back from store.json. The window is small since
  // drawing is most of a run's time.
  Session Play(const std::string& script, const std::string& window = "--size 480x270") {
    const std::filesystem::path file = folder_ / "script.txt";
    std::ofstream(file) << script;
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(STICKFIX_BINARY) +
                                "' " + window + " --data-dir '" + data().string() + "' --script '" + file.string() +
                                "' 2>'" + (folder_ / "stderr.txt").string() + "'";
    Session run;
    run.started = std::time(nullptr);
    const int status = std::system(command.c_str());
    run.ended = std::time(nullptr);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(folder_ / "stderr.txt");
    run.log.assign(std::istreambuf_iterator<char>(err), {});
    std::ifstream in(data() / "store.json");
    const nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
    if (store.is_object() && store.value("Tolvermane", nlohmann::json()).is_string()) run.text = store["Tolvermane"];
    if (!run.text.empty()) run.record = nlohmann::json::parse(run.text, nullptr, false);
    return run;
  }

  std::filesystem::path folder_;
};
