/*
 * Turns the saved values into one JSON object and back. WriteRecord puts the members in a fixed
 * order; ReadRecord first refuses a text that is too large, too deep or no object, then takes each
 * member on its own, so a bad one costs only itself. The helpers under it append a line to one
 * shared list whenever they skip or change a value, and ReadRecord returns that list. Dates go out
 * through FormatLocalTime, which clamps them first, and come back through ParseLocalTime, which
 * accepts nothing but that exact form.
 */
#include "data/save_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/json_depth.h"
#include "engine/json_numbers.h"

using nlohmann::ordered_json;

namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr const char* PROGRESS = SaveRecord::DATA_STANDARD_PACK_PROGRESS;
constexpr const char* COINS = SaveRecord::DATA_COINS;
constexpr const char* LAST_REWARD = SaveRecord::DATA_LAST_REWARD;
constexpr const char* MUSIC_ON = SaveRecord::DATA_MUSIC_ON;
constexpr const char* SOUND_ON = SaveRecord::DATA_SOUND_ON;


// The whole text must be the number. from_chars skips no space, takes no plus sign and reports
// overflow, and the comparison of end refuses a tail: "3" gives 3, while "3x", " 3" and "+3" give
// nothing. Leading zeros do pass, so "03" is 3 too.
template <class Int>
std::optional<Int> ReadDecimal(std::string_view text) {
  Int value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Any JSON integer, however large, as a value in [low, high].
std::int64_t ClampedInteger(const ordered_json& value, std::int64_t low, std::int64_t high) {
  // The parser stores non-negative integers as unsigned, and one above the signed 64-bit range
  // would come out negative if read as signed: 18446744073709551615 would be -1. Comparing it
  // unsigned first yields high instead. For that comparison high must not be negative.
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    return n > static_cast<std::uint64_t>(high) ? high : std::max(static_cast<std::int64_t>(n), low);
  }
  return std::clamp(value.get<std::int64_t>(), low, high);
}

// Short enough for one log line, whatever a hand-edited record holds.
std::string Clipped(std::string text) {
  constexpr std::size_t longest = 40;
  if (text.size() > longest) text = text.substr(0, longest) + "...";
  return text;
}

std::string Quoted(std::string_view text) { return "\"" + Clipped(std::string(text)) + "\""; }

// As JSON text, so a string keeps its quotes and the log tells "5" from 5.
std::string Shown(const ordered_json& value) { return Clipped(value.dump()); }

// Goes through the entries in stored order and keeps the usable ones. The name is read first
// because the range and duplicate tests need its number. The lower bound of -1 given to
// ClampedInteger gathers every negative value into one that can be told from a valid 0.
PackProgress ReadProgress(const ordered_json& member, std::vector<std::string>& faults) {
  PackProgress progress;
  for (const auto& [name, value] : member.items()) {
    const std::string entry = Quoted(PROGRESS) + " entry " + Quoted(name);
    const auto pack = ReadDecimal<std::int32_t>(name);
    if (!pack) {
      faults.push_back(entry + ": the pack is not an integer; skipped");
    } else if (!value.is_number_integer()) {
      faults.push_back(entry + ": the progress " + Shown(value) + " is not an integer; skipped");
    } else if (*pack < 0 || *pack >= SaveRecord::PACKS_COUNT) {
      faults.push_back(entry + ": there is no such pack; dropped");
    } else if (progress.Contains(*pack)) {
      // Two names can mean one pack, as "3" and "03" do: {"3": 5, "03": 9} keeps 5. Only an
      // accepted entry counts as the first, so {"3": -1, "03": 9} gives 9.
      faults.push_back(entry + ": the pack is listed twice; the first stands");
    } else if (const auto levels = ClampedInteger(value, -1, SaveRecord::MAX_PROGRESS); levels < 0) {
      // A negative count of solved levels would open a pack with no level to play.
      faults.push_back(entry + ": the progress " + Shown(value) + " is negative; dropped");
    } else {
      // Here levels lies between 0 and MAX_PROGRESS, so a difference means the stored value was
      // above the limit: 250 is reported and becomes 100.
      if (value != levels)
        faults.push_back(entry + ": the progress " + Shown(value) + " is more than a pack holds; taken as " +
                         std::to_string(levels));
      progress.Set(*pack, static_cast<std::int32_t>(levels));
    }
  }
  return progress;
}

std::optional<std::int32_t> ReadCoins(const ordered_json& member, std::vector<std::string>& faults) {
  constexpr auto low = std::numeric_limits<std::int32_t>::min();
  constexpr auto high = std::numeric_limits<std::int32_t>::max();
  if (!member.is_number()) {
    faults.push_back(Quoted(COINS) + ": " + Shown(member) + " is not a number; the default stays");
    return std::nullopt;
  }
  std::int32_t coins;
  bool clamped;
  if (member.is_number_float()) {
    const double whole = std::trunc(member.get<double>());
    // Clamped while still a double, since converting one outside the 32-bit range to an integer is
    // undefined. A double holds both limits exactly, so 3e9 becomes 2147483647.
    coins = static_cast<std::int32_t>(std::clamp(whole, double(low), double(high)));
    // Compared after truncation, so a lost fraction adds no fault: 12.9 gives 12 silently, 3e9 is
    // reported.
    clamped = whole != coins;
  } else {
    coins = static_cast<std::int32_t>(ClampedInteger(member, low, high));
    clamped = member != coins;
  }
  if (clamped)
    faults.push_back(Quoted(COINS) + ": " + Shown(member) + " is beyond a 32-bit balance; taken as " +
                     std::to_string(coins));
  return coins;
}

}  // namespace

std::optional<std::int32_t> PackProgress::Get(std::int32_t pack) const {
  if (const Entry* entry = Find(pack)) return entry->second;
  return std::nullopt;
}

void PackProgress::Set(std::int32_t pack, std::int32_t progress) {
  for (Entry& entry : entries_)
    if (entry.first == pack) {
      entry.second = progress;
      return;
    }
  entries_.emplace_back(pack, progress);
}

// A linear search is enough because Set never adds a second entry for a pack. The pointer goes bad
// once Set adds a new pack, as the vector may move.
const PackProgress::Entry* PackProgress::Find(std::int32_t pack) const {
  auto it = std::find_if(entries_.begin(), entries_.end(), [pack](const Entry& e) { return e.first == pack; });
  return it == entries_.end() ? nullptr : &*it;
}

engine::LocalTime Recordable(engine::LocalTime time) {
  using std::chrono::local_days;
  using namespace std::chrono_literals;
  const engine::LocalTime earliest{local_days{std::chrono::year{0} / 1 / 1}};
  // Midnight of the last day plus 86399 seconds is 23:59:59. One second more would print a
  // five-digit year, which ParseLocalTime refuses by its length.
  const engine::LocalTime latest = engine::LocalTime{local_days{std::chrono::year{9999} / 12 / 31}} + 86399s;
  return std::clamp(time, earliest, latest);
}

std::string FormatLocalTime(engine::LocalTime time) {
  time = Recordable(time);
  // Times before 1970 are negative, so the day must be rounded down, not toward zero: one second
  // before the epoch belongs to 12/31/1969 at 23:59:59, not to 01/01/1970 with a negative clock.
  const auto day = std::chrono::floor<days>(time);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss clock{time - day};
  char text[32];
  std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", unsigned(date.month()), unsigned(date.day()),
                int(date.year()), int(clock.hours().count()), int(clock.minutes().count()),
                int(clock.seconds().count()));
  return text;
}

std::optional<engine::LocalTime> ParseLocalTime(std::string_view text) {
  constexpr std::string_view shape = "00/00/0000 00:00:00";
  if (text.size() != shape.size()) return std::nullopt;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const bool digitWanted = shape[i] == '0';
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (digitWanted ? !digit : text[i] != shape[i]) return std::nullopt;
  }
  // Dereferenced without a test: the loop above has left only digits at these places, and four of
  // them fit an int.
  auto number = [&](std::size_t at, std::size_t length) { return *ReadDecimal<int>(text.substr(at, length)); };
  const std::chrono::year_month_day date{std::chrono::year{number(6, 4)}, std::chrono::month{unsigned(number(0, 2))},
                                         std::chrono::day{unsigned(number(3, 2))}};
  const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  // The shape alone lets impossible values through. date.ok() knows the length of each month, so
  // 02/29/2024 passes and 02/29/2023 does not; hour 24 and second 60 are refused as well.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return engine::LocalTime{std::chrono::local_days{date}.time_since_epoch()} + hours{hour} + minutes{minute} +
         seconds{second};
}

std::string WriteRecord(const SaveRecord& record) {
  ordered_json progress = ordered_json::object();
  // JSON names are strings, so pack 0 with 3 levels becomes "0":3, which ReadProgress turns back.
  // ordered_json keeps the order of insertion, and with it the order of the packs.
  for (const auto& [pack, levels] : record.standardPackProgress) progress[std::to_string(pack)] = levels;
  ordered_json document;
  document[PROGRESS] = std::move(progress);
  document[COINS] = record.coins;
  document[LAST_REWARD] = FormatLocalTime(record.lastReward);
  document[MUSIC_ON] = record.musicOn;
  document[SOUND_ON] = record.soundOn;
  return document.dump();
}

std::vector<std::string> ReadRecord(std::string_view text, SaveRecord& record) {
  if (text.size() > SaveRecord::MAX_BYTES) return {"the text is larger than 1 MiB; every default stays"};
  if (engine::JsonNestsDeeperThan(text, SaveRecord::MAX_NESTING)) return {"the text nests too deep; every default stays"};
  // The last argument turns parse exceptions off; malformed text gives a discarded value, caught
  // on the next line before `record` has been touched.
  const ordered_json document = ordered_json::parse(engine::CapHugeNumbers(text), nullptr, false);
  if (document.is_discarded() || !document.is_object()) return {"the text is not a JSON object; every default stays"};

  std::vector<std::string> faults;
  if (auto member = document.find(PROGRESS); member != document.end()) {
    if (member->is_object()) {
      // Replaces the former progress as a whole: a pack the text does not list is gone afterwards,
      // even if `record` had it.
      record.standardPackProgress = ReadProgress(*member, faults);
    } else {
      faults.push_back(Quoted(PROGRESS) + ": " + Shown(*member) + " is not an object; the default stays");
    }
  }
  if (auto member = document.find(COINS); member != document.end())
    if (auto coins = ReadCoins(*member, faults)) record.coins = *coins;
  if (auto member = document.find(LAST_REWARD); member != document.end()) {
    auto time = member->is_string() ? ParseLocalTime(member->get<std::string>()) : std::nullopt;
    if (time) {
      record.lastReward = *time;
    } else {
      faults.push_back(Quoted(LAST_REWARD) + ": " + Shown(*member) + " is not a date and time; the default stays");
    }
  }
  // Each name is paired with the address of its field, so both switches pass the same test. Only
  // true and false count; 1 or "true" is reported and leaves the field alone.
  for (auto [name, value] : {std::pair{MUSIC_ON, &record.musicOn}, std::pair{SOUND_ON, &record.soundOn}}) {
    auto member = document.find(name);
    if (member == document.end()) continue;
    if (member->is_boolean()) {
      *value = member->get<bool>();
    } else {
      faults.push_back(Quoted(name) + ": " + Shown(*member) + " is not true or false; the default stays");
    }
  }
  return faults;
}
