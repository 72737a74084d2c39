/*
 * Checks the player's saved record: what a start reads from the store, what each change writes
 * back, and how times become text and are read again. A test puts JSON under the main key or
 * leaves the store empty, starts a run over it, and compares the values in memory with the text
 * left in the store. The store belongs to the fixture and the runs only refer to it, so a later
 * run finds what an earlier one wrote. A record that is damaged is also copied to a numbered key
 * of its own, and captured log lines tell a clean load from a damaged one.
 */
#include "data/save_variables.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "menus/main_packs_controller.h"
#include "services/audio_manager.h"
#include "tests/support/test_scene.h"

namespace {

using namespace std::chrono;
using Entries = std::vector<PackProgress::Entry>;

// The clock stands still at this time unless a test moves it, so saved times can be compared as
// exact text.
const engine::LocalTime NOW = local_days{2024y / March / 15} + 14h + 5min + 9s;
// Where the first damaged record is copied; a different one after it gets the next number.
constexpr const char* ASIDE = "Tolvermane.damaged-1";

// Copies the entries to a vector so that a comparison covers their order too, which follows the
// stored text and then the order of completion.
std::vector<PackProgress::Entry> EntriesOf(const PackProgress& progress) { return {progress.begin(), progress.end()}; }

// A run of the game over a store that outlives it, as the player's disk does.
struct GameRun {
  explicit GameRun(engine::KeyValueStore& disk) : store(disk) {}
  // Only a reference, so the store must live longer than the run.
  engine::KeyValueStore& store;
  engine::NullAudio audio;
  engine::FixedClock clock{NOW};
  engine::SeededRandom random;
  engine::RecordingPlatform platform;
  engine::MemoryResources resources;
  // Members are built in the order they are declared, so the scene must come after the services it
  // is given and before the objects added to it.
  engine::Scene scene{{audio, store, clock, random, platform, resources}};
  engine::GameObject& services = scene.world().AddChild("Services");
  SaveVariables& save = services.AddComponent<SaveVariables>();
  AudioManager& audioManager = services.AddComponent<AudioManager>();

  // No frames run here, so both components are prepared by hand, the saved values first.
  SaveVariables& Start() {
    save.Prepare();
    audioManager.Prepare();
    return save;
  }
};

struct SaveVariablesTest : testing::Test {
  engine::MemoryStore disk;
  std::vector<std::string> log;
  // Setting a sink returns the one before it, which TearDown puts back. The lambda writes to this
  // fixture's log and must not be called once the fixture is gone.
  engine::LogSink previous = engine::SetLogSink([this](std::string_view line) { log.emplace_back(line); });
  void TearDown() override { engine::SetLogSink(previous); }

  // Replaces the main record and starts a run over it. The run has references to parts of its own
  // scene, so it is built on the heap and handed over by pointer. A caller that drops the result
  // ends the run at once.
  std::unique_ptr<GameRun> StartWith(const std::string& stored) {
    disk.SetString("Tolvermane", stored);
    auto run = std::make_unique<GameRun>(disk);
    run->Start();
    return run;
  }
};

TEST_F(SaveVariablesTest, FirstRunCreatesTheEmptyKeyAndOffersTheReward) {
  GameRun run(disk);
  SaveVariables& save = run.Start();
  EXPECT_EQ(SaveVariables::instance, &save);
  ASSERT_TRUE(disk.HasKey("Tolvermane"));
  // The first start writes an empty value, so the key exists before anything has been saved.
  EXPECT_EQ(disk.GetString("Tolvermane"), "");
  EXPECT_TRUE(save.standardPackProgress.empty());
  EXPECT_EQ(save.coins, 20);
  // With no claim on record the last reward counts as a day ago. That is an earlier calendar day,
  // which is what puts the reward on offer.
  EXPECT_EQ(save.lastReward, NOW - days{1});
  EXPECT_LT(floor<days>(save.lastReward), floor<days>(NOW));
  EXPECT_TRUE(save.musicOn);
  EXPECT_TRUE(save.soundOn);
  EXPECT_TRUE(log.empty());
}

// One stored text and the values expected from it. What the text lacks or spoils is expected at
// its default: no progress, 20 coins, a reward a day ago, music and sound on.
struct Loaded {
  const char* stored;
  Entries progress;
  std::int32_t coins;
  engine::LocalTime lastReward;
  bool musicOn, soundOn;
};

const engine::LocalTime DEFAULT_REWARD = NOW - days{1};
const engine::LocalTime EARLIER = local_days{2024y / March / 14} + 9h + 30min;

TEST_F(SaveVariablesTest, LoadsWhatEarlierRunsWrote) {
  // Fractions of a coin are cut towards zero, so 57.9 gives 57 and -3.9 gives -3, not -4. Members
  // may come in any order, and unknown ones are passed over without a log line.
  const Loaded cases[] = {
      {R"({"coins":57})", {}, 57, DEFAULT_REWARD, true, true},
      {R"({"coins":57.9})", {}, 57, DEFAULT_REWARD, true, true},
      {R"({"coins":-3.9})", {}, -3, DEFAULT_REWARD, true, true},
      {R"({"standardPackProgress":{"0":100,"1":37},"coins":12,"lastReward":"03/14/2024 09:30:00",)"
       R"("musicOn":false,"soundOn":true})",
       {{0, 100}, {1, 37}}, 12, EARLIER, false, true},
      {R"({"soundOn":false,"other":[1],"standardPackProgress":{"4":1,"2":50},"lastReward":"03/14/2024 09:30:00"})",
       {{4, 1}, {2, 50}}, 20, EARLIER, true, false},
      // Numbers beyond a double's range in a member nobody reads cost nothing.
      {R"({"other":[1e400,-2E+999,1.5e-999],"coins":57,"musicOn":false})", {}, 57, DEFAULT_REWARD, false, true},
  };
  for (const Loaded& c : cases) {
    SCOPED_TRACE(c.stored);
    auto run = StartWith(c.stored);
    EXPECT_EQ(EntriesOf(run->save.standardPackProgress), c.progress);
    EXPECT_EQ(run->save.coins, c.coins);
    EXPECT_EQ(run->save.lastReward, c.lastReward);
    EXPECT_EQ(run->save.musicOn, c.musicOn);
    EXPECT_EQ(run->save.soundOn, c.soundOn);
    EXPECT_EQ(disk.GetString("Tolvermane"), c.stored) << "loading alone writes nothing";
    EXPECT_FALSE(disk.HasKey(ASIDE));
  }
  EXPECT_TRUE(log.empty());
}

// Depth 3 gives "[[[]]]", which is valid JSON, so nothing but its depth can be the reason for
// refusing it.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(SaveVariablesTest, ADamagedRecordLosesOnlyWhatIsDamagedAndIsKeptAside) {
  constexpr auto MAX = std::numeric_limits<std::int32_t>::max();
  constexpr auto MIN = std::numeric_limits<std::int32_t>::min();
  // The padding alone is as long as the limit, so the whole text is over it. It is refused before
  // parsing, and the 57 coins in it are not read.
  const std::string huge = R"({"coins":57,"pad":")" + std::string(SaveRecord::MAX_BYTES, 'x') + R"("})";
  const std::string deep = R"({"coins":57,"pad":)" + Nested(100) + "}";
  // A 1 followed by 400 zeros is past a double's largest value, about 1.8e308. The coins are held
  // at the maximum and the reward time before them still counts.
  const std::string longInteger = R"({"lastReward":"03/14/2024 09:30:00","coins":1)" + std::string(400, '0') + "}";
  // The cases point into the three strings above, which must therefore outlive them. Progress is
  // held to at most 100, so 150 becomes 100, while a negative value drops its entry and 0 stays. A
  // pack named "01" is dropped rather than read as 1. Coins are held within 32 bits, so 1e12
  // becomes 2147483647.
  const std::vector<Loaded> cases = {
      // A member of the wrong kind.
      {R"({"standardPackProgress":{"1":3},"coins":"57","musicOn":false})", {{1, 3}}, 20, DEFAULT_REWARD, false, true},
      {R"({"standardPackProgress":[3],"coins":57})", {}, 57, DEFAULT_REWARD, true, true},
      {R"({"coins":57,"musicOn":"no","soundOn":false})", {}, 57, DEFAULT_REWARD, true, false},
      {R"({"coins":null,"soundOn":1,"lastReward":"03/14/2024 09:30:00"})", {}, 20, EARLIER, true, true},
      // Progress entries whose name or value is not an integer.
      {R"({"standardPackProgress":{"x":4,"0":7,"1":"5","2":2.5,"3":8},"coins":57})", {{0, 7}, {3, 8}}, 57,
       DEFAULT_REWARD, true, true},
      // A reward time that does not read back.
      {R"({"coins":57,"lastReward":"2024-03-14T09:30:00"})", {}, 57, DEFAULT_REWARD, true, true},
      {R"({"coins":57,"lastReward":"02/30/2024 09:30:00","musicOn":false})", {}, 57, DEFAULT_REWARD, false, true},
      {R"({"coins":57,"lastReward":20240314})", {}, 57, DEFAULT_REWARD, true, true},
      // Not a JSON object at all, or refused before parsing.
      {"coins=57", {}, 20, DEFAULT_REWARD, true, true},
      {R"({"coins":57)", {}, 20, DEFAULT_REWARD, true, true},
      {"[57]", {}, 20, DEFAULT_REWARD, true, true},
      {huge.c_str(), {}, 20, DEFAULT_REWARD, true, true},
      {deep.c_str(), {}, 20, DEFAULT_REWARD, true, true},
      // Values a hand edit could hold that the game cannot: clamped or dropped.
      {R"({"standardPackProgress":{"0":150,"7":3,"-1":2,"2":-4,"3":0,"1":4,"01":9},"coins":57})",
       {{0, 100}, {3, 0}, {1, 4}}, 57, DEFAULT_REWARD, true, true},
      {R"({"coins":1e12})", {}, MAX, DEFAULT_REWARD, true, true},
      {R"({"coins":-99999999999})", {}, MIN, DEFAULT_REWARD, true, true},
      {R"({"coins":18446744073709551615})", {}, MAX, DEFAULT_REWARD, true, true},
      // Beyond a double's range: that member alone is out of range.
      {R"({"coins":1e400,"musicOn":false})", {}, MAX, DEFAULT_REWARD, false, true},
      {R"({"soundOn":false,"coins":-1e400})", {}, MIN, DEFAULT_REWARD, true, false},
      {longInteger.c_str(), {}, MAX, EARLIER, true, true},
      {R"({"standardPackProgress":{"0":1e400,"1":4},"coins":57})", {{1, 4}}, 57, DEFAULT_REWARD, true, true},
  };
  for (const Loaded& c : cases) {
    // Cut to 120 characters because one of the texts is longer than the record limit.
    SCOPED_TRACE(std::string(c.stored).substr(0, 120));
    // Removes the copy left by the case before; with it still there, this record would be kept
    // under the next number and the check on the first key would fail.
    disk.DeleteAll();
    log.clear();
    auto run = StartWith(c.stored);
    EXPECT_EQ(EntriesOf(run->save.standardPackProgress), c.progress);
    EXPECT_EQ(run->save.coins, c.coins);
    EXPECT_EQ(run->save.lastReward, c.lastReward);
    EXPECT_EQ(run->save.musicOn, c.musicOn);
    EXPECT_EQ(run->save.soundOn, c.soundOn);
    EXPECT_GE(log.size(), 2u);
    EXPECT_EQ(disk.GetString(ASIDE), c.stored);
    // Adds nothing but still saves, which replaces the damaged text under the main key.
    run->save.AddCoins(0);
    EXPECT_NE(disk.GetString("Tolvermane"), c.stored);
    EXPECT_EQ(disk.GetString(ASIDE), c.stored) << "the next save leaves the copy alone";
  }
}

TEST_F(SaveVariablesTest, ADamagedRecordIsKeptAsideOnceHoweverOftenItLoads) {
  // The result is dropped, so each run has ended before the next one starts. Loading the same text
  // again finds its copy already there; the third text differs and gets a second key without
  // touching the first.
  StartWith(R"({"coins":"57"})");
  StartWith(R"({"coins":"57"})");
  EXPECT_FALSE(disk.HasKey("Tolvermane.damaged-2"));
  StartWith(R"({"coins":"58"})");
  EXPECT_EQ(disk.GetString(ASIDE), R"({"coins":"57"})");
  EXPECT_EQ(disk.GetString("Tolvermane.damaged-2"), R"({"coins":"58"})");
}

// level counts from 0, while progress is the number of levels done in a pack.
struct Completion {
  const char* progressBefore;
  std::int32_t pack, level;
  bool coinGranted;
  Entries progressAfter;
};

TEST_F(SaveVariablesTest, CompleteLevelGrantsACoinOnlyTheFirstTime) {
  // Finishing level n raises the pack's progress to n + 1 and pays a coin only if that is more
  // than before. With 4 done, level 4 gives 5 and a coin, while level 2 leaves 4 and pays nothing.
  // A pack not yet in the record is added at the end.
  const Completion cases[] = {
      {"{}", 2, 0, true, {{2, 1}}},
      {R"({"2":1})", 2, 0, false, {{2, 1}}},
      {R"({"0":4})", 0, 4, true, {{0, 5}}},
      {R"({"0":4})", 0, 2, false, {{0, 4}}},
      {R"({"0":100})", 0, 99, false, {{0, 100}}},
      {R"({"3":7,"0":4})", 0, 4, true, {{3, 7}, {0, 5}}},
      {R"({"3":7})", 1, 0, true, {{3, 7}, {1, 1}}},
  };
  for (const Completion& c : cases) {
    SCOPED_TRACE(std::string(c.progressBefore) + " pack " + std::to_string(c.pack) + " level " +
                 std::to_string(c.level));
    auto run = StartWith(std::string(R"({"coins":30,"standardPackProgress":)") + c.progressBefore + "}");
    EXPECT_EQ(run->save.CompleteLevel(c.pack, c.level), c.coinGranted);
    EXPECT_EQ(EntriesOf(run->save.standardPackProgress), c.progressAfter);
    EXPECT_EQ(run->save.coins, c.coinGranted ? 31 : 30);

    // The same level is completed again, now without a coin. Emptying the record first shows that
    // this completion writes too.
    disk.SetString("Tolvermane", "");
    run->save.CompleteLevel(c.pack, c.level);
    EXPECT_FALSE(disk.GetString("Tolvermane").empty()) << "every completion writes the record";
  }
}

TEST_F(SaveVariablesTest, SaveThenLoadGivesBackEveryValueToTheSecond) {
  GameRun first(disk);
  SaveVariables& save = first.Start();
  save.CompleteLevel(3, 9);
  save.CompleteLevel(0, 0);
  // Moves the clock from 14:05:09 to 17:05:16, the time the claim must record.
  first.clock.now = NOW + 3h + 7s;
  save.ClaimDailyRewards(7);
  // Two completions and the claim bring 20 coins to 29, and this leaves the 24 in the record.
  save.ReduceCoins(5);
  save.SetSound();
  save.SetMusic();
  EXPECT_EQ(disk.GetString("Tolvermane"),
            R"({"standardPackProgress":{"3":10,"0":1},"coins":24,"lastReward":"03/15/2024 17:05:16",)"
            R"("musicOn":false,"soundOn":false})");

  GameRun second(disk);
  SaveVariables& loaded = second.Start();
  EXPECT_EQ(loaded.standardPackProgress, save.standardPackProgress);
  EXPECT_EQ(loaded.coins, 24);
  EXPECT_EQ(loaded.lastReward, NOW + 3h + 7s);
  EXPECT_FALSE(loaded.musicOn);
  EXPECT_FALSE(loaded.soundOn);
  EXPECT_TRUE(log.empty());
}

TEST_F(SaveVariablesTest, AClaimPastTheYear9999LoadsCleanlyAndIsNotOfferedAgain) {
  // A year past 9999 does not fit the four digits of the saved form, so the claim is stored as the
  // last second of 9999. The loaded time is then months before the clock, and the reward must
  // still not be offered on that day or the two after it.
  const engine::LocalTime future = local_days{year{10000} / June / 1} + 8h;
  {
    GameRun first(disk);
    first.clock.now = future;
    SaveVariables& save = first.Start();
    EXPECT_TRUE(MainPacksController::IsRewardAvailable(save.lastReward, future)) << "a new player's reward";
    save.ClaimDailyRewards(7);
    EXPECT_FALSE(MainPacksController::IsRewardAvailable(save.lastReward, future));
  }
  for (int start = 0; start < 3; ++start) {
    GameRun next(disk);
    next.clock.now = future + days{start};
    SaveVariables& loaded = next.Start();
    // The 20 coins of a new player plus the 7 claimed.
    EXPECT_EQ(loaded.coins, 27);
    EXPECT_FALSE(MainPacksController::IsRewardAvailable(loaded.lastReward, next.clock.now)) << "start " << start;
  }
  EXPECT_FALSE(disk.HasKey(ASIDE));
  // The message is built only when the check fails, and then the log has a first line to show.
  EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(SaveVariablesTest, CoinsMayGoNegativeButNeverWrapRound) {
  auto run = StartWith(R"({"coins":3})");
  run->save.ReduceCoins(5);
  EXPECT_EQ(run->save.coins, -2);
  // -2 plus the maximum is 2147483645, which still fits. The second addition would go past the end
  // and stops at the maximum, and the coin for the completed level leaves it there.
  run->save.AddCoins(std::numeric_limits<std::int32_t>::max());
  run->save.AddCoins(std::numeric_limits<std::int32_t>::max());
  run->save.CompleteLevel(0, 0);
  EXPECT_EQ(run->save.coins, std::numeric_limits<std::int32_t>::max());
}

TEST_F(SaveVariablesTest, FlippingMusicTwiceWritesTwiceAndEndsAsItWas) {
  auto run = StartWith(R"({"coins":3})");
  run->save.SetMusic();
  EXPECT_FALSE(run->save.musicOn);
  EXPECT_NE(disk.GetString("Tolvermane").find(R"("musicOn":false)"), std::string::npos);
  // Emptied between the flips, so the text found afterwards must come from the second one.
  disk.SetString("Tolvermane", "");
  run->save.SetMusic();
  EXPECT_TRUE(run->save.musicOn);
  EXPECT_NE(disk.GetString("Tolvermane").find(R"("musicOn":true)"), std::string::npos);
}

TEST_F(SaveVariablesTest, AStoreEmptiedUnderARunningGameGetsTheValuesBackAtTheNextSave) {
  auto run = StartWith(R"({"coins":"57"})");
  run->save.CompleteLevel(1, 0);
  // Clears the store behind the game's back. The values live on in memory: 20 coins, because "57"
  // is text and not a number, plus one for the level.
  disk.DeleteAll();
  EXPECT_FALSE(disk.HasKey("Tolvermane"));
  EXPECT_FALSE(disk.HasKey(ASIDE));
  EXPECT_EQ(run->save.coins, 21);
  // A change to one setting writes the whole record, so the progress and coins come back with it.
  run->save.SetSound();
  EXPECT_EQ(disk.GetString("Tolvermane"),
            R"({"standardPackProgress":{"1":1},"coins":21,"lastReward":"03/14/2024 14:05:09",)"
            R"("musicOn":true,"soundOn":false})");
}

TEST_F(SaveVariablesTest, ResettingTheDataEmptiesTheStoreWhileTheGameKeepsItsValues) {
  auto run = StartWith("not a record");  // kept aside under a second key
  ASSERT_TRUE(disk.HasKey(ASIDE));
  run->save.AddCoins(5);
  // Removes the main key and the copy, but leaves the loaded values alone. The text could not be
  // read, so the coins are 20 plus 5, and the next save writes them out again.
  run->save.ResetData();
  EXPECT_FALSE(disk.HasKey("Tolvermane"));
  EXPECT_FALSE(disk.HasKey(ASIDE));
  EXPECT_EQ(run->save.coins, 25);
  run->save.SetSound();
  EXPECT_NE(disk.GetString("Tolvermane").find(R"("coins":25)"), std::string::npos);
}

// A clock past the year 9999 would write a five-digit year that no later start can read.
TEST(RewardTimeText, EveryTimeWrittenReadsBack) {
  const engine::LocalTime lastSecond = local_days{year{9999} / December / 31} + 23h + 59min + 59s;
  const engine::LocalTime firstSecond{local_days{year{0} / January / 1}};
  // Each pair is the time written and the time expected back. Times outside the years 0 to 9999
  // are moved to the nearer end when written, so one second past the last comes back as the last.
  const std::pair<engine::LocalTime, engine::LocalTime> cases[] = {
      {NOW, NOW},
      {lastSecond, lastSecond},
      {lastSecond + 1s, lastSecond},
      {local_days{year{10000} / June / 1} + 8h, lastSecond},
      {local_days{year{32767} / December / 31}, lastSecond},
      {firstSecond, firstSecond},
      {firstSecond - 1s, firstSecond},
      {local_days{year{-400} / March / 1}, firstSecond},
  };
  for (const auto& [written, readBack] : cases) {
    const std::string text = FormatLocalTime(written);
    EXPECT_EQ(ParseLocalTime(text), readBack) << text;
  }
}

TEST(RewardTimeText, ReadsBackOnlyTheFormItWrites) {
  // The last second of a leap day checks the longest February and the highest hour, minute and
  // second at once.
  const engine::LocalTime leapDay = local_days{2024y / February / 29} + 23h + 59min + 59s;
  EXPECT_EQ(FormatLocalTime(leapDay), "02/29/2024 23:59:59");
  EXPECT_EQ(ParseLocalTime("02/29/2024 23:59:59"), leapDay);
  EXPECT_EQ(FormatLocalTime(local_days{1999y / December / 1}), "12/01/1999 00:00:00");
  EXPECT_EQ(ParseLocalTime("12/01/1999 00:00:00"), engine::LocalTime{local_days{1999y / December / 1}});
  // Each text breaks the form in its own way: a day, month, hour, minute or second out of range, a
  // missing leading zero, extra text at the end, other separators, a letter among the digits, or
  // nothing at all. February 29 fails here because 2023 is not a leap year.
  for (const char* bad : {"02/29/2023 10:00:00", "13/01/2024 10:00:00", "00/10/2024 10:00:00", "01/10/2024 24:00:00",
                          "01/10/2024 10:60:00", "01/10/2024 10:00:60", "1/10/2024 10:00:00", "01/10/2024 10:00:00 PM",
                          "01-10-2024 10:00:00", "01/10/2024T10:00:00", "01/1a/2024 10:00:00", ""}) {
    EXPECT_EQ(ParseLocalTime(bad), std::nullopt) << bad;
  }
}

}  // namespace

namespace {

TEST_F(SaveVariablesTest, TheDaysPuzzlePaysOnceADayAndKeepsItsStreakBesideTheRecord) {
  const std::string record = R"({"standardPackProgress":{"0":3},"coins":7,"lastReward":"03/15/2024 08:00:00","musicOn":true,"soundOn":false})";
  auto run = StartWith(record);
  const int today = run->save.Today();
  // Days are numbered from 1 January 1970, by the run's own clock.
  EXPECT_EQ(today, static_cast<int>(floor<days>(NOW).time_since_epoch().count()));
  EXPECT_TRUE(run->save.SolveDailyPuzzle(today));
  // The day is already solved, so the second call pays nothing and the coins go from 7 to 8 once.
  EXPECT_FALSE(run->save.SolveDailyPuzzle(today));
  EXPECT_EQ(run->save.coins, 8);
  EXPECT_EQ(disk.GetString("Tolvermane"), R"({"standardPackProgress":{"0":3},"coins":8,"lastReward":"03/15/2024 08:00:00","musicOn":true,"soundOn":false})");
  // The streak has its own key and is kept as stretches of days, first and last; a single day has
  // the same date at both ends.
  EXPECT_EQ(disk.GetString("Tolvermane.daily"), R"({"solved":[["2024-03-15","2024-03-15"]],"best":0})");

  // Spoils the streak alone and starts a new run over the same store.
  disk.SetString("Tolvermane.daily", "{damaged");
  GameRun next(disk);
  next.Start();
  EXPECT_EQ(next.save.coins, 8);  // the record is untouched by a damaged streak
  EXPECT_EQ(next.save.streak.InARow(today), 0);
  // With the streak unreadable the day no longer counts as solved, so it can be solved and paid
  // again.
  EXPECT_TRUE(next.save.SolveDailyPuzzle(today));
}

}  // namespace
