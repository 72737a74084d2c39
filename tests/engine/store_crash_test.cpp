// Kills a process that saves in a loop at random moments: after every kill the file on disk must
// be whole and hold the last save the process said was done, or the one it was writing.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "data/save_record.h"
#include "data/save_variables.h"
#include "engine/log.h"
#include "engine/store.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

int KillsWanted() {
  const char* wanted = std::getenv("STICKFIX_CRASH_KILLS");
  return wanted ? std::atoi(wanted) : 200;
}

// The delays before each kill are drawn from this seed; STICKFIX_CRASH_SEED replays a run that failed.
unsigned DelaySeed() {
  const char* given = std::getenv("STICKFIX_CRASH_SEED");
  return given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : std::random_device{}();
}

struct Saver {
  pid_t pid = -1;
  int acks = -1;  // read end of the saver's output
};

// `log`, when given, receives the saver's log.
Saver Start(const fs::path& folder, int coinsPerSave = 1, const fs::path& log = {}) {
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  if (!log.empty()) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::string program = STICKFIX_CRASH_SAVER, data = folder.string(), step = std::to_string(coinsPerSave);
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(data.c_str()), const_cast<char*>(step.c_str()),
                  nullptr};
  Saver saver;
  if (posix_spawn(&saver.pid, program.c_str(), &actions, nullptr, argv, environ) != 0) saver.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  saver.acks = pipeEnds[0];
  return saver;
}

// Waits for the saver's first acknowledged save, by then it has opened the store and saved once, and
// returns its balance; -1 if the saver ended first.
long FirstSave(int acks) {
  long balance = 0;
  for (char c; ::read(acks, &c, 1) == 1;) {
    if (c == '\n') return balance;
    balance = balance * 10 + (c - '0');
  }
  return -1;
}

void Stop(const Saver& saver) {
  ::kill(saver.pid, SIGKILL);
  int status = 0;
  ::waitpid(saver.pid, &status, 0);
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The highest balance the saver said it had saved, reading until its end of the pipe closes.
long LastAcknowledged(int acks) {
  long last = -1, current = 0;
  bool inNumber = false;
  char buffer[4096];
  for (ssize_t n; (n = ::read(acks, buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (ssize_t i = 0; i < n; ++i) {
      if (buffer[i] == '\n') {
        if (inNumber) last = current;
        current = 0, inNumber = false;
      } else {
        current = current * 10 + (buffer[i] - '0'), inNumber = true;
      }
    }
  }
  return last;  // a line cut by the kill was never acknowledged
}

TEST(StoreCrashTest, EveryKillLeavesTheLastAcknowledgedSaveOrANewerOne) {
  std::string pattern = (fs::temp_directory_path() / "stickfix-crash-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path folder = fs::path(pattern) / "data";
  std::vector<std::string> log;
  const engine::LogSink previous = engine::SetLogSink([&](std::string_view line) { log.emplace_back(line); });

  const unsigned seed = DelaySeed();
  std::printf("kill delays drawn from seed %u (STICKFIX_CRASH_SEED=%u repeats them)\n", seed, seed);
  SCOPED_TRACE("STICKFIX_CRASH_SEED=" + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
  const int kills = KillsWanted();
  long acknowledged = 20;  // a new player's balance, so the first save (21) may land before it is acknowledged
  int torn = 0, lost = 0, killedMidWrite = 0, killedMidSave = 0;
  for (int kill = 0; kill < kills; ++kill) {
    Saver saver = Start(folder);
    ASSERT_GT(saver.pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(saver.pid, SIGKILL);
    int status = 0;
    ::waitpid(saver.pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself, status " << status;
    const long last = LastAcknowledged(saver.acks);
    ::close(saver.acks);
    if (last >= 0) acknowledged = last;

    log.clear();
    engine::FileStore store(folder);
    const bool midWrite = !log.empty() && log[0].find("removed the unfinished save") != std::string::npos;
    const bool whole = log.empty() || (midWrite && log.size() == 1);
    killedMidWrite += midWrite;
    SaveRecord record;
    const std::string text = store.GetString(SaveVariables::SAVE_NAME);
    if (!whole || (!text.empty() && !ReadRecord(text, record).empty())) {
      ++torn;
      ADD_FAILURE() << "kill " << kill << " left a damaged save: " << (log.empty() ? text : log[0]);
      continue;
    }
    if (text.empty()) continue;  // killed before its first save
    if (record.coins < acknowledged) {
      ++lost;
      ADD_FAILURE() << "kill " << kill << ": " << record.coins << " coins on disk, " << acknowledged
                    << " acknowledged";
    }
    EXPECT_LE(record.coins, acknowledged + 1) << "a save appeared that was never made";
    killedMidSave += record.coins == acknowledged + 1;
    acknowledged = record.coins;
  }
  engine::SetLogSink(previous);
  fs::remove_all(pattern);
  std::cout << "crash loop: " << kills << " kills, " << torn << " torn, " << lost << " lost; " << killedMidWrite
            << " killed inside a write, " << killedMidSave << " between putting a save in place and saying so; " << acknowledged << " coins at the end\n";
}

// Whatever lies where an older game kept its lock file, two runs on one folder never both save: the
// second adds a thousand coins per save, so any of its saves on disk would stand out.
TEST(TwoRunsTest, ASecondRunSavesNothingAndRemovesNothingWhateverLiesInTheFolder) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& lock)> plant;
  };
  const Case cases[] = {
      {"nothing", [](const fs::path&) {}},
      {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
      {"a dangling link", [](const fs::path& lock) { fs::create_symlink(lock.parent_path() / "gone" / "x", lock); }},
      {"a link to itself", [](const fs::path& lock) { fs::create_symlink(lock, lock); }},
      // Refused to a player's account; root opens it all the same.
      {"a file without permissions", [](const fs::path& lock) {
         std::ofstream(lock) << "";
         fs::permissions(lock, fs::perms::none);
       }},
      {"another user's file", [](const fs::path& lock) {
         std::ofstream(lock) << "";
         fs::permissions(lock, fs::perms::owner_read | fs::perms::owner_write);
         if (::geteuid() == 0) { EXPECT_EQ(::chown(lock.c_str(), 65534, 65534), 0); }
       }},
  };
  std::string pattern = (fs::temp_directory_path() / "stickfix-two-runs-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = fs::path(pattern) / "data", firstLog = fs::path(pattern) / "first.log",
                   secondLog = fs::path(pattern) / "second.log";
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.plant(folder / "store.lock");

    const Saver first = Start(folder, 1, firstLog);
    ASSERT_GT(first.pid, 0);
    const long firstSave = FirstSave(first.acks);
    ASSERT_GT(firstSave, 0);
    const Saver second = Start(folder, 1000, secondLog);
    ASSERT_GT(second.pid, 0);
    ASSERT_GT(FirstSave(second.acks), 0);
    // The second run goes on alone for a moment, so a save of its own would be the last one on disk.
    Stop(first);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    Stop(second);
    const long acknowledged = std::max(firstSave, LastAcknowledged(first.acks));
    ::close(first.acks), ::close(second.acks);

    SaveRecord record;
    const std::string text = engine::FileStore(folder).GetString(SaveVariables::SAVE_NAME);
    ASSERT_TRUE(ReadRecord(text, record).empty()) << text;
    EXPECT_GE(record.coins, acknowledged);
    EXPECT_LE(record.coins, acknowledged + 1) << "the second run's save is on disk";
    const std::string firstSays = ReadAll(firstLog), secondSays = ReadAll(secondLog);
    EXPECT_EQ(firstSays.find("not saved"), std::string::npos) << firstSays;
    EXPECT_NE(secondSays.find("saves nothing"), std::string::npos) << secondSays;
  }
  fs::remove_all(pattern);
}

}  // namespace
