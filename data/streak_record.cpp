/*
 * Turns the streak into JSON text and back, with days written as dates. ReadStreak checks size and
 * nesting before it parses, and a text refused as a whole leaves the streak as it was. Otherwise
 * the runs and the best are read independently, each fault adds a line, and whatever was readable
 * goes to Restore to be sorted and merged.
 */
#include "data/streak_record.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "daily/calendar.h"
#include "data/save_record.h"
#include "engine/json_depth.h"
#include "engine/json_numbers.h"

using nlohmann::ordered_json;

namespace {

constexpr const char* SOLVED = "solved";
constexpr const char* BEST = "best";

// Empty for a value that is not a string and for a date ParseDate refuses, such as one before
// 1970.
std::optional<int> DayOf(const ordered_json& value) {
  if (!value.is_string()) return std::nullopt;
  const auto date = daily::ParseDate(value.get<std::string>());
  return date ? std::optional(daily::DayNumber(*date)) : std::nullopt;
}

// Cut to 60 bytes so that a huge value does not swell the log line.
std::string Shown(const ordered_json& value) {
  std::string text = value.dump();
  return text.size() > 60 ? text.substr(0, 60) + "..." : text;
}

}  // namespace

std::string WriteStreak(const daily::Streak& streak) {
  // Made an array from the start, since a streak without runs would otherwise be written as null,
  // which ReadStreak reports as not a list.
  ordered_json runs = ordered_json::array();
  for (const auto& [first, last] : streak.runs())
    runs.push_back({daily::DateText(daily::DateOfDay(first)), daily::DateText(daily::DateOfDay(last))});
  ordered_json document;
  document[SOLVED] = std::move(runs);
  document[BEST] = streak.forgottenBest();
  return document.dump();
}

std::vector<std::string> ReadStreak(std::string_view text, daily::Streak& streak) {
  if (text.size() > SaveRecord::MAX_BYTES) return {"the text is larger than 1 MiB; the streak starts afresh"};
  if (engine::JsonNestsDeeperThan(text, SaveRecord::MAX_NESTING)) return {"the text nests too deep; the streak starts afresh"};
  // With exceptions off, malformed text comes back as a discarded value, caught on the next line.
  const ordered_json document = ordered_json::parse(engine::CapHugeNumbers(text), nullptr, false);
  if (document.is_discarded() || !document.is_object()) return {"the text is not a JSON object; the streak starts afresh"};

  std::vector<std::string> faults;
  std::vector<daily::Streak::Run> runs;
  if (auto member = document.find(SOLVED); member != document.end()) {
    if (!member->is_array()) {
      faults.push_back("\"solved\": " + Shown(*member) + " is not a list; no solved days are kept");
    } else {
      for (const ordered_json& run : *member) {
        if (run.is_array() && run.size() == 2) {
          const auto first = DayOf(run[0]), last = DayOf(run[1]);
          // Restore would drop a reversed run silently; refusing it here gets it reported.
          if (first && last && *first <= *last) {
            runs.push_back({*first, *last});
            continue;
          }
        }
        faults.push_back("\"solved\": " + Shown(run) + " is not a first and last date; that run is left out");
      }
    }
  }
  int best = 0;
  if (auto member = document.find(BEST); member != document.end()) {
    // The range is checked in 64 bits before narrowing to int. A refused value leaves best at 0,
    // and a member that is absent is no fault.
    if (member->is_number_integer() && member->get<std::int64_t>() >= 0 && member->get<std::int64_t>() <= 1'000'000)
      best = static_cast<int>(member->get<std::int64_t>());
    else
      faults.push_back("\"best\": " + Shown(*member) + " is not a count of days; the runs kept give the best");
  }
  streak.Restore(std::move(runs), best);
  return faults;
}
