#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "daily/daily_level.h"

namespace levels {

// What is wrong with a day's level, judged as the first pack's levels are, each a short phrase.
std::vector<std::string> DailyProblems(const daily::DailyLevel& day);

// `daily DATE [--days N]`: prints each day's level and proves it; 1 on any problem.
int DailyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace levels
