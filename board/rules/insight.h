#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/rules/moves.h"
#include "board/rules/row.h"

// What a solution asks of the player: the kind of each stick's move, how a two-move path goes,
// and marks that make the same kind harder to see.
namespace levels {

// One stick's move, easiest first.
enum class StickMove {
  RESHAPE,          // within one digit
  SAME_SIDE,        // from one number to another on the same side of the '='
  ACROSS_EQUALS,    // from a number on one side to one on the other
  PLUS_GIVES_BAR,   // a plus's upright goes to a digit: plus to minus
  MINUS_TAKES_BAR,  // a digit's stick becomes a minus's upright: minus to plus
  OPERATORS_SWAP,   // the upright goes from a plus to a minus
};
constexpr int STICK_MOVES = 6;

// The families a window of levels may not lean on too heavily.
enum class Family { WITHIN_DIGIT, BETWEEN_NUMBERS, OPERATOR_BAR };
constexpr int FAMILIES = 3;
Family FamilyOf(StickMove move);

// How a two-move solution's first move leaves the board.
enum class Path {
  ONE_MOVE,
  NEARER,     // a readable equation nearer to true
  DETOUR,     // readable, but no nearer: worse before it gets better
  NO_SYMBOL,  // every first move leaves a shape that is no digit, or an empty one
};

// Things that make a kind harder to see, as bits.
enum Mark : unsigned {
  TENS = 1,              // a digit other than a number's last one changes
  BOTH_SIDES = 2,        // the question has operators on both sides
  ANSWER_ON_LEFT = 4,    // the answer's lone number stands left of the '='
  TIMES_OR_DIVIDE = 8,   // precedence is in play
  MIXED_SOLUTIONS = 16,  // its solutions are of different kinds
};
constexpr int MARKS = 5;

// Insights a player learns: the six stick moves and the three two-move paths, as bits.
using Insights = unsigned;
constexpr int INSIGHTS = STICK_MOVES + 3;
constexpr Insights MOVE_INSIGHTS = (1u << STICK_MOVES) - 1;
constexpr Insights InsightOf(StickMove move) { return 1u << static_cast<int>(move); }
constexpr Insights InsightOf(Path path) {
  return path == Path::ONE_MOVE ? 0 : 1u << (STICK_MOVES + static_cast<int>(path) - 1);
}

struct Kind {
  int sticks = 1;
  std::array<StickMove, 2> moves{};  // easier first; the second only with two sticks
  Path path = Path::ONE_MOVE;

  std::string Name() const;
  Insights Needs() const;
  unsigned Families() const;  // bit per Family
  bool MovesABar() const { return Families() & (1u << static_cast<int>(Family::OPERATOR_BAR)); }
  bool operator==(const Kind& o) const { return sticks == o.sticks && moves == o.moves && path == o.path; }
  bool operator<(const Kind& o) const;
};

const char* StickMoveName(StickMove move);
const char* PathName(Path path);
const char* MarkName(int bit);
const char* InsightName(int insight);
// "tens, both-sides"; empty without marks.
std::string MarkNames(unsigned marks);

// How hard a kind is to see, before marks and the equation's surface.
double KindWeight(const Kind& kind);

// The kind of one way from `row` to `board`: the vacated slots paired with the filled ones the
// easiest way, and for two sticks the easier first move.
Kind KindOf(const std::vector<board::ClusterState>& row, const board::Rearrangement& board);

// The marks a solution carries on its own (all but MIXED_SOLUTIONS).
unsigned MarksOf(std::string_view question, const std::vector<board::ClusterState>& row,
                 const board::Rearrangement& board);

}  // namespace levels
