#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A new player's first session, stage by stage, in the names a script clicks. Level 1 of the first pack is
// 1+0=7: the 0's upper right stick dropped on its middle makes 1+6=7.
const char* const ROAD[] = {
    // title, first pack
    "wait 3\nclick @StartButton\nwait 40\nclick @Pack1\nwait 40\n",
    // first level solved by dragging
    "click @Level1\nwait 40\ndrag @Cluster3/Slot3 @Cluster3/Slot4\nwait 40\n",
    // next level, its answer bought
    "click @NextButton\nwait 40\nclick @HintButton\nwait 30\nclick @ShowAnswerButton\nwait 5\n",
    // back to the levels and the packs
    "click @HintCloseButton\nwait 20\nclick @BoardBackButton\nwait 40\nclick @LevelsBackButton\nwait 40\n",
    // daily reward claimed
    "click @RewardButton\nwait 5\nclick @RewardCard2\nwait 45\nclick @RewardCloseButton\nwait 20\n",
    // music switched off
    "click @SettingsButton\nwait 5\nclick @MusicButton\nwait 3\n",
    // sound switched off
    "click @SoundButton\nwait 3\nclick @SettingsBackButton\nwait 5\n",
    // back to the title, and quit from there
    "click @PacksBackButton\nwait 30\nback\n",
};
constexpr int STAGES = sizeof ROAD / sizeof ROAD[0];

// What one run of the game left behind.
struct Session {
  int status = -1;
  std::string log;
  std::time_t started = 0, ended = 0;
  std::string text;  // the record's text under the game's key
  json record;       // that text read, or null when it is empty
};

std::time_t ReadLocalTime(const std::string& text) {
  std::tm tm{};
  std::istringstream in(text);
  in >> std::get_time(&tm, "%m/%d/%Y %H:%M:%S");
  if (in.fail()) return 0;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

// Runs the game binary headless on a data folder of the test's own, which it removes at the end.
class PlayRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("stickfix_play_road-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Plays a script on the data folder, then reads the record back from store.json. The window is small since
  // drawing is most of a run's time.
  Session Play(const std::string& script) {
    const fs::path file = folder_ / "script.txt";
    std::ofstream(file) << script;
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(STICKFIX_BINARY) +
                                "' --size 480x270 --data-dir '" + (folder_ / "data").string() + "' --script '" +
                                file.string() + "' 2>'" + (folder_ / "stderr.txt").string() + "'";
    Session run;
    run.started = std::time(nullptr);
    const int status = std::system(command.c_str());
    run.ended = std::time(nullptr);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(folder_ / "stderr.txt");
    run.log.assign(std::istreambuf_iterator<char>(err), {});
    std::ifstream in(folder_ / "data" / "store.json");
    const json store = json::parse(in, nullptr, false);
    if (store.is_object() && store.value("Tolvermane", json()).is_string()) run.text = store["Tolvermane"];
    if (!run.text.empty()) run.record = json::parse(run.text, nullptr, false);
    return run;
  }

  // Plays the road's first `stages` stages in one run on a fresh data folder.
  Session PlayRoadTo(int stages) {
    fs::remove_all(folder_ / "data");
    std::string script;
    for (int i = 0; i < stages; ++i) script += ROAD[i];
    return Play(script);
  }

  fs::path folder_;
};

enum class Reward { NEVER_CLAIMED, CLAIMED_IN_THE_RUN };

json Member(const Session& run, const char* name) {
  return run.record.is_object() ? run.record.value(name, json()) : json();
}

void ExpectRecord(const Session& run, const json& progress, int coins, Reward reward, bool music, bool sound) {
  ASSERT_EQ(run.status, 0) << run.log;
  ASSERT_TRUE(run.record.is_object()) << "record: '" << run.text << "'\n" << run.log;
  EXPECT_EQ(Member(run, "standardPackProgress"), progress) << run.text;
  EXPECT_EQ(Member(run, "coins"), coins) << run.text;
  EXPECT_EQ(Member(run, "musicOn"), music) << run.text;
  EXPECT_EQ(Member(run, "soundOn"), sound) << run.text;
  const json lastReward = Member(run, "lastReward");
  ASSERT_TRUE(lastReward.is_string()) << run.text;
  const std::time_t last = ReadLocalTime(lastReward.get<std::string>());
  // A new player's last reward is the start-up a day back, so that one is on offer at once.
  const std::time_t shift = reward == Reward::NEVER_CLAIMED ? 24 * 60 * 60 : 0;
  EXPECT_GE(last, run.started - shift) << run.text;
  EXPECT_LE(last, run.ended - shift) << run.text;
}

TEST_F(PlayRoad, EachStageOfANewPlayersFirstSessionLeavesItsRecordOnDisk) {
  Session run = PlayRoadTo(1);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.text, "") << "nothing has changed, so nothing is saved";

  ExpectRecord(PlayRoadTo(2), {{"0", 1}}, 20 + 1, Reward::NEVER_CLAIMED, true, true);
  ExpectRecord(PlayRoadTo(3), {{"0", 1}}, 21 - 5, Reward::NEVER_CLAIMED, true, true);
  ExpectRecord(PlayRoadTo(4), {{"0", 1}}, 16, Reward::NEVER_CLAIMED, true, true);

  run = PlayRoadTo(5);
  const int coins = Member(run, "coins").is_number_integer() ? Member(run, "coins").get<int>() : 0;
  EXPECT_GE(coins, 16 + 5);
  EXPECT_LE(coins, 16 + 24);
  ExpectRecord(run, {{"0", 1}}, coins, Reward::CLAIMED_IN_THE_RUN, true, true);
  // Runs repeat exactly, so the cards pay the same in every run of this road.
  ExpectRecord(PlayRoadTo(6), {{"0", 1}}, coins, Reward::CLAIMED_IN_THE_RUN, false, true);
  ExpectRecord(PlayRoadTo(7), {{"0", 1}}, coins, Reward::CLAIMED_IN_THE_RUN, false, false);
  ExpectRecord(PlayRoadTo(STAGES), {{"0", 1}}, coins, Reward::CLAIMED_IN_THE_RUN, false, false);
}

TEST_F(PlayRoad, ASecondRunOnTheSameDataStartsWhereTheFirstEnded) {
  const Session first = PlayRoadTo(STAGES);
  ASSERT_EQ(first.status, 0) << first.log;
  ASSERT_TRUE(first.record.is_object()) << first.text;

  // Level 2 (5=1+2) is open: the 5's upper left stick dropped on its upper right makes 3=1+2.
  const Session second = Play(
      "wait 3\nclick @StartButton\nwait 40\nclick @Pack1\nwait 40\nclick @Level2\nwait 40\n"
      "drag @Cluster1/Slot2 @Cluster1/Slot3\nwait 40\n");
  ASSERT_EQ(second.status, 0) << second.log;
  ASSERT_TRUE(second.record.is_object()) << second.text;
  EXPECT_EQ(Member(second, "standardPackProgress"), json({{"0", 2}})) << second.text;
  ASSERT_TRUE(Member(first, "coins").is_number_integer()) << first.text;
  EXPECT_EQ(Member(second, "coins"), Member(first, "coins").get<int>() + 1) << second.text;
  EXPECT_EQ(Member(second, "lastReward"), Member(first, "lastReward")) << second.text;
  EXPECT_EQ(Member(second, "musicOn"), false) << second.text;
  EXPECT_EQ(Member(second, "soundOn"), false) << second.text;
}

}  // namespace
