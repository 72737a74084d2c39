#pragma once
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// The few file-system steps the saved store takes, so a test can fail any one of them.
// Each returns an empty error code on success.
class Disk {
 public:
  // Held until destroyed.
  class Lock {
   public:
    virtual ~Lock() = default;
  };

  virtual ~Disk() = default;
  virtual std::error_code CreateFolder(const std::filesystem::path& folder) = 0;
  // File names (not paths) of the folder's entries.
  virtual std::error_code List(const std::filesystem::path& folder, std::vector<std::string>& names) = 0;
  // An advisory lock on the folder itself, which no file planted in it can stand in the way of, and
  // which no other process or open can hold at once; resource_unavailable_try_again while another holds
  // it. It ends with its holder, however that ends. A disk no other process can see has no one to share
  // with, so by default it always succeeds.
  virtual std::error_code TakeLock(const std::filesystem::path& folder, std::unique_ptr<Lock>& lock) {
    (void)folder, (void)lock;
    return {};
  }
  // Whether `folder` still names the folder `lock` was taken on: false once that folder has been moved away
  // or replaced, as the path then leads to another folder or to none. Each save asks it first.
  virtual bool StillLocked(const std::filesystem::path& folder, const Lock& lock) {
    (void)folder, (void)lock;
    return true;
  }
  // Whether no one holds the folder's lock now: taken and let go at once.
  virtual bool LockFree(const std::filesystem::path& folder) {
    std::unique_ptr<Lock> lock;
    return !TakeLock(folder, lock);
  }
  // A missing file gives no_such_file_or_directory; one longer than maxBytes gives file_too_large; one
  // that is not a regular file (a folder, a pipe, a device) gives not_supported, without waiting on it.
  virtual std::error_code Read(const std::filesystem::path& file, std::size_t maxBytes, std::string& contents) = 0;
  // Creates the file, which must not exist yet (nor be a link), and returns once all of contents is on
  // the device.
  virtual std::error_code WriteSynced(const std::filesystem::path& file, std::string_view contents) = 0;
  // Replaces `to` if it exists.
  virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Makes the folder's entries (a rename into it) durable.
  virtual std::error_code SyncFolder(const std::filesystem::path& folder) = 0;
  virtual std::error_code Remove(const std::filesystem::path& file) = 0;
};

class PosixDisk : public Disk {
 public:
  // The call that puts a file's or a folder's data on the device (the system's fsync by default), so that a
  // test can see each one made.
  using SyncCall = int (*)(int fd);
  explicit PosixDisk(SyncCall sync = ::fsync) : sync_(sync) {}

  std::error_code CreateFolder(const std::filesystem::path& folder) override;
  std::error_code List(const std::filesystem::path& folder, std::vector<std::string>& names) override;
  std::error_code TakeLock(const std::filesystem::path& folder, std::unique_ptr<Lock>& lock) override;
  bool StillLocked(const std::filesystem::path& folder, const Lock& lock) override;
  std::error_code Read(const std::filesystem::path& file, std::size_t maxBytes, std::string& contents) override;
  std::error_code WriteSynced(const std::filesystem::path& file, std::string_view contents) override;
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  std::error_code SyncFolder(const std::filesystem::path& folder) override;
  std::error_code Remove(const std::filesystem::path& file) override;

 private:
  SyncCall sync_;
};

// Hands all of contents to `write` (the system's by default), resuming after interruptions and short
// writes; a write that takes nothing counts as failed rather than being tried for ever.
using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);
std::error_code WriteAll(int fd, std::string_view contents, WriteCall write = ::write);

// How replacing a kept file went. On failure `step` says what failed; the file stays as it was,
// except after "sync the folder", when the new contents are in place but may not survive a power cut.
struct Replacement {
  std::error_code error;
  std::string_view step;
  std::filesystem::path temporary;
};

// Every file the game keeps is written this way: a temporary beside it, named after it with ".tmp-" and
// 8 hex digits and created fresh (never an existing file or a link), synced, renamed over the file, and
// the folder synced. A crash leaves the old file or the new one, never a mix.
Replacement ReplaceFile(Disk& disk, const std::filesystem::path& file, std::string_view contents);
// Whether `name` is the temporary of a ReplaceFile of `file` (a bare name) that never finished.
bool IsUnfinishedReplacement(std::string_view name, std::string_view file);

}  // namespace engine
