#pragma once
#include <utility>
#include <vector>

// Days in a row with the day's puzzle solved. A solve is kept by its date, so a clock set forward and back
// costs nothing: a date still to come counts for nothing until it has passed, and is then counted as it lies.
namespace daily {

class Streak {
 public:
  // Runs of solved days, as day numbers, the earliest first; the oldest go once there are this many.
  static constexpr std::size_t MAX_RUNS = 64;
  using Run = std::pair<int, int>;  // first and last day

  bool Solved(int day) const;
  // Records a solve; false when that day was solved already.
  bool Solve(int day);
  // The run that ends today, or yesterday while today's puzzle still waits; 0 when it is broken.
  int InARow(int today) const;
  // The longest run up to today.
  int Best(int today) const;

  const std::vector<Run>& runs() const { return runs_; }
  int forgottenBest() const { return forgottenBest_; }
  // As read back: runs in any order, overlapping or not.
  void Restore(std::vector<Run> runs, int forgottenBest);
  bool operator==(const Streak&) const = default;

 private:
  std::vector<Run> runs_;
  int forgottenBest_ = 0;  // the longest of the runs no longer kept
};

}  // namespace daily
