/*
 * Classifies how a player gets from a question to one of its solutions. KindOf pairs vacated slots
 * with filled ones, MoveOf names each stick's move, and PathThrough uses Gap to judge the board
 * after one of two sticks has moved. KindWeight turns a kind into a number, which KindOf also uses
 * to choose between pairings, while MarksOf separately collects what makes the solution harder to
 * see. Tables and bit shifts are indexed by enum values, so they depend on the order of the enums.
 */
#include "board/rules/insight.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "board/rules/equation.h"

namespace levels {
namespace {

using board::ClusterType;

struct Place {
  int cluster;
  int slot;
};

std::size_t EqualsAt(const std::vector<board::ClusterState>& row) {
  // Without an '=' the result is row.size(), so MoveOf then counts every cluster as left of it.
  for (std::size_t i = 0; i < row.size(); ++i)
    if (row[i].type == ClusterType::EQUAL) return i;
  return row.size();
}

StickMove MoveOf(const std::vector<board::ClusterState>& row, int from, int to) {
  // An ADD cluster holds a plus or minus, so a stick leaving or reaching one is a bar. These cases
  // come first because the side of the '=' matters only between two digits.
  const bool fromBar = row[from].type == ClusterType::ADD, toBar = row[to].type == ClusterType::ADD;
  if (fromBar) return toBar ? StickMove::OPERATORS_SWAP : StickMove::PLUS_GIVES_BAR;
  if (toBar) return StickMove::MINUS_TAKES_BAR;
  if (from == to) return StickMove::RESHAPE;
  const std::size_t equals = EqualsAt(row);
  const bool fromLeft = static_cast<std::size_t>(from) < equals, toLeft = static_cast<std::size_t>(to) < equals;
  return fromLeft == toLeft ? StickMove::SAME_SIDE : StickMove::ACROSS_EQUALS;
}

// How far the two sides of a readable equation are apart; nullopt when a side does not reduce.
std::optional<double> Gap(std::string_view equation) {
  const std::size_t equals = equation.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  std::vector<float> left, right;
  std::vector<board::OperatorType> leftOps, rightOps;
  if (!board::ParseSide(equation.substr(0, equals), left, leftOps) ||
      !board::ParseSide(equation.substr(equals + 1), right, rightOps))
    return std::nullopt;
  if (!board::ReduceSide(left, leftOps) || !board::ReduceSide(right, rightOps) || left.size() != 1 ||
      right.size() != 1)
    return std::nullopt;
  const double gap = std::fabs(static_cast<double>(left[0]) - static_cast<double>(right[0]));
  // Two infinite sides, as in 1/0=2/0, subtract to NaN, which can't be ordered, so it counts as no
  // gap.
  return std::isnan(gap) ? std::nullopt : std::optional<double>(gap);
}

// The path when `first` is moved before the other stick.
Path PathThrough(const std::vector<board::ClusterState>& row, Place from, Place to) {
  std::vector<board::ClusterState> halfway = row;
  halfway[from.cluster].lit = static_cast<board::SlotMask>(halfway[from.cluster].lit & ~(1u << from.slot));
  halfway[to.cluster].lit = static_cast<board::SlotMask>(halfway[to.cluster].lit | (1u << to.slot));
  for (const board::ClusterState& cluster : halfway)
    if (cluster.type == ClusterType::NUMBER && (cluster.lit == 0 || board::ReadDigit(cluster.lit) == '?'))
      return Path::NO_SYMBOL;
  const std::optional<double> before = Gap(board::ReadRow(row)), after = Gap(board::ReadRow(halfway));
  // NEARER needs a strict gain: a gap going from 3 to 1 qualifies, 3 to 3 is a DETOUR, and so is a
  // board where either gap can't be worked out.
  return before && after && *after < *before ? Path::NEARER : Path::DETOUR;
}

bool HasOperator(std::string_view side) { return side.find_first_of("+-x/") != std::string_view::npos; }

}  // namespace

Family FamilyOf(StickMove move) {
  switch (move) {
    case StickMove::RESHAPE: return Family::WITHIN_DIGIT;
    case StickMove::SAME_SIDE:
    case StickMove::ACROSS_EQUALS: return Family::BETWEEN_NUMBERS;
    default: return Family::OPERATOR_BAR;
  }
}

const char* StickMoveName(StickMove move) {
  switch (move) {
    case StickMove::RESHAPE: return "reshape";
    case StickMove::SAME_SIDE: return "same-side";
    case StickMove::ACROSS_EQUALS: return "across-equals";
    case StickMove::PLUS_GIVES_BAR: return "plus-gives-bar";
    case StickMove::MINUS_TAKES_BAR: return "minus-takes-bar";
    case StickMove::OPERATORS_SWAP: return "operators-swap";
  }
  return "";
}

const char* PathName(Path path) {
  switch (path) {
    case Path::ONE_MOVE: return "one-move";
    case Path::NEARER: return "nearer";
    case Path::DETOUR: return "detour";
    case Path::NO_SYMBOL: return "no-symbol";
  }
  return "";
}

const char* MarkName(int bit) {
  static constexpr const char* NAMES[MARKS] = {"tens", "both-sides", "answer-on-left", "times-or-divide",
                                               "mixed-solutions"};
  return bit >= 0 && bit < MARKS ? NAMES[bit] : "";
}

const char* InsightName(int insight) {
  if (insight < STICK_MOVES) return StickMoveName(static_cast<StickMove>(insight));
  // Paths follow the six moves and ONE_MOVE has no number, so 6 is NEARER, 7 DETOUR and 8
  // NO_SYMBOL, the same bit positions InsightOf uses.
  return PathName(static_cast<Path>(insight - STICK_MOVES + 1));
}

std::string MarkNames(unsigned marks) {
  std::string names;
  for (int bit = 0; bit < MARKS; ++bit)
    if (marks & (1u << bit)) names += (names.empty() ? "" : ", ") + std::string(MarkName(bit));
  return names;
}

std::string Kind::Name() const {
  if (sticks == 1) return StickMoveName(moves[0]);
  return std::string(StickMoveName(moves[0])) + "+" + StickMoveName(moves[1]) + " " + PathName(path);
}

Insights Kind::Needs() const {
  return InsightOf(moves[0]) | (sticks == 2 ? InsightOf(moves[1]) | InsightOf(path) : 0);
}

unsigned Kind::Families() const {
  unsigned families = 1u << static_cast<int>(FamilyOf(moves[0]));
  if (sticks == 2) families |= 1u << static_cast<int>(FamilyOf(moves[1]));
  return families;
}

bool Kind::operator<(const Kind& o) const {
  if (sticks != o.sticks) return sticks < o.sticks;
  if (moves[0] != o.moves[0]) return moves[0] < o.moves[0];
  // KindOf leaves the second move at zero for one stick, so operator== still agrees with this
  // order.
  if (sticks == 2 && moves[1] != o.moves[1]) return moves[1] < o.moves[1];
  return path < o.path;
}

double KindWeight(const Kind& kind) {
  static constexpr double MOVE[STICK_MOVES] = {1, 2, 3, 3.5, 3.5, 4};
  if (kind.sticks == 1) return MOVE[static_cast<int>(kind.moves[0])];
  // Entry 0 is ONE_MOVE's place. RESHAPE and SAME_SIDE by a DETOUR weigh 1 + 2 + 1.5 + 1.5 = 6.
  static constexpr double PATH[] = {0, 0, 1.5, 2.5};
  return MOVE[static_cast<int>(kind.moves[0])] + MOVE[static_cast<int>(kind.moves[1])] + 1.5 +
         PATH[static_cast<int>(kind.path)];
}

Kind KindOf(const std::vector<board::ClusterState>& row, const board::Rearrangement& board) {
  std::vector<Place> from, to;
  for (const board::ClusterChange& change : board.changes)
    for (int slot = 0; slot < board::DIGIT_SLOTS; ++slot) {
      if ((change.vacated >> slot) & 1) from.push_back({change.cluster, slot});
      if ((change.filled >> slot) & 1) to.push_back({change.cluster, slot});
    }
  if (from.size() == 1) return Kind{1, {MoveOf(row, from[0].cluster, to[0].cluster)}, Path::ONE_MOVE};

  Kind best;
  bool found = false;
  // Tries both pairings: swap 0 sends from[0] to to[0], swap 1 sends it to to[1]. Two vacated and
  // two filled slots must be there, since both lists are read at 0 and 1.
  for (int swap = 0; swap < 2; ++swap) {
    const Place a = to[swap], b = to[1 - swap];
    Kind kind{2, {MoveOf(row, from[0].cluster, a.cluster), MoveOf(row, from[1].cluster, b.cluster)}, Path::NO_SYMBOL};
    // Either stick may go first, and Path is ordered easiest first, so min takes the better start.
    kind.path = std::min(PathThrough(row, from[0], a), PathThrough(row, from[1], b));
    if (kind.moves[1] < kind.moves[0]) std::swap(kind.moves[0], kind.moves[1]);
    // Weights are sums of halves, which doubles hold exactly, so == is reliable; a tie goes to the
    // smaller kind, not to the pairing tried first.
    const bool better = !found || KindWeight(kind) < KindWeight(best) ||
                        (KindWeight(kind) == KindWeight(best) && kind < best);
    if (better) best = kind;
    found = true;
  }
  return best;
}

unsigned MarksOf(std::string_view question, const std::vector<board::ClusterState>& row,
                 const board::Rearrangement& board) {
  unsigned marks = 0;
  for (const board::ClusterChange& change : board.changes) {
    const std::size_t next = static_cast<std::size_t>(change.cluster) + 1;
    // A digit followed by another digit isn't its number's last: in 12, a change to the 1 sets
    // TENS and a change to the 2 doesn't.
    if (row[change.cluster].type == ClusterType::NUMBER && next < row.size() && row[next].type == ClusterType::NUMBER)
      marks |= TENS;
  }
  const std::size_t equals = question.find('=');
  if (equals != std::string_view::npos && HasOperator(question.substr(0, equals)) &&
      HasOperator(question.substr(equals + 1)))
    marks |= BOTH_SIDES;
  const std::string_view answer = board.text;
  const std::size_t answerEquals = answer.find('=');
  // 15=12+3 gets the mark; 12+3=15 has its operator on the left and 5=5 has none on the right, so
  // neither does.
  if (answerEquals != std::string_view::npos && !HasOperator(answer.substr(0, answerEquals)) &&
      HasOperator(answer.substr(answerEquals + 1)))
    marks |= ANSWER_ON_LEFT;
  if (question.find_first_of("x/") != std::string_view::npos) marks |= TIMES_OR_DIVIDE;
  return marks;
}

}  // namespace levels
