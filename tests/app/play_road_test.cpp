#include <iomanip>
#include <sstream>
#include <string>

#include "game_run.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A new player's first session, stage by stage, in the names a script clicks. Level 1 of the first pack is
// 6-0=0: the 0's upper right stick dropped on its middle makes 6-6=0.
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

std::time_t ReadLocalTime(const std::string& text) {
  std::tm tm{};
  std::istringstream in(text);
  in >> std::get_time(&tm, "%m/%d/%Y %H:%M:%S");
  if (in.fail()) return 0;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

class PlayRoad : public GameRun {
 protected:
  // Plays the road's first `stages` stages in one run on a fresh data folder.
  Session PlayRoadTo(int stages) {
    fs::remove_all(data());
    std::string script;
    for (int i = 0; i < stages; ++i) script += ROAD[i];
    return Play(script);
  }
};

enum class Reward { NEVER_CLAIMED, CLAIMED_IN_THE_RUN };

void ExpectRecord(const Session& run, const json& progress, int coins, Reward reward, bool music, bool sound) {
  ExpectSaved(run, progress, coins, music, sound);
  if (::testing::Test::HasFatalFailure()) return;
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

  // Level 2 (3-5+2=2) is open: the 5's upper left stick dropped on its upper right makes 3-3+2=2.
  const Session second = Play(
      "wait 3\nclick @StartButton\nwait 40\nclick @Pack1\nwait 40\nclick @Level2\nwait 40\n"
      "drag @Cluster3/Slot2 @Cluster3/Slot3\nwait 40\n");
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
