/*
 * Finds every board reachable by moving a given number of sticks, and picks out those that read as
 * true equations. Each cluster is first expanded on its own into its readable end states. A
 * depth-first walk then takes one state per cluster, left to right, and pays for it from two
 * budgets, one for emptied slots and one for filled slots. A board is handed to the visitor only
 * when both budgets are spent exactly at the end of the row.
 */
#include "board/rules/moves.h"

#include <algorithm>
#include <array>
#include <bit>

#include "board/rules/equation.h"

namespace board {
namespace {

// One way a single cluster can end up: which of its slots were emptied and which filled.
struct ClusterOption {
  SlotMask vacated;
  SlotMask filled;
  SlotMask lit;
  char read;
};

// A table, not std::popcount: without a popcnt instruction assumed, that is a slow library call.
constexpr auto STICKS_IN_MASK = [] {
  std::array<std::uint8_t, 256> counts{};
  for (int mask = 0; mask < 256; ++mask) counts[mask] = static_cast<std::uint8_t>(std::popcount(unsigned(mask)));
  return counts;
}();
static_assert(sizeof(SlotMask) == 1, "the table covers every mask");

int Count(SlotMask mask) { return STICKS_IN_MASK[mask]; }

// Only digits go through the caller's reading; the operators have a single reading, whichever one
// is passed in.
char Read(ClusterType type, SlotMask lit, DigitReading read) {
  return type == ClusterType::NUMBER ? read(lit) : ReadCluster({type, lit});
}

// Every readable end state of one cluster that moves at most `sticks` sticks out and in.
std::vector<ClusterOption> OptionsOf(const ClusterState& cluster, int sticks, DigitReading read) {
  std::vector<ClusterOption> options;
  // With no movable slots, as for times, divide and equals, both masks below are 0 and each loop
  // runs once, leaving the unchanged cluster as the one option.
  const SlotMask movable = MovableSlots(cluster.type);
  const SlotMask full = cluster.lit & movable;
  const SlotMask empty = static_cast<SlotMask>(~cluster.lit & movable);
  // Walks all subsets of each mask, the empty one last.
  for (SlotMask out = full;; out = static_cast<SlotMask>((out - 1) & full)) {
    if (Count(out) <= sticks) {
      for (SlotMask in = empty;; in = static_cast<SlotMask>((in - 1) & empty)) {
        if (Count(in) <= sticks) {
          const SlotMask lit = static_cast<SlotMask>((cluster.lit & ~out) | in);
          const char c = Read(cluster.type, lit, read);
          // An emptied digit reads as '\0', not '?', so it passes as a valid end state.
          if (c != '?') options.push_back({out, in, lit, c});
        }
        if (in == 0) break;
      }
    }
    // The test sits between body and step because stepping on from 0 gives (0 - 1) & full, which
    // is `full` again, and the loop would never end. For full = 0b101 the order is 101, 100, 001,
    // 000.
    if (out == 0) break;
  }
  return options;
}

class Walker {
 public:
  Walker(const std::vector<ClusterState>& row, int sticks, DigitReading read,
         const std::function<void(const Rearrangement&)>& visit)
      : visit_(visit), options_(row.size()), outLeft_(row.size() + 1, 0), inLeft_(row.size() + 1, 0) {
    for (std::size_t i = 0; i < row.size(); ++i) options_[i] = OptionsOf(row[i], sticks, read);
    // Runs right to left because each entry adds its own cluster's maximum to the entry after it.
    // Entry i is thus the most sticks that clusters i and onwards can still give up or take in;
    // the extra last entry stays 0.
    for (std::size_t i = row.size(); i-- > 0;) {
      int out = 0, in = 0;
      for (const ClusterOption& o : options_[i]) {
        out = std::max(out, Count(o.vacated));
        in = std::max(in, Count(o.filled));
      }
      outLeft_[i] = outLeft_[i + 1] + out;
      inLeft_[i] = inLeft_[i + 1] + in;
    }
  }

  void Walk(std::size_t i, int out, int in) {
    // Cuts branches that can no longer spend their budget. At the end of the row both bounds are
    // 0, so a leftover stick is rejected here too, and the visit below sees only exact boards.
    if (out > outLeft_[i] || in > inLeft_[i]) return;
    if (i == options_.size()) {
      // The visitor gets the walker's working board, which changes as soon as it returns, so it
      // must copy what it wants to keep.
      visit_(board_);
      return;
    }
    for (const ClusterOption& o : options_[i]) {
      const int oOut = Count(o.vacated), oIn = Count(o.filled);
      if (oOut > out || oIn > in) continue;
      const bool changed = oOut + oIn > 0;
      // Whatever is pushed here is popped under the same condition after the recursion, so the
      // next option starts from the same board.
      if (changed) board_.changes.push_back({static_cast<int>(i), o.vacated, o.filled, o.lit});
      if (o.read) board_.text.push_back(o.read);
      Walk(i + 1, out - oOut, in - oIn);
      if (o.read) board_.text.pop_back();
      if (changed) board_.changes.pop_back();
    }
  }

 private:
  const std::function<void(const Rearrangement&)>& visit_;
  std::vector<std::vector<ClusterOption>> options_;
  std::vector<int> outLeft_, inLeft_;
  Rearrangement board_;
};

}  // namespace

SlotMask MovableSlots(ClusterType type) {
  switch (type) {
    case ClusterType::NUMBER: return 0x7F;
    case ClusterType::ADD: return 0b10;
    default: return 0;
  }
}

void ForEachRearrangement(const std::vector<ClusterState>& row, int sticks, DigitReading read,
                          const std::function<void(const Rearrangement&)>& visit) {
  // Zero is allowed: it visits the unchanged row once, with no changes, provided every cluster is
  // readable.
  if (sticks < 0) return;
  Walker(row, sticks, read, visit).Walk(0, sticks, sticks);
}

std::vector<std::string> Solve(const std::vector<ClusterState>& row, int sticks) {
  std::vector<std::string> solutions;
  ForEachRearrangement(row, sticks, ReadDigit, [&](const Rearrangement& board) {
    if (IsTrueEquation(board.text)) solutions.push_back(board.text);
  });
  // std::unique drops only neighbouring duplicates, so the sort has to come first.
  std::sort(solutions.begin(), solutions.end());
  solutions.erase(std::unique(solutions.begin(), solutions.end()), solutions.end());
  return solutions;
}

}  // namespace board
