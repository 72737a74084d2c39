#include <string>

#include "game_run.h"

namespace {

using nlohmann::json;

// A new player's first session with the keyboard alone, stage by stage. The keys start on each screen's
// natural control: Play, the newest open pack, the next level, Next, the hint's Show answer. On level 1, 6-0=0,
// the cursor starts on the 6's top stick; two steps right, by the first 0's upper left, reach its upper right,
// and carried down into the middle it makes 6-6=0.
const char* const KEY_ROAD[] = {
    // title, first pack
    "wait 3\nkey Return\nwait 40\nkey Return\nwait 40\n",
    // first level solved by keys
    "key Return\nwait 40\nkey Right\nkey Right\nkey Return\nkey Down\nkey Return\nwait 40\n",
    // next level, its answer bought
    "key Return\nwait 40\nkey H\nwait 30\nkey Return\nwait 5\n",
    // back to the title, one layer a key, where Play is shown again
    "key Escape\nwait 20\nkey Escape\nwait 40\nkey Escape\nwait 40\nkey Escape\nwait 30\nmove @StartButton\n",
};
constexpr int STAGES = sizeof KEY_ROAD / sizeof KEY_ROAD[0];

class KeyRoad : public GameRun {
 protected:
  Session PlayTo(int stages) {
    std::filesystem::remove_all(data());
    std::string script;
    for (int i = 0; i < stages; ++i) script += KEY_ROAD[i];
    return Play(script);
  }
};

// Neither switch is touched on these roads.
void ExpectRecord(const Session& run, const json& progress, int coins) { ExpectSaved(run, progress, coins, true, true); }

TEST_F(KeyRoad, ANewPlayersFirstSessionWithKeysAloneLeavesItsRecordAfterEachStage) {
  const Session first = PlayTo(1);
  ASSERT_EQ(first.status, 0) << first.log;
  EXPECT_EQ(first.text, "") << "nothing has changed, so nothing is saved";
  ExpectRecord(PlayTo(2), {{"0", 1}}, 20 + 1);
  ExpectRecord(PlayTo(3), {{"0", 1}}, 21 - 5);
  ExpectRecord(PlayTo(STAGES), {{"0", 1}}, 16);
}

// Level 30 of the first pack, 2+2=7, wants two moves: the second 2's lower left stick to its lower right and its
// upper right to its upper left make 2+5=7. From the first 2's top, the D-pad goes right to the plus's upright,
// the nearest stick that way, and on to the second 2's lower left; after that move, up by its middle to its
// upper right. The first move is counted unjudged, the second solves the level.
TEST_F(KeyRoad, ATwoMoveLevelIsSolvedWithTheGamepadAlone) {
  std::filesystem::create_directories(data());
  const std::string saved = R"({"standardPackProgress":{"0":29},"coins":20,"lastReward":"01/01/2024 12:00:00",)"
                            R"("musicOn":true,"soundOn":true})";
  std::ofstream(data() / "store.json") << json({{"Tolvermane", saved}}).dump();
  const std::string toTheLevel = "wait 3\npad start\nwait 40\npad a\nwait 40\npad a\nwait 40\n";
  const std::string firstMove = "pad dpright\npad dpright\npad a\npad dpright\npad a\n";
  const std::string secondMove = "pad dpup\npad dpup\npad a\npad dpleft\npad a\nwait 40\n";

  Session run = Play(toTheLevel + firstMove + "move @RestartButton\n");
  ExpectRecord(run, {{"0", 29}}, 20);

  run = Play(toTheLevel + firstMove + secondMove + "move @NextButton\n");
  ExpectRecord(run, {{"0", 30}}, 21);
  // B walks back from the board to the title, one layer a press.
  run = Play(toTheLevel + "pad b\nwait 40\npad b\nwait 40\npad b\nwait 30\nmove @StartButton\n");
  ASSERT_EQ(run.status, 0) << run.log;
}

}  // namespace
