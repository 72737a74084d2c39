#pragma once
#include <functional>
#include <string>
#include <vector>

#include "board/rules/row.h"

namespace board {

// The slots a movable stick may leave or enter: every slot of a digit and the vertical bar
// of a plus/minus; the fixed bars of plus/minus, times, divide and equals never move.
SlotMask MovableSlots(ClusterType type);

// How one cluster differs from the row it started as.
struct ClusterChange {
  int cluster;
  SlotMask vacated;  // held a stick at the start, empty now
  SlotMask filled;   // empty at the start, hold a stick now
  SlotMask lit;      // the cluster's slots now
};

// One board reached by moving sticks: its changed clusters, left to right, and its read-back.
struct Rearrangement {
  std::vector<ClusterChange> changes;
  std::string text;
};

// How a digit cluster is read; ReadDigit is the board's own reading.
using DigitReading = char (*)(SlotMask lit);

// Visits every board that differs from `row` in exactly `sticks` vacated and `sticks` newly
// filled movable slots and reads back, under `read`, without a '?'. Sticks are
// interchangeable, so each set of filled slots is visited once; a stick moved twice
// (A to B to C) is the board of one move.
void ForEachRearrangement(const std::vector<ClusterState>& row, int sticks, DigitReading read,
                          const std::function<void(const Rearrangement&)>& visit);

// The distinct read-backs of those boards that are true equations, sorted.
std::vector<std::string> Solve(const std::vector<ClusterState>& row, int sticks);

}  // namespace board
