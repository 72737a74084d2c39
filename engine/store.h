#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/disk.h"

namespace engine {

// Strings kept between runs, by key.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  // Empty when the key is absent.
  virtual std::string GetString(const std::string& key) const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteAll() = 0;
  // Why this run keeps nothing, in a few words for the player ("the game is open in another window");
  // empty while changes are being saved.
  virtual std::string NotSavingReason() const = 0;
  // Changes this run that did not reach the disk: every one while saving is off, and each failed save.
  virtual int UnsavedChanges() const = 0;
  // For a run that saves nothing because another window has the save: whether that window has closed since,
  // so that a new start here would save. Asked now and then; it may look at the disk.
  virtual bool OtherWindowClosed() { return false; }
};

// Keeps nothing between runs. A test's stand-in for the disk says it saves; the game's last resort
// says why it does not.
class MemoryStore : public KeyValueStore {
 public:
  MemoryStore() = default;
  explicit MemoryStore(std::string notSavingReason) : notSavingReason_(std::move(notSavingReason)) {}

  bool HasKey(const std::string& key) const override;
  std::string GetString(const std::string& key) const override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteAll() override;
  std::string NotSavingReason() const override { return notSavingReason_; }
  int UnsavedChanges() const override { return unsavedChanges_; }

 private:
  void Changed();

  std::map<std::string, std::string> values_;
  std::string notSavingReason_;
  int unsavedChanges_ = 0;
};

// One file, store.json, in the player's data folder: a JSON object whose members are the keys
// and whose string values are the values. Every change replaces the file at once, atomically;
// a change that cannot be written is logged, kept in memory and carried by the next write.
// One run at a time owns the folder (a lock on the folder itself); a second run, or one that cannot
// take the lock, reads the last save and writes nothing, so two can never undo each other's progress
// or files.
class FileStore : public KeyValueStore {
 public:
  static constexpr const char* FILE_NAME = "store.json";
  static constexpr const char* TEMPORARY_PREFIX = "store.json.tmp-";
  static constexpr const char* DAMAGED_PREFIX = "store.json.damaged-";
  // The files the game keeps in the folder (the window keeps its place in the second); an unfinished
  // replacement of either is removed at start, and nothing else in the folder is touched.
  static constexpr const char* KEPT_FILES[] = {FILE_NAME, "window.json"};
  static constexpr std::size_t MAX_FILE_BYTES = 8u << 20;
  static constexpr int MAX_NESTING = 64;

  explicit FileStore(std::filesystem::path folder);
  // `disk` must outlive the store.
  FileStore(std::filesystem::path folder, Disk& disk);

  bool HasKey(const std::string& key) const override;
  std::string GetString(const std::string& key) const override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteAll() override;
  std::string NotSavingReason() const override { return notSaving_; }
  int UnsavedChanges() const override { return unsavedChanges_; }
  bool OtherWindowClosed() override;

 private:
  void Open();
  void RemoveUnfinishedSaves(const std::vector<std::string>& names);
  void Load(const std::vector<std::string>& names);
  void KeepAside(const std::vector<std::string>& names, const std::string& fault);
  void KeepCopy(const std::vector<std::string>& names, const std::string& text);
  std::filesystem::path DamagedName(const std::vector<std::string>& names) const;
  void Save();
  void StopSaving(std::string reason);

  PosixDisk posixDisk_;
  Disk& disk_;
  std::filesystem::path folder_;
  std::map<std::string, std::string> values_;
  std::unique_ptr<Disk::Lock> lock_;
  // Another run holds the folder, or may: this one changes nothing in it.
  bool shared_ = false;
  bool heldByAnother_ = false;  // the lock was refused because another run has it
  // Empty while saving; else why not: the folder cannot be made, is shared, or a damaged file could
  // not be set aside.
  std::string notSaving_;
  int unsavedChanges_ = 0;
};

}  // namespace engine
