/*
 * Checks that a save leaves either the previous file or the new one, and that a store does not
 * write over data it could not read, keep aside or lock. The fixture gives each test a fresh
 * folder path and gathers the log, while FaultyDisk stands between the store and the real file
 * system to make chosen steps fail. A live store holds its folder's lock, so a test closes one
 * store before it opens another that has to save; one opened beside a live store can just read.
 * The later tests call the disk layer directly, and the last one covers the store that lives in
 * memory.
 */
#include "engine/store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The steps of a save, as the device sees them, and of reading the file back.
enum class Step { LOCK, READ, OPEN, WRITE, SHORT_WRITE, FSYNC, CLOSE, RENAME, SYNC_FOLDER, REMOVE };

// Thrown where the process would have died.
struct Crash {};

// The real file system, with chosen steps failing with a chosen error, and an optional crash just
// before the rename. The steps inside one synced write leave on the device what they would.
class FaultyDisk : public PosixDisk {
 public:
  // Read at each call, so a test can open a store on a working disk and break it afterwards, or
  // mend it again while the store is still open.
  std::set<Step> failing;
  // One error for all the failing steps, so a case with two of them reports the same error twice.
  std::errc error = std::errc::io_error;
  bool crashBeforeRename = false;

  std::error_code TakeLock(const fs::path& folder, std::unique_ptr<Lock>& lock) override {
    // The error declared here hides the member of the same name; Fault is what reads the member.
    if (auto error = Fault(Step::LOCK)) return error;
    return PosixDisk::TakeLock(folder, lock);
  }
  std::error_code Read(const fs::path& file, std::size_t maxBytes, std::string& contents) override {
    if (auto error = Fault(Step::READ)) return error;
    return PosixDisk::Read(file, maxBytes, contents);
  }
  std::error_code WriteSynced(const fs::path& file, std::string_view contents) override {
    // A failed open makes no file, so nothing is written before the error goes back.
    if (auto error = Fault(Step::OPEN)) return error;
    // The comma drops the result of the real write and returns the fault. The empty file it made
    // stays behind, so the store has something to clean up.
    if (auto error = Fault(Step::WRITE)) return PosixDisk::WriteSynced(file, ""), error;
    if (auto error = Fault(Step::SHORT_WRITE)) return PosixDisk::WriteSynced(file, contents.substr(0, contents.size() / 2)), error;
    // Here and for a failed close the temporary holds the full contents, yet the store must still
    // treat the save as failed and leave the old file in place.
    if (auto error = Fault(Step::FSYNC)) return PosixDisk::WriteSynced(file, contents), error;
    if (auto error = Fault(Step::CLOSE)) return PosixDisk::WriteSynced(file, contents), error;
    return PosixDisk::WriteSynced(file, contents);
  }
  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    // By now the temporary has been written whole. The exception skips the store's own clean-up,
    // as a dying process would.
    if (crashBeforeRename) throw Crash{};
    if (auto error = Fault(Step::RENAME)) return error;
    return PosixDisk::Rename(from, to);
  }
  std::error_code SyncFolder(const fs::path& folder) override {
    // This step comes after the rename, so when it fails the new file is already in place.
    if (auto error = Fault(Step::SYNC_FOLDER)) return error;
    return PosixDisk::SyncFolder(folder);
  }
  std::error_code Remove(const fs::path& file) override {
    if (auto error = Fault(Step::REMOVE)) return error;
    return PosixDisk::Remove(file);
  }

 private:
  // A default error_code tests as false, so a step that is not chosen falls through to the real
  // disk.
  std::error_code Fault(Step step) const {
    return failing.contains(step) ? std::make_error_code(error) : std::error_code{};
  }
};

// Each test gets its own root in the temporary folder and a log sink that fills log_. Stores are
// opened on folder_, which does not exist at first, so a store has to make it unless the test has
// planted something there.
class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "stickfix-store-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so root_ may be set from the string only
    // after the call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    folder_ = root_ / "data";
    // The sink holds this, so TearDown puts the previous one back before the fixture goes away.
    previousSink_ = SetLogSink([this](std::string_view line) { log_.emplace_back(line); });
  }
  void TearDown() override {
    SetLogSink(previousSink_);
    fs::remove_all(root_);
  }

  fs::path File() const { return folder_ / FileStore::FILE_NAME; }

  static std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Makes the parent folders first, so a test can plant a file before any store has run. The
  // PosixDiskTest cases call a different WriteAll, one that takes a descriptor.
  static void WriteAll(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // Sorted because a directory is listed in no set order, and tests compare the whole list or pick
  // an entry by its position.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  bool Logged(const std::string& part) const {
    return std::any_of(log_.begin(), log_.end(), [&](const std::string& line) { return line.find(part) != line.npos; });
  }

  fs::path root_;
  fs::path folder_;
  std::vector<std::string> log_;
  LogSink previousSink_;
};

// JSON inside a string: its quotes have to be escaped in the store's own JSON file and come back
// unchanged.
const std::string RECORD = R"({"coins":3,"lastReward":"2024-05-01 10:00:00","musicOn":true})";

TEST_F(FileStoreTest, RoundTripAcrossReopenInAFolderItMade) {
  {
    // The block closes this store, which frees the folder's lock before the next one opens.
    FileStore store(folder_);
    store.SetString("Tolvermane", RECORD);
    store.SetString("line", "two\nlines \"quoted\" \\ é");
    // Sets the same key again, so the file must hold the second value alone.
    store.SetString("line", "three\nlines");
  }
  // No temporary and no lock file stay beside the store's file.
  EXPECT_EQ(Names(), std::vector<std::string>{FileStore::FILE_NAME});
  // Compared as parsed JSON, so the spacing and the order of the members do not matter.
  EXPECT_EQ(nlohmann::json::parse(ReadAll(File())),
            (nlohmann::json{{"Tolvermane", RECORD}, {"line", "three\nlines"}}));

  FileStore reopened(folder_);
  EXPECT_TRUE(reopened.HasKey("Tolvermane"));
  EXPECT_EQ(reopened.GetString("Tolvermane"), RECORD);
  EXPECT_EQ(reopened.GetString("line"), "three\nlines");
  EXPECT_FALSE(reopened.HasKey("absent"));
  // A missing key reads as an empty string; HasKey is what tells it from a key set to one.
  EXPECT_EQ(reopened.GetString("absent"), "");
  EXPECT_TRUE(log_.empty());
}

TEST_F(FileStoreTest, DeleteAllIsPersisted) {
  {
    FileStore store(folder_);
    store.SetString("Tolvermane", RECORD);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Tolvermane"));
  }
  FileStore reopened(folder_);
  EXPECT_FALSE(reopened.HasKey("Tolvermane"));
  // Deleting everything writes an empty object and does not remove the file.
  EXPECT_EQ(nlohmann::json::parse(ReadAll(File())), nlohmann::json::object());
}

TEST_F(FileStoreTest, CrashBetweenWriteAndRenameKeepsTheOldValue) {
  // This store is a temporary object, so it lets go of the folder at the end of the statement.
  FileStore(folder_).SetString("Tolvermane", "old");
  const std::string before = ReadAll(File());
  {
    FaultyDisk disk;
    disk.crashBeforeRename = true;
    FileStore store(folder_, disk);
    // The value reached the temporary but not the file, so the next start must go back to "old".
    EXPECT_THROW(store.SetString("Tolvermane", "new"), Crash);
  }
  EXPECT_EQ(ReadAll(File()), before);
  ASSERT_EQ(Names().size(), 2u);
  // The temporary's name begins with the file's own, so it sorts second.
  EXPECT_TRUE(Names()[1].starts_with(FileStore::TEMPORARY_PREFIX));

  // Opening removes the leftover temporary and does not take its contents for a save, whole though
  // they are.
  FileStore reopened(folder_);
  EXPECT_EQ(reopened.GetString("Tolvermane"), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{FileStore::FILE_NAME});
  EXPECT_TRUE(Logged("removed the unfinished save"));
}

struct SaveFault {
  std::string name;
  std::set<Step> failing;
  std::errc error;
  bool saved;      // the new file is in place all the same
  bool leftover;   // a temporary file stays until the next start removes it
};

// Seven steps with three errors each make 21 cases, and the failed removal makes 22. The folder
// sync is the one step after the rename, so it alone counts as saved.
std::vector<SaveFault> SaveFaults() {
  const std::pair<Step, const char*> steps[] = {{Step::OPEN, "open"},   {Step::WRITE, "write"},
                                                {Step::SHORT_WRITE, "short write"}, {Step::FSYNC, "fsync"},
                                                {Step::CLOSE, "close"}, {Step::RENAME, "rename"},
                                                {Step::SYNC_FOLDER, "folder sync"}};
  const std::pair<std::errc, const char*> errors[] = {{std::errc::no_space_on_device, "ENOSPC"},
                                                      {std::errc::io_error, "EIO"},
                                                      {std::errc::permission_denied, "EACCES"}};
  std::vector<SaveFault> faults;
  for (auto [step, stepName] : steps)
    for (auto [error, errorName] : errors)
      faults.push_back({std::string(stepName) + " " + errorName, {step}, error, step == Step::SYNC_FOLDER, false});
  // The store tries to delete its half-written temporary and cannot, so the folder holds two files
  // until the next start.
  faults.push_back({"short write, then its removal, EIO", {Step::SHORT_WRITE, Step::REMOVE}, std::errc::io_error,
                    false, true});
  return faults;
}

TEST_F(FileStoreTest, AFailingStepOfASaveLeavesThePreviousFileByteForByte) {
  for (const SaveFault& fault : SaveFaults()) {
    SCOPED_TRACE(fault.name);
    fs::remove_all(folder_);
    log_.clear();
    FileStore(folder_).SetString("Tolvermane", "old");
    const std::string before = ReadAll(File());
    {
      FaultyDisk disk;
      FileStore store(folder_, disk);
      // Set after the store has opened, so its lock and its first read work and the fault strikes
      // the save alone.
      disk.failing = fault.failing;
      disk.error = fault.error;
      store.SetString("Tolvermane", "new");
      // Memory takes the new value whether or not the disk did.
      EXPECT_EQ(store.GetString("Tolvermane"), "new");
      EXPECT_EQ(store.UnsavedChanges(), fault.saved ? 0 : 1);
      EXPECT_EQ(store.NotSavingReason(), "") << "one failed save does not stop the next";
      const std::string message = std::make_error_code(fault.error).message();
      EXPECT_TRUE(Logged(message)) << "the log does not say " << message;
      if (fault.saved) {
        EXPECT_TRUE(Logged("cannot sync the folder"));
        // With just the folder sync failing, the rename has been done and the file already holds
        // the new value.
        EXPECT_NE(ReadAll(File()), before);
      } else {
        EXPECT_TRUE(Logged("not saved"));
        EXPECT_TRUE(ReadAll(File()) == before);
        EXPECT_EQ(Names().size(), fault.leftover ? 2u : 1u);
      }
      // The change stays in memory and the next save that works carries it.
      disk.failing.clear();
      store.SetString("coins", "3");
      EXPECT_EQ(store.UnsavedChanges(), fault.saved ? 0 : 1);
    }
    // Both keys are there: a save writes all the values, so the one for "coins" carried the
    // earlier failed change with it.
    FileStore reopened(folder_);
    EXPECT_EQ(reopened.GetString("Tolvermane"), "new");
    EXPECT_EQ(reopened.GetString("coins"), "3");
    EXPECT_EQ(Names(), std::vector<std::string>{FileStore::FILE_NAME});
  }
}

TEST_F(FileStoreTest, DiskFullOnTheRealFileSystemLeavesThePreviousFile) {
  FileStore store(folder_);
  store.SetString("Tolvermane", "old");
  const std::string before = ReadAll(File());

  // A file-size limit makes the kernel refuse the write as a full disk would.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Just the soft limit is lowered, which lets the process raise it again without special rights.
  rlimit small = saved;
  small.rlim_cur = 4096;
  // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it leaves the
  // write to fail with an error that the store can handle.
  auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // 64 KiB against a limit of 4 KiB, so the write breaks off part of the way through.
  store.SetString("Tolvermane", std::string(64 * 1024, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(ReadAll(File()), before);
  // The part that did get written was in the temporary, and the store has removed it.
  EXPECT_EQ(Names(), std::vector<std::string>{FileStore::FILE_NAME});
  EXPECT_TRUE(Logged("not saved"));
}

TEST_F(FileStoreTest, ValuesTooLargeToReadBackAreNotWritten) {
  FileStore store(folder_);
  store.SetString("Tolvermane", "old");
  const std::string before = ReadAll(File());
  // The value alone is as large as a whole file may be, so the key and quotes push it over. Once
  // written, such a file would be set aside as damaged at the next start.
  store.SetString("big", std::string(FileStore::MAX_FILE_BYTES, 'x'));
  EXPECT_EQ(ReadAll(File()), before);
  EXPECT_TRUE(Logged("larger than 8 MiB"));
}

TEST_F(FileStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* name;
    std::string text;
    const char* fault;
  };
  // Balanced and well-formed, and at 200000 bytes far below the size cap, so the depth guard is
  // the only thing that can refuse it.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Each fault must be named in the log. The unclosed nest is also broken JSON, yet depth is what
  // gets reported, so the guard has to act before the parser complains. One nested member condemns
  // the whole file, the good string beside it included.
  const std::vector<Case> cases = {
      {"cut short", R"({"Tolvermane": "{\"coins)", "is not a JSON object"},
      {"an array", R"(["Tolvermane"])", "is not a JSON object"},
      {"a bare string", R"("Tolvermane")", "is not a JSON object"},
      {"empty", "", "is not a JSON object"},
      {"not UTF-8", "{\"Tolvermane\": \"\xff\xfe\"}", "is not a JSON object"},
      {"a member nested past the guard", "{\"Tolvermane\": \"ok\", \"a\": " + deep + "}", "nests too deep"},
      {"nested past the guard, unclosed", "{\"a\": " + std::string(1000000, '{'), "nests too deep"},
      {"over the size cap", "{\"a\": \"" + std::string(FileStore::MAX_FILE_BYTES, 'x') + "\"}", "larger than 8 MiB"},
  };
  for (const auto& [name, text, fault] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(folder_);
    log_.clear();
    WriteAll(File(), text);

    FileStore store(folder_);
    EXPECT_FALSE(store.HasKey("Tolvermane"));
    // Copies are numbered from 1, and the folder was emptied for this case.
    const fs::path aside = folder_ / (std::string(FileStore::DAMAGED_PREFIX) + "1");
    EXPECT_TRUE(ReadAll(aside) == text);
    EXPECT_TRUE(Logged(std::string(fault) + "; kept as"));

    store.SetString("Tolvermane", "fresh");
    // Opened while the first store still holds the folder, so this one reads the file and can
    // change nothing in it.
    EXPECT_EQ(FileStore(folder_).GetString("Tolvermane"), "fresh");
    EXPECT_TRUE(ReadAll(aside) == text);
  }
}

// A name already taken is passed over: with 1 in use, the newly damaged file becomes 2.
TEST_F(FileStoreTest, EarlierDamagedCopyIsNotOverwritten) {
  WriteAll(folder_ / (std::string(FileStore::DAMAGED_PREFIX) + "1"), "first");
  WriteAll(File(), "second");
  FileStore store(folder_);
  EXPECT_EQ(ReadAll(folder_ / (std::string(FileStore::DAMAGED_PREFIX) + "1")), "first");
  EXPECT_EQ(ReadAll(folder_ / (std::string(FileStore::DAMAGED_PREFIX) + "2")), "second");
}

TEST_F(FileStoreTest, UnreadableFileThatCannotBeSetAsideIsNeverOverwritten) {
  WriteAll(File(), R"({"Tolvermane": "old"})");
  const std::string before = ReadAll(File());
  FaultyDisk disk;
  // The file can be neither read nor moved out of the way, so its contents are unknown to the
  // store and exist nowhere else.
  disk.failing = {Step::READ, Step::RENAME};
  FileStore store(folder_, disk);
  EXPECT_TRUE(Logged("cannot be set aside"));

  // The disk works again, but this store must still not save: it never learned what the file held,
  // and a save would destroy it.
  disk.failing.clear();
  store.SetString("Tolvermane", "new");
  EXPECT_EQ(store.GetString("Tolvermane"), "new");
  EXPECT_EQ(ReadAll(File()), before);
}

TEST_F(FileStoreTest, NonStringMembersAreSkippedTheOthersKeptAndTheFileCopiedFirst) {
  // The number 1e400 does not fit a double, and that must cost its own member and not the whole
  // file. "5e400" is a string and is kept as it stands.
  const std::string text = R"({"a": "1", "b": 2, "c": {"x": "y"}, "d": null, "huge": 1e400, "e": "5e400"})";
  WriteAll(File(), text);
  const fs::path copy = folder_ / (std::string(FileStore::DAMAGED_PREFIX) + "1");
  {
    FileStore store(folder_);
    EXPECT_EQ(store.GetString("a"), "1");
    EXPECT_EQ(store.GetString("e"), "5e400");
    for (const char* key : {"b", "c", "d", "huge"}) {
      EXPECT_FALSE(store.HasKey(key)) << key;
      EXPECT_TRUE(Logged("\"" + std::string(key) + "\"")) << key;
    }
    // The copy is made on opening, before any save could drop the members that were skipped.
    EXPECT_EQ(ReadAll(copy), text);
    EXPECT_EQ(ReadAll(File()), text) << "the file stays until the next save";
    store.SetString("a", "2");
  }
  EXPECT_EQ(ReadAll(copy), text);
  FileStore reopened(folder_);
  EXPECT_EQ(reopened.GetString("a"), "2");
  EXPECT_EQ(reopened.GetString("e"), "5e400");
  // The save wrote strings alone, so the second opening finds nothing to skip and makes no second
  // copy.
  EXPECT_EQ(Names(), (std::vector<std::string>{FileStore::FILE_NAME, copy.filename().string()}));
}

TEST_F(FileStoreTest, APartReadFileThatCannotBeCopiedIsNeverOverwritten) {
  const std::string text = R"({"Tolvermane": "old", "b": 2})";
  WriteAll(File(), text);
  FaultyDisk disk;
  // Reading works but the copy cannot be written, so the store knows what it would lose and has
  // nowhere to keep it.
  disk.failing = {Step::WRITE};
  FileStore store(folder_, disk);
  EXPECT_EQ(store.GetString("Tolvermane"), "old");
  EXPECT_TRUE(Logged("cannot keep a copy"));
  disk.failing.clear();
  store.SetString("Tolvermane", "new");
  // The disk is mended, yet a save now would drop "b" for good, so the change stays in memory.
  EXPECT_EQ(ReadAll(File()), text);
  // The failed copy left an empty file behind, and the store must have removed it.
  EXPECT_EQ(Names(), std::vector<std::string>{FileStore::FILE_NAME});
}

// A pipe in the file's place would block an ordinary open until something wrote to it.
TEST_F(FileStoreTest, AFileThatIsNotARegularFileIsSetAsideWithoutWaiting) {
  for (const char* kind : {"pipe", "folder"}) {
    SCOPED_TRACE(kind);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    log_.clear();
    // Made a std::string so that the text is compared and not the two pointers.
    if (kind == std::string("pipe")) {
      ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0);
    } else {
      WriteAll(File() / "inside", "kept");
    }
    // Runs on its own thread, so a store that blocks in open fails the test after ten seconds and
    // does not hang it.
    auto opening = std::async(std::launch::async, [this] { return std::make_unique<FileStore>(folder_); });
    // A future from std::async waits for its task when it is destroyed, so the blocked open must
    // be let go before FAIL returns, or the return itself would hang.
    if (opening.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
      ::close(::open(File().c_str(), O_WRONLY | O_NONBLOCK));  // lets the blocked open go on
      FAIL() << "opening the store waits on the " << kind;
    }
    std::unique_ptr<FileStore> store = opening.get();
    EXPECT_TRUE(Logged("is not a regular file; kept as"));
    const fs::path aside = folder_ / (std::string(FileStore::DAMAGED_PREFIX) + "1");
    // The thing is still a pipe or a folder under its new name: it was moved and not copied.
    EXPECT_EQ(fs::status(aside).type(), kind == std::string("pipe") ? fs::file_type::fifo : fs::file_type::directory);
    store->SetString("Tolvermane", "fresh");
    EXPECT_EQ(FileStore(folder_).GetString("Tolvermane"), "fresh");
    if (kind == std::string("folder")) {
      EXPECT_EQ(ReadAll(aside / "inside"), "kept");
    }
  }
}

TEST_F(FileStoreTest, ASecondRunOnTheFolderReadsTheLastSaveAndTouchesNothing) {
  // Held by pointer so that the test can end this run, and free its lock, while the test goes on.
  auto first = std::make_unique<FileStore>(folder_);
  first->SetString("Tolvermane", "first");
  // The first run's save in flight, or a damaged file it would set aside itself.
  const fs::path inFlight = folder_ / (std::string(FileStore::TEMPORARY_PREFIX) + "0badcafe");
  WriteAll(inFlight, "half");
  const std::string before = ReadAll(File());
  {
    FileStore second(folder_);
    EXPECT_TRUE(Logged("another run of the game is using"));
    EXPECT_EQ(second.NotSavingReason(), "the game is open in another window");
    EXPECT_EQ(second.GetString("Tolvermane"), "first");
    second.SetString("Tolvermane", "second");
    second.SetString("coins", "5");
    // Both changes were kept in memory and neither reached the file.
    EXPECT_EQ(second.UnsavedChanges(), 2);
    EXPECT_EQ(second.GetString("Tolvermane"), "second");
    EXPECT_EQ(ReadAll(File()), before);
    EXPECT_EQ(ReadAll(inFlight), "half");
  }
  // Damages the file while the first run still holds the lock; a run without the lock may not set
  // it aside.
  WriteAll(File(), "not json");
  { FileStore damagedWhileShared(folder_); }
  EXPECT_EQ(ReadAll(File()), "not json");
  EXPECT_TRUE(Logged("left as it is"));

  first.reset();
  log_.clear();
  // With the lock free this store does what the second could not: it removes the temporary, sets
  // the damaged file aside and saves again.
  FileStore next(folder_);
  EXPECT_FALSE(Logged("another run"));
  EXPECT_EQ(next.NotSavingReason(), "");
  EXPECT_FALSE(fs::exists(inFlight));
  next.SetString("Tolvermane", "next");
  EXPECT_EQ(FileStore(folder_).GetString("Tolvermane"), "next");
}

// While one run plays, its folder is moved away and perhaps made again for another run to lock: the first
// must not save over what is now the other's, nor into a folder that is gone.
TEST_F(FileStoreTest, ARunWhoseFolderWasMovedAwaySavesNoMore) {
  for (const bool madeAgain : {true, false}) {
    SCOPED_TRACE(madeAgain ? "made again" : "gone");
    fs::remove_all(root_ / "moved");
    fs::remove_all(folder_);
    log_.clear();
    FileStore first(folder_);
    first.SetString("Tolvermane", "25 coins");
    // The first run's lock goes with the folder it was taken on, so a new folder at the old path
    // can be locked by someone else.
    fs::rename(folder_, root_ / "moved");
    // Declared outside the if, so the second run keeps its lock while the first one tries to save.
    std::unique_ptr<FileStore> second;
    if (madeAgain) {
      second = std::make_unique<FileStore>(folder_);
      EXPECT_EQ(second->NotSavingReason(), "") << "the new folder is free to lock";
      second->SetString("Tolvermane", "37 coins");
    }
    // The save has to check that the path still leads to the locked folder; writing by path alone
    // would replace the "37 coins" of the second run.
    first.SetString("Tolvermane", "26 coins");
    EXPECT_EQ(first.NotSavingReason(), "its folder was moved away");
    EXPECT_EQ(first.UnsavedChanges(), 1);
    EXPECT_TRUE(Logged("is no longer the folder this run locked"));
    EXPECT_EQ(first.GetString("Tolvermane"), "26 coins") << "play goes on";
    if (madeAgain) {
      EXPECT_NE(ReadAll(File()).find("37 coins"), std::string::npos) << "the second run's save stands";
    } else {
      // The save must not make the folder again either.
      EXPECT_FALSE(fs::exists(folder_));
    }
    EXPECT_NE(ReadAll(root_ / "moved" / FileStore::FILE_NAME).find("25 coins"), std::string::npos);
  }
}

TEST_F(FileStoreTest, ARunThatCannotLockTheFolderSavesNothingAndRemovesNothing) {
  FileStore(folder_).SetString("Tolvermane", "first");
  const fs::path inFlight = folder_ / (std::string(FileStore::TEMPORARY_PREFIX) + "0badcafe");
  WriteAll(inFlight, "half");
  const std::string before = ReadAll(File());
  FaultyDisk disk;
  // The lock fails with an error and not because another run holds it, yet the store must be just
  // as careful.
  disk.failing = {Step::LOCK};
  disk.error = std::errc::permission_denied;
  FileStore store(folder_, disk);
  EXPECT_TRUE(Logged("cannot lock"));
  EXPECT_EQ(store.NotSavingReason(), "its folder cannot be locked");
  EXPECT_EQ(store.GetString("Tolvermane"), "first");
  store.SetString("Tolvermane", "second");
  EXPECT_EQ(store.UnsavedChanges(), 1);
  EXPECT_EQ(ReadAll(File()), before);
  // Without the lock it cannot tell a dead run's leftover from a save in progress, so it leaves
  // the file alone.
  EXPECT_EQ(ReadAll(inFlight), "half");
}

// Only the temporaries of kept files, by their exact shape; anything else in the folder is the player's.
TEST_F(FileStoreTest, TheUnfinishedReplacementsOfEveryKeptFileAreRemovedAtStart) {
  // A kept file's name, then ".tmp-" and eight lowercase hex digits.
  const std::vector<std::string> unfinished = {"store.json.tmp-0badcafe", "window.json.tmp-12345678"};
  // Near misses: no digits at all, nine of them, capitals, no file name, a g that is no hex digit,
  // a document the store knows nothing of, and a longer name that merely ends like a kept one.
  const std::vector<std::string> kept = {"window.json.tmp", "notes.tmp-0badcafe1", "photo.tmp-0BADCAFE",
                                         ".tmp-12345678", "store.json.tmp-0badcafg", "thesis.odt.tmp-1234abcd",
                                         "old.store.json.tmp-0badcafe"};
  for (const auto& name : unfinished) WriteAll(folder_ / name, "half");
  for (const auto& name : kept) WriteAll(folder_ / name, "mine");
  FileStore store(folder_);
  for (const auto& name : unfinished) EXPECT_FALSE(fs::exists(folder_ / name)) << name;
  for (const auto& name : kept) EXPECT_EQ(ReadAll(folder_ / name), "mine") << name;
}

TEST(PosixDiskTest, AWriteNeverGoesThroughAnExistingFileOrLink) {
  std::string pattern = (fs::temp_directory_path() / "stickfix-disk-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  std::ofstream(folder / "target") << "kept";
  std::ofstream(folder / "existing") << "kept";
  fs::create_symlink(folder / "target", folder / "link");
  fs::create_symlink(folder / "missing", folder / "dangling");
  PosixDisk disk;
  // Each name is already taken, so the write has to fail: it may create a new file but not open or
  // follow what is there.
  for (const char* name : {"existing", "link", "dangling"}) {
    EXPECT_TRUE(disk.WriteSynced(folder / name, "planted")) << name;
  }
  // Following the dangling link would have created its target.
  EXPECT_FALSE(fs::exists(folder / "missing"));
  for (const char* name : {"target", "existing"}) {
    std::ifstream in(folder / name);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept") << name;
  }
  fs::remove_all(folder);
}

// A crash or power cut must leave the old file or the new one: the temporary's data reaches the device before
// the rename makes it the file, and the rename itself is made durable after.
TEST(PosixDiskTest, AReplacementSyncsTheTemporaryBeforeTheRenameAndTheFolderAfterIt) {
  struct Synced {
    fs::path what;
    std::string fileHeld;  // the file's contents at that moment
  };
  // Static so that the sync function below can record into them without capturing; cleared first
  // in case the test runs twice in one process.
  static std::vector<Synced> synced;
  static fs::path file;
  synced.clear();
  std::string pattern = (fs::temp_directory_path() / "stickfix-disk-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  file = folder / "store.json";
  std::ofstream(file) << "old";
  // Takes the place of fsync: it notes which path the descriptor stands for and what the file
  // holds at that moment, then does the real sync.
  PosixDisk disk([](int fd) {
    std::ifstream in(file);
    synced.push_back({fs::read_symlink("/proc/self/fd/" + std::to_string(fd)),
                      std::string(std::istreambuf_iterator<char>(in), {})});
    return ::fsync(fd);
  });
  const Replacement done = ReplaceFile(disk, file, "new");
  ASSERT_FALSE(done.error) << done.step;
  ASSERT_EQ(synced.size(), 2u);
  // The /proc link gives the path with all links resolved, so the expected one has to be made
  // canonical too.
  EXPECT_EQ(synced[0].what, fs::canonical(folder) / done.temporary.filename());
  // At the first sync the file still says "old", which shows that the rename had not yet happened;
  // at the second it says "new".
  EXPECT_EQ(synced[0].fileHeld, "old");
  EXPECT_EQ(synced[1].what, fs::canonical(folder));
  EXPECT_EQ(synced[1].fileHeld, "new");
  fs::remove_all(folder);
}

// A device that keeps taking nothing would otherwise hold the game in the save for ever.
TEST(PosixDiskTest, WriteAllResumesShortWritesAndFailsOnOneThatTakesNothing) {
  // Shared by the fake write functions, which capture nothing, and reset before each case.
  static std::string written;
  static int calls;
  struct Case {
    const char* name;
    WriteCall write;
    bool fails;
    std::string expected;
  };
  const Case cases[] = {
      {"three bytes at a time",
       [](int, const void* data, std::size_t size) -> ssize_t {
         ++calls;
         // Ten bytes go in four calls of 3, 3, 3 and 1, so the writer must move on by what was
         // taken and not by what it offered.
         const std::size_t n = std::min<std::size_t>(size, 3);
         written.append(static_cast<const char*>(data), n);
         return static_cast<ssize_t>(n);
       },
       false, "0123456789"},
      {"interrupted, then whole",
       [](int, const void* data, std::size_t size) -> ssize_t {
         // An interrupted call has taken nothing and is no failure, so the same bytes must be
         // offered again.
         if (calls++ == 0) return errno = EINTR, -1;
         written.append(static_cast<const char*>(data), size);
         return static_cast<ssize_t>(size);
       },
       false, "0123456789"},
      // Gives up with an error after a thousand, so a writer that keeps trying ends too.
      {"takes nothing", [](int, const void*, std::size_t) -> ssize_t { return ++calls < 1000 ? 0 : (errno = EIO, -1); },
       true, ""},
      {"takes some, then nothing",
       [](int, const void* data, std::size_t) -> ssize_t {
         // The first call takes "0123" and the second takes nothing, so the case ends in an error
         // with four bytes written.
         if (calls++ > 0) return calls < 1000 ? 0 : (errno = EIO, -1);
         written.append(static_cast<const char*>(data), 4);
         return 4;
       },
       true, "0123"},
  };
  for (const Case& c : cases) {
    written.clear(), calls = 0;
    // The descriptor is -1 because the fakes ignore it and no real file is touched.
    const std::error_code error = WriteAll(-1, "0123456789", c.write);
    EXPECT_EQ(static_cast<bool>(error), c.fails) << c.name;
    EXPECT_EQ(written, c.expected) << c.name;
    // A call that takes nothing has to end the write at once: one call in the first failing case,
    // two in the second.
    if (c.fails) { EXPECT_LE(calls, 2) << c.name << ": tried again and again"; }
  }
}

TEST_F(FileStoreTest, FolderThatCannotBeMadeLeavesAStoreInMemory) {
  // A plain file where the parent folder should be makes creation fail for any account, root
  // included.
  WriteAll(root_ / "plain-file", "not a folder");
  FileStore store(root_ / "plain-file" / "data");
  EXPECT_TRUE(Logged("cannot create the folder"));
  EXPECT_EQ(store.NotSavingReason(), "its folder cannot be made");
  store.SetString("Tolvermane", "kept for the run");
  EXPECT_EQ(store.UnsavedChanges(), 1);
  EXPECT_EQ(store.GetString("Tolvermane"), "kept for the run");
  EXPECT_EQ(ReadAll(root_ / "plain-file"), "not a folder");
}

TEST(MemoryStoreTest, HoldsStringsUntilDeleteAll) {
  MemoryStore store;
  EXPECT_FALSE(store.HasKey("Tolvermane"));
  EXPECT_EQ(store.GetString("Tolvermane"), "");
  store.SetString("Tolvermane", "a");
  store.SetString("Tolvermane", "b");
  store.SetString("empty", "");
  EXPECT_EQ(store.GetString("Tolvermane"), "b");
  // A key set to an empty string exists, though GetString gives the same answer as for a missing
  // one.
  EXPECT_TRUE(store.HasKey("empty"));
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("Tolvermane"));
  EXPECT_FALSE(store.HasKey("empty"));
  EXPECT_EQ(store.NotSavingReason(), "");
  EXPECT_EQ(store.UnsavedChanges(), 0);

  // Given a reason, the store behaves the same but reports that reason and counts its changes as
  // unsaved; the plain one above reports neither.
  MemoryStore lastResort("there is no folder to keep it in");
  lastResort.SetString("Tolvermane", "a");
  EXPECT_EQ(lastResort.NotSavingReason(), "there is no folder to keep it in");
  EXPECT_EQ(lastResort.UnsavedChanges(), 1);
}

}  // namespace
}  // namespace engine
