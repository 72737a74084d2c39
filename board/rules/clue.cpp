/*
 * Compares rows slot by slot to find one stick still out of place. Difference lists the slots that
 * must lose or gain a stick; StickStillToMove runs it from the question and from the present
 * board, and prefers a stick found in both toEmpty lists. A mismatch in either call comes back as
 * nullopt.
 */
#include "board/rules/clue.h"

#include <algorithm>

namespace board {

std::optional<RowDifference> Difference(const std::vector<ClusterState>& from, const std::vector<ClusterState>& to) {
  if (from.size() != to.size()) return std::nullopt;
  RowDifference difference;
  for (int c = 0; c < static_cast<int>(from.size()); ++c) {
    if (from[c].type != to[c].type) return std::nullopt;
    for (int slot = 0; slot < DIGIT_SLOTS; ++slot) {
      const bool held = from[c].lit >> slot & 1, wanted = to[c].lit >> slot & 1;
      if (held && !wanted) difference.toEmpty.push_back({c, slot});
      if (!held && wanted) difference.toFill.push_back({c, slot});
    }
  }
  return difference;
}

std::optional<SlotRef> StickStillToMove(const std::vector<ClusterState>& question,
                                        const std::vector<ClusterState>& now,
                                        const std::vector<ClusterState>& answer) {
  const std::optional<RowDifference> answerMoves = Difference(question, answer);
  const std::optional<RowDifference> left = Difference(now, answer);
  // An empty toEmpty ends the search whatever toFill holds, and front() below relies on that
  // check.
  if (!answerMoves || !left || left->toEmpty.empty()) return std::nullopt;
  for (const SlotRef& stick : left->toEmpty)
    if (std::find(answerMoves->toEmpty.begin(), answerMoves->toEmpty.end(), stick) != answerMoves->toEmpty.end())
      return stick;
  return left->toEmpty.front();
}

}  // namespace board
