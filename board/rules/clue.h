#pragma once
#include <optional>
#include <vector>

#include "board/rules/row.h"

namespace board {

// One slot of a row: the cluster's place from the left, and the slot's number in it.
struct SlotRef {
  int cluster;
  int slot;
  bool operator==(const SlotRef&) const = default;
};

// Where two rows of the same symbols' places differ, left to right, slot by slot: the sticks `from` holds where
// `to` has none, and the slots `to` fills that `from` leaves empty.
struct RowDifference {
  std::vector<SlotRef> toEmpty;
  std::vector<SlotRef> toFill;
};
// Nothing when the rows are not the same places (a different length, or another kind of symbol somewhere).
std::optional<RowDifference> Difference(const std::vector<ClusterState>& from, const std::vector<ClusterState>& to);

// The stick the answer still has to move on a board that started as `question` and lies as `now`: one lying
// where the answer has none, first one the answer itself takes away from the question, else one the player put
// where the answer has nothing. Nothing when the board is the answer or the rows do not line up.
std::optional<SlotRef> StickStillToMove(const std::vector<ClusterState>& question,
                                        const std::vector<ClusterState>& now,
                                        const std::vector<ClusterState>& answer);

}  // namespace board
