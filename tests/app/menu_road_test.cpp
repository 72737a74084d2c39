/*
 * Runs the game binary once over a script that visits the menus, then reads the store it leaves
 * behind and checks the switched-off music and sound and the coins. The exit status is checked
 * first, with the game's stderr as the message.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// The road a new player walks through every menu, played by the game binary from a script of names.
TEST(MenuRoad, AScriptWalksEveryMenuAndTheChangesAreSaved) {
  const fs::path folder = fs::temp_directory_path() / ("stickfix_road-" + std::to_string(getpid()));
  fs::create_directories(folder);
  // A failed ASSERT returns from the test at once; the destructor still removes the folder then.
  struct Cleanup {
    fs::path path;
    ~Cleanup() { fs::remove_all(path); }
  } cleanup{folder};
  const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(STICKFIX_BINARY) +
                              "' --data-dir '" + (folder / "data").string() + "' --script '" MENU_ROAD_SCRIPT "' 2>'" +
                              (folder / "stderr.txt").string() + "'";
  const int status = std::system(command.c_str());
  std::ifstream err(folder / "stderr.txt");
  const std::string log{std::istreambuf_iterator<char>(err), {}};
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;

  std::ifstream file(folder / "data" / "store.json");
  // With exceptions off, a missing or malformed file gives a value that is not an object, so the
  // next check fails cleanly instead of throwing.
  const auto store = nlohmann::json::parse(file, nullptr, false);
  ASSERT_TRUE(store.is_object()) << log;
  // The stored value is a string holding JSON of its own, so it takes a second parse.
  const auto record = nlohmann::json::parse(store.value("Tolvermane", ""), nullptr, false);
  ASSERT_TRUE(record.is_object());
  EXPECT_EQ(record["musicOn"], false);
  EXPECT_EQ(record["soundOn"], false);
  // A new player has 20 coins and the reward adds 5 to 24, so 25 to 44 is accepted.
  const int coins = record["coins"];
  EXPECT_GE(coins, 20 + 5);  // the reward was claimed
  EXPECT_LE(coins, 20 + 24);
}

}  // namespace
