/*
 * Keeps the solved days as sorted runs that neither overlap nor touch. Solve adds a run of one day
 * and passes the whole list through Restore, which alone sorts, merges and trims. InARow and Best
 * cut a run off at the given today.
 */
#include "daily/streak.h"

#include <algorithm>

namespace daily {

bool Streak::Solved(int day) const {
  return std::any_of(runs_.begin(), runs_.end(), [&](const Run& r) { return r.first <= day && day <= r.second; });
}

bool Streak::Solve(int day) {
  if (Solved(day)) return false;
  runs_.push_back({day, day});
  Restore(std::move(runs_), forgottenBest_);
  return true;
}

void Streak::Restore(std::vector<Run> runs, int forgottenBest) {
  std::erase_if(runs, [](const Run& r) { return r.first > r.second; });
  std::sort(runs.begin(), runs.end());
  runs_.clear();
  for (const Run& r : runs) {
    // The + 1 joins neighbours: 3-4 and 5-6 become 3-6.
    if (!runs_.empty() && r.first <= runs_.back().second + 1)
      runs_.back().second = std::max(runs_.back().second, r.second);
    else
      runs_.push_back(r);
  }
  forgottenBest_ = std::max(forgottenBest, 0);
  // A dropped run leaves its length behind, so Best does not fall when the list is trimmed.
  while (runs_.size() > MAX_RUNS) {
    forgottenBest_ = std::max(forgottenBest_, runs_.front().second - runs_.front().first + 1);
    runs_.erase(runs_.begin());
  }
}

int Streak::InARow(int today) const {
  for (const Run& r : runs_)
    if (r.first <= today && r.second >= today - 1) return std::min(r.second, today) - r.first + 1;
  return 0;
}

int Streak::Best(int today) const {
  int best = forgottenBest_;
  for (const Run& r : runs_)
    if (r.first <= today) best = std::max(best, std::min(r.second, today) - r.first + 1);
  return best;
}

}  // namespace daily
