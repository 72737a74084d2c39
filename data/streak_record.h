#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "daily/streak.h"

// The day's-puzzle streak as stored beside the saved record, under a key of its own:
// {"solved":[["2027-01-02","2027-01-05"]],"best":3}.
inline constexpr const char* STREAK_KEY = "Tolvermane.daily";

std::string WriteStreak(const daily::Streak& streak);
// Takes every part it can read, as the record's reader does: a damaged run or best costs only itself.
// Returns one line per part it could not read; empty when the text was read as it stands.
std::vector<std::string> ReadStreak(std::string_view text, daily::Streak& streak);
