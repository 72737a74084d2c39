/*
 * Replaces files so that a reader finds either the old contents or the new, and carries out the
 * disk calls this needs on POSIX. ReplaceFile writes a temporary beside the file, renames it over
 * the file and then syncs the folder, going through the Disk interface for each step.
 * IsUnfinishedReplacement recognises temporaries that an interrupted run left behind. TakeLock and
 * StillLocked guard a whole folder. Failures come back as error codes, mostly taken from errno.
 */
#include "engine/disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <random>

namespace engine {
namespace {

// ReplaceFile builds names with this and IsUnfinishedReplacement looks for it, so the two must
// keep to the same pattern.
constexpr const char* TEMPORARY_INFIX = ".tmp-";

// Must be called straight after the failed call, before another one can overwrite errno. In a
// return statement it runs ahead of the destructors that close descriptors.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Closes on every path out, keeping the first error.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Close can report a delayed write error, so a writer must check it.
  std::error_code Close() {
    int fd = fd_;
    // Cleared before closing, so that the destructor does not close the number again after another
    // open may have been given it.
    fd_ = -1;
    return ::close(fd) == 0 ? std::error_code{} : LastError();
  }

 private:
  int fd_;
};

// The lock lasts as long as this object: destroying it closes the descriptor, which lets go of the
// flock.
class FileLock : public Disk::Lock {
 public:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd() const { return fd_.get(); }

 private:
  FileDescriptor fd_;
};

}  // namespace

std::error_code PosixDisk::CreateFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return error;
}

std::error_code PosixDisk::List(const std::filesystem::path& folder, std::vector<std::string>& names) {
  std::error_code error;
  // Names are added to those already in the vector, in no set order. increment(error) is used
  // because ++ would throw.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  return error;
}

std::error_code PosixDisk::TakeLock(const std::filesystem::path& folder, std::unique_ptr<Lock>& lock) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  // The descriptor has its owner before the lock is tried, so a failure closes it and leaves the
  // caller's `lock` as it was.
  auto held = std::make_unique<FileLock>(fd);
  int result;
  do {
    // LOCK_NB makes a folder locked elsewhere an immediate error instead of a wait; only an
    // interrupting signal leads to another try.
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) return LastError();
  lock = std::move(held);
  return {};
}

bool PosixDisk::StillLocked(const std::filesystem::path& folder, const Lock& lock) {
  const auto* held = dynamic_cast<const FileLock*>(&lock);
  if (!held) return true;
  struct stat locked {}, named {};
  if (::fstat(held->fd(), &locked) != 0 || ::stat(folder.c_str(), &named) != 0) return false;
  // Device and inode tell whether the path still names the folder that was locked. One deleted and
  // made anew under the same path no longer matches.
  return locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
}

std::error_code PosixDisk::Read(const std::filesystem::path& file, std::size_t maxBytes, std::string& contents) {
  // Non-blocking, so that a pipe in the file's place cannot hold the caller up.
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) return LastError();
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return LastError();
  if (!S_ISREG(status.st_mode)) return std::make_error_code(std::errc::not_supported);
  contents.clear();
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LastError();
    if (n == 0) return {};
    contents.append(buffer, static_cast<std::size_t>(n));
    // Tested after each block, so a file that grows while being read is stopped too. Exactly
    // maxBytes is accepted; on refusal `contents` holds what was read so far.
    if (contents.size() > maxBytes) return std::make_error_code(std::errc::file_too_large);
  }
}

std::error_code PosixDisk::WriteSynced(const std::filesystem::path& file, std::string_view contents) {
  // O_EXCL refuses a name that exists, and ReplaceFile relies on that error to leave the other
  // file alone.
  FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!fd.valid()) return LastError();
  if (auto error = WriteAll(fd.get(), contents)) return error;
  if (sync_(fd.get()) != 0) return LastError();
  return fd.Close();
}

std::error_code WriteAll(int fd, std::string_view contents, WriteCall write) {
  while (!contents.empty()) {
    // One call may take only part: if 4 of 10 bytes go out, the next round offers the remaining 6.
    // A result of 0 is made an error below, as the loop might otherwise not end.
    const ssize_t n = write(fd, contents.data(), contents.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LastError();
    if (n == 0) return std::make_error_code(std::errc::io_error);
    contents.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

Replacement ReplaceFile(Disk& disk, const std::filesystem::path& file, std::string_view contents) {
  static std::mt19937 names{std::random_device{}()};
  char suffix[9];
  std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(names()));
  Replacement done;
  // The temporary shares the file's folder, so the rename stays within one file system and can
  // swap the file in a single step.
  done.temporary = file;
  done.temporary += TEMPORARY_INFIX + std::string(suffix);
  done.step = "write";
  done.error = disk.WriteSynced(done.temporary, contents);
  if (!done.error) {
    done.step = "rename";
    done.error = disk.Rename(done.temporary, file);
  }
  if (done.error) {
    // A file already under the temporary's name is someone else's.
    if (done.step != "write" || done.error != std::errc::file_exists) disk.Remove(done.temporary);
    return done;
  }
  // The new contents are already in place here. An error from this step means only that the rename
  // may not outlast a power cut, and `step` lets the caller tell that apart.
  done.step = "sync the folder";
  done.error = disk.SyncFolder(file.parent_path());
  return done;
}

bool IsUnfinishedReplacement(std::string_view name, std::string_view file) {
  const std::string_view infix = TEMPORARY_INFIX;
  if (!name.starts_with(file) || name.substr(file.size(), infix.size()) != infix) return false;
  const std::string_view suffix = name.substr(file.size() + infix.size());
  // Matches what "%08x" prints, eight digits in lower case: for "a.xml", "a.xml.tmp-0a1b2c3d"
  // passes and "a.xml.tmp-0A1B2C3D" does not.
  return suffix.size() == 8 && std::all_of(suffix.begin(), suffix.end(), [](unsigned char c) {
           return std::isdigit(c) || (c >= 'a' && c <= 'f');
         });
}

std::error_code PosixDisk::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : LastError();
}

// A rename changes the folder's own entries, so the folder has to be synced as well as the file.
std::error_code PosixDisk::SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) return LastError();
  if (sync_(fd.get()) != 0) return LastError();
  return fd.Close();
}

std::error_code PosixDisk::Remove(const std::filesystem::path& file) {
  return ::unlink(file.c_str()) == 0 ? std::error_code{} : LastError();
}

}  // namespace engine
