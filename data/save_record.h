#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services.h"

// Levels completed per pack, kept in the order the packs were first added: the record lists them so.
class PackProgress {
 public:
  using Entry = std::pair<std::int32_t, std::int32_t>;

  bool Contains(std::int32_t pack) const { return Find(pack) != nullptr; }
  // Empty when the pack has no entry.
  std::optional<std::int32_t> Get(std::int32_t pack) const;
  // A new pack goes to the end; a known one keeps its place.
  void Set(std::int32_t pack, std::int32_t progress);

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }
  bool operator==(const PackProgress&) const = default;

 private:
  const Entry* Find(std::int32_t pack) const;
  std::vector<Entry> entries_;
};

// The saved values as the record carries them.
struct SaveRecord {
  // Larger or deeper texts are not parsed at all.
  static constexpr std::size_t MAX_BYTES = 1u << 20;
  static constexpr int MAX_NESTING = 32;
  static constexpr int PACKS_COUNT = 5;
  static constexpr int MAX_PROGRESS = 100;
  static constexpr const char* DATA_STANDARD_PACK_PROGRESS = "standardPackProgress";
  static constexpr const char* DATA_COINS = "coins";
  static constexpr const char* DATA_LAST_REWARD = "lastReward";
  static constexpr const char* DATA_MUSIC_ON = "musicOn";
  static constexpr const char* DATA_SOUND_ON = "soundOn";

  PackProgress standardPackProgress;
  std::int32_t coins = 0;
  engine::LocalTime lastReward{};
  bool musicOn = true;
  bool soundOn = true;
};

// The times a four-digit year can name, from 01/01/0000 00:00:00 to 12/31/9999 23:59:59; a time outside
// is taken as the nearer end, so a clock past the year 9999 still writes a date that reads back.
engine::LocalTime Recordable(engine::LocalTime time);
// "MM/dd/yyyy HH:mm:ss", 24-hour, of the recordable time.
std::string FormatLocalTime(engine::LocalTime time);
// Only the exact form FormatLocalTime writes, naming a real date and time.
std::optional<engine::LocalTime> ParseLocalTime(std::string_view text);

std::string WriteRecord(const SaveRecord& record);
// Takes every member it can read over `record`, leaving the others as they were, and returns one
// line per member it could not read or had to change; empty when the text was read as it stands.
std::vector<std::string> ReadRecord(std::string_view text, SaveRecord& record);
