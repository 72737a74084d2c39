/*
 * Keeps string values by key, either in memory alone or in a JSON file that is rewritten whole
 * after each change. FileStore's constructor runs Open, which makes the folder, takes its lock,
 * clears unfinished saves and then loads, in that order, because the lock decides whether the
 * later steps may touch any file. A run without the lock still reads the last save but writes
 * nothing. Once `notSaving_` holds a reason, changes live only in `values_` and are counted in
 * `unsavedChanges_`.
 */
#include "engine/store.h"
#include "engine/catalogue.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <utility>

#include "engine/json_depth.h"
#include "engine/json_numbers.h"
#include "engine/log.h"

namespace engine {
namespace {

using nlohmann::json;

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

}  // namespace

bool MemoryStore::HasKey(const std::string& key) const { return values_.contains(key); }

std::string MemoryStore::GetString(const std::string& key) const {
  auto it = values_.find(key);
  // A missing key and a stored empty string look the same here; HasKey tells them apart.
  return it == values_.end() ? std::string() : it->second;
}

void MemoryStore::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  Changed();
}

void MemoryStore::DeleteAll() {
  values_.clear();
  Changed();
}

void MemoryStore::Changed() {
  // Counts only while there is a reason for not saving, so a plain memory store reports no losses.
  if (!notSavingReason_.empty()) ++unsavedChanges_;
}

// `posixDisk_` is only bound as a reference here; its first use is in Open, which the other
// constructor calls from its body, after the members are built.
FileStore::FileStore(std::filesystem::path folder) : FileStore(std::move(folder), posixDisk_) {}

FileStore::FileStore(std::filesystem::path folder, Disk& disk) : disk_(disk), folder_(std::move(folder)) { Open(); }

bool FileStore::HasKey(const std::string& key) const { return values_.contains(key); }

std::string FileStore::GetString(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

// The value is in memory before the save is tried, so this run sees it even when the save fails.
void FileStore::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  Save();
}

void FileStore::DeleteAll() {
  values_.clear();
  Save();
}

void FileStore::Open() {
  if (auto error = disk_.CreateFolder(folder_)) {
    Log("store: cannot create the folder " + Quoted(folder_) + " (" + error.message() +
        "); nothing will be saved this run");
    // Without a folder there is nothing to lock, list or load, so the store starts empty.
    return StopSaving(TrLater("its folder cannot be made"));
  }
  // A failed lock does not end Open: the last save is still loaded, but `shared_` keeps this run
  // from removing, renaming or copying files.
  if (auto error = disk_.TakeLock(folder_, lock_)) {
    shared_ = true;
    // This error means that another holder has the lock; other errors leave it unknown, so
    // `heldByAnother_` stays false and OtherWindowClosed never reports true.
    if (error == std::errc::resource_unavailable_try_again) {
      heldByAnother_ = true;
      Log("store: another run of the game is using " + Quoted(folder_) +
          "; this one starts from its last save and saves nothing");
      StopSaving(TrLater("the game is open in another window"));
    } else {
      Log("store: cannot lock " + Quoted(folder_) + " (" + error.message() +
          "), so another run may be using it; this one starts from its last save and saves nothing");
      StopSaving(TrLater("its folder cannot be locked"));
    }
  }
  std::vector<std::string> names;
  // A failed listing is not fatal; it only affects which leftovers are found and which damaged
  // names are known to be taken.
  if (auto error = disk_.List(folder_, names)) {
    Log("store: cannot list the folder " + Quoted(folder_) + " (" + error.message() + ")");
  }
  // The other run's unfinished save may be the one it is writing now.
  if (!shared_) RemoveUnfinishedSaves(names);
  Load(names);
}

// Only asks whether the lock could be had now; it neither takes it nor starts saving again.
bool FileStore::OtherWindowClosed() { return heldByAnother_ && disk_.LockFree(folder_); }

void FileStore::StopSaving(std::string reason) {
  // The first reason stays, since it is the one that stopped the saving.
  if (notSaving_.empty()) notSaving_ = std::move(reason);
}

// Left by a run that stopped between writing a kept file and putting it in place.
void FileStore::RemoveUnfinishedSaves(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // Checks against all the kept files, not just this store's own, so leftovers of the others are
    // cleared here too.
    if (std::none_of(std::begin(KEPT_FILES), std::end(KEPT_FILES),
                     [&](const char* file) { return IsUnfinishedReplacement(name, file); }))
      continue;
    if (auto error = disk_.Remove(folder_ / name)) {
      Log("store: cannot remove the unfinished save " + Quoted(folder_ / name) + " (" + error.message() + ")");
    } else {
      Log("store: removed the unfinished save " + Quoted(folder_ / name));
    }
  }
}

void FileStore::Load(const std::vector<std::string>& names) {
  std::string text;
  auto error = disk_.Read(folder_ / FILE_NAME, MAX_FILE_BYTES, text);
  // A first run: nothing to load and nothing to set aside.
  if (error == std::errc::no_such_file_or_directory) return;
  if (error == std::errc::file_too_large) return KeepAside(names, "is larger than 8 MiB");
  if (error == std::errc::not_supported) return KeepAside(names, "is not a regular file");
  if (error) return KeepAside(names, "cannot be read (" + error.message() + ")");
  // Checked on the raw text, before the parser builds anything from it.
  if (JsonNestsDeeperThan(text, MAX_NESTING)) return KeepAside(names, "nests too deep");
  // Numbers are capped only in what the parser sees; `text` keeps the file's own bytes for
  // KeepCopy.
  json document = json::parse(CapHugeNumbers(text), nullptr, false);
  if (document.is_discarded() || !document.is_object()) return KeepAside(names, "is not a JSON object");
  bool skipped = false;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else {
      // One bad member does not cost the others: it is left out of `values_`, so the next save
      // would drop it from the file.
      Log("store: skipped the member \"" + key + "\" of " + Quoted(folder_ / FILE_NAME) +
          ", whose value is not a string");
      skipped = true;
    }
  }
  // Done once after the loop, however many members were skipped, as the copy holds the whole file.
  if (skipped) KeepCopy(names, text);
}

std::filesystem::path FileStore::DamagedName(const std::vector<std::string>& names) const {
  std::set<std::string> taken(names.begin(), names.end());
  // Takes the lowest free number: with 1 and 3 taken the result is 2, with none taken it is 1.
  int n = 1;
  while (taken.contains(DAMAGED_PREFIX + std::to_string(n))) ++n;
  return folder_ / (DAMAGED_PREFIX + std::to_string(n));
}

// A file the store cannot read may still matter to the player, so it is renamed, never overwritten.
void FileStore::KeepAside(const std::vector<std::string>& names, const std::string& fault) {
  std::filesystem::path file = folder_ / FILE_NAME;
  // The file belongs to the run holding the lock, and this run already saves nothing, so it cannot
  // be overwritten from here.
  if (shared_) {
    Log("store: " + Quoted(file) + " " + fault + "; left as it is for the run that owns it, starting empty");
    return;
  }
  std::filesystem::path aside = DamagedName(names);
  if (auto error = disk_.Rename(file, aside)) {
    Log("store: " + Quoted(file) + " " + fault + " and cannot be set aside (" + error.message() +
        "); starting empty, nothing will be saved this run");
    // The damaged file is still under the store's own name, where the next save would replace it,
    // so saving has to stop.
    return StopSaving(TrLater("its damaged save file cannot be set aside"));
  }
  Log("store: " + Quoted(file) + " " + fault + "; kept as " + Quoted(aside) + ", starting empty");
}

// A file read in part is copied before the next save drops what could not be read; the file itself
// stays in place, so a run that ends before saving leaves everything as it was.
void FileStore::KeepCopy(const std::vector<std::string>& names, const std::string& text) {
  // This run will not save, so it cannot drop the skipped members and no copy is needed.
  if (shared_) return;
  std::filesystem::path file = folder_ / FILE_NAME;
  std::filesystem::path copy = DamagedName(names);
  if (auto error = disk_.WriteSynced(copy, text)) {
    // If the name already exists, that file is not ours and is left alone; after another error a
    // partly written copy may remain, so it is removed.
    if (error != std::errc::file_exists) disk_.Remove(copy);
    Log("store: cannot keep a copy of " + Quoted(file) + " as " + Quoted(copy) + " (" + error.message() +
        "); nothing will be saved this run, so the file stays as it is");
    return StopSaving(TrLater("its damaged save file cannot be copied"));
  }
  // Syncing the folder makes the copy's new name last through a power cut, not just its contents.
  disk_.SyncFolder(folder_);
  Log("store: " + Quoted(file) + " is kept as " + Quoted(copy) + " before its next save");
}

void FileStore::Save() {
  // Moved away while the game ran, the folder's path may lead to another run's folder now: this run's
  // saves would land over that one's.
  if (notSaving_.empty() && lock_ && !disk_.StillLocked(folder_, *lock_)) {
    Log("store: " + Quoted(folder_) + " is no longer the folder this run locked (it was moved or removed); " +
        "nothing more is saved this run");
    // Sets `notSaving_`, so the test below catches this very save, and later saves no longer ask
    // about the lock.
    StopSaving("its folder was moved away");
  }
  if (!notSaving_.empty()) {
    // Counts calls, not keys: setting one key three times adds three.
    ++unsavedChanges_;
    return;
  }
  json document(values_);
  // Invalid UTF-8 becomes U+FFFD on disk rather than failing the save.
  std::string text = document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  std::filesystem::path file = folder_ / FILE_NAME;
  // The same limit that Load reads with: a larger file would be set aside as damaged at the next
  // start. The values stay in memory, so a later save can succeed once they shrink.
  if (text.size() > MAX_FILE_BYTES) {
    ++unsavedChanges_;
    Log("store: not saved, the values would make " + Quoted(file) + " larger than 8 MiB; the previous save stays");
    return;
  }
  const Replacement replaced = ReplaceFile(disk_, file, text);
  if (!replaced.error) return;
  // Only this step comes after the new file is in place, so the change is on disk under its final
  // name and is not counted as unsaved.
  if (replaced.step == "sync the folder") {
    Log("store: saved, but cannot sync the folder " + Quoted(folder_) + " (" + replaced.error.message() +
        "); the save may not survive a power cut");
    return;
  }
  // Any other step fails before the replacement, so the old file still stands and only this run
  // holds the change.
  ++unsavedChanges_;
  Log("store: not saved, cannot " + std::string(replaced.step) + " " + Quoted(replaced.temporary) + " (" +
      replaced.error.message() + "); the previous save stays");
}

}  // namespace engine
