// The saved record and the file that holds it: whatever they hold, loading keeps what it can read,
// and saving what was loaded then loading it again gives the same values and no complaint.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/save_record.h"
#include "data/save_variables.h"
#include "engine/log.h"
#include "engine/store.h"
#include "tests/fuzz/memory_disk.h"
#include "tests/support/test_scene.h"

namespace {

struct Values {
  PackProgress progress;
  std::int32_t coins;
  engine::LocalTime lastReward;
  bool musicOn, soundOn;
  bool operator==(const Values&) const = default;
};

Values Of(const SaveVariables& s) { return {s.standardPackProgress, s.coins, s.lastReward, s.musicOn, s.soundOn}; }

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

// The game's own loader: the record under its key in the store, read at start-up.
void RoundTripThroughTheGame(const std::string& text) {
  TestScene first;
  first.store.SetString(SaveVariables::SAVE_NAME, text);
  auto& saved = first.scene.world().AddChild("Save").AddComponent<SaveVariables>();
  saved.Prepare();
  const Values loaded = Of(saved);
  for (const auto& [pack, levels] : saved.standardPackProgress)
    Require(pack >= 0 && pack < SaveRecord::PACKS_COUNT && levels >= 0 && levels <= SaveRecord::MAX_PROGRESS,
            "progress out of range after loading");
  saved.SetSound();  // two flips: the values are back as loaded, and the record is written
  saved.SetSound();
  Require(Of(saved) == loaded, "saving changed the values");

  TestScene second;
  second.store.SetString(SaveVariables::SAVE_NAME, first.store.GetString(SaveVariables::SAVE_NAME));
  auto& reloaded = second.scene.world().AddChild("Save").AddComponent<SaveVariables>();
  reloaded.Prepare();
  Require(Of(reloaded) == loaded, "the written record loads as other values");
  SaveRecord record;
  Require(ReadRecord(first.store.GetString(SaveVariables::SAVE_NAME), record).empty(),
          "the written record reads with complaints");
}

// The file store: the input as store.json. What it loads, it writes back and loads again unchanged.
void RoundTripThroughTheFile(const std::string& text) {
  MemoryDisk disk;
  disk.files[engine::FileStore::FILE_NAME] = text;
  engine::FileStore store("data", disk);
  const bool had = store.HasKey(SaveVariables::SAVE_NAME);
  const std::string value = store.GetString(SaveVariables::SAVE_NAME);
  store.SetString("fuzz", "x");
  for (const auto& [name, contents] : disk.files)
    Require(name.rfind(engine::FileStore::TEMPORARY_PREFIX, 0) != 0, "a temporary file is left after a save");
  engine::FileStore reopened("data", disk);
  Require(reopened.HasKey(SaveVariables::SAVE_NAME) == had, "the record's key comes and goes");
  Require(reopened.GetString(SaveVariables::SAVE_NAME) == value, "the saved value reads back otherwise");
  Require(reopened.GetString("fuzz") == "x", "the new value is not on disk");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const engine::LogSink quiet = engine::SetLogSink([](std::string_view) {});
  const std::string text(reinterpret_cast<const char*>(data), size);
  RoundTripThroughTheGame(text);
  RoundTripThroughTheFile(text);
  return 0;
}
