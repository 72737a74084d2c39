/*
 * Works out which true equations a question can become by moving sticks, how hard the easiest is,
 * and which more appear once three other digit shapes are accepted. Analyse turns the text into a
 * row of clusters, walks its rearrangements, rates the true ones with EasiestWay, merges those
 * with equal text and grades the best with GradeOf. The public functions that take an equation
 * judge its characters alone and need no board; Analyse uses two of them to flag solutions.
 */
#include "tools/levels/analysis.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>

#include "board/rules/digits.h"
#include "board/rules/equation.h"
#include "board/rules/moves.h"

namespace levels {
namespace {

using board::ClusterType;

constexpr board::SlotMask TAILLESS_SIX = 0b1111010;   // slots 1, 3, 4, 5, 6
constexpr board::SlotMask TAILLESS_NINE = 0b0101111;  // slots 0, 1, 2, 3, 5
constexpr board::SlotMask FOUR_STICK_SEVEN = 0b0100111;  // slots 0, 1, 2, 5

char ReadAsPlayersDraw(board::SlotMask lit) {
  if (lit == TAILLESS_SIX) return '6';
  if (lit == TAILLESS_NINE) return '9';
  if (lit == FOUR_STICK_SEVEN) return '7';
  return board::ReadDigit(lit);
}

bool IsPlayersShape(board::SlotMask lit) {
  return lit == TAILLESS_SIX || lit == TAILLESS_NINE || lit == FOUR_STICK_SEVEN;
}

// The order of MoveKind sets both the price and the comparisons between kinds, so reordering it
// changes grades. GRADE_DESCRIPTION lists the prices as 1 to 4.
int Cost(MoveKind kind) { return static_cast<int>(kind) + 1; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Way {
  MoveKind kind;
  int effort;
};

// The easiest pairing of the vacated slots with the filled ones.
Way EasiestWay(const std::vector<board::ClusterState>& row, const board::Rearrangement& board, std::size_t equals) {
  // One entry per stick, holding its cluster number; from[i] is paired with to[i], so the two
  // lists need equal length.
  std::vector<int> from, to;
  bool plusBar = false;
  for (const board::ClusterChange& change : board.changes) {
    if (row[change.cluster].type == ClusterType::ADD) plusBar = true;
    for (int slot = 0; slot < board::DIGIT_SLOTS; ++slot) {
      if ((change.vacated >> slot) & 1) from.push_back(change.cluster);
      if ((change.filled >> slot) & 1) to.push_back(change.cluster);
    }
  }
  auto kindOf = [&](int a, int b) {
    if (row[a].type == ClusterType::ADD || row[b].type == ClusterType::ADD) return MoveKind::PLUS_BAR;
    if (a == b) return MoveKind::WITHIN_DIGIT;
    // Cluster numbers are compared with the position of '=' in the question text, so the two must
    // count alike.
    const bool leftA = static_cast<std::size_t>(a) < equals, leftB = static_cast<std::size_t>(b) < equals;
    return leftA == leftB ? MoveKind::BETWEEN_DIGITS : MoveKind::ACROSS_EQUALS;
  };
  Way best{MoveKind::PLUS_BAR, 1 << 20};
  // next_permutation reaches every distinct order only when it begins from the sorted one.
  std::sort(to.begin(), to.end());
  do {
    Way way{MoveKind::WITHIN_DIGIT, 0};
    for (std::size_t i = 0; i < from.size(); ++i) {
      const MoveKind kind = kindOf(from[i], to[i]);
      way.effort += Cost(kind);
      way.kind = std::max(way.kind, kind);
    }
    // Total effort decides and the hardest move breaks ties. If digits 0 and 2 each lose and gain
    // a stick, pairing each with itself costs 1 + 1, while crossing them costs at least 2 + 2.
    if (way.effort < best.effort || (way.effort == best.effort && way.kind < best.kind)) best = way;
  } while (std::next_permutation(to.begin(), to.end()));
  // A plus that changes shape breaks a chunk whatever the pairing.
  if (plusBar) best.kind = MoveKind::PLUS_BAR;
  return best;
}

bool EmptiesDigit(const std::vector<board::ClusterState>& row, const board::Rearrangement& board) {
  return std::any_of(board.changes.begin(), board.changes.end(), [&](const board::ClusterChange& change) {
    return row[change.cluster].type == ClusterType::NUMBER && change.lit == 0;
  });
}

int MultiDigitNumbers(std::string_view equation) {
  int count = 0;
  for (std::size_t i = 0; i < equation.size();) {
    std::size_t j = i;
    while (j < equation.size() && IsDigit(equation[j])) ++j;
    if (j - i >= 2) ++count;
    // A non-digit leaves j at i, so step past it or the loop would not end.
    i = j == i ? i + 1 : j;
  }
  return count;
}

double SolutionsWeight(std::size_t solutions) {
  switch (solutions) {
    case 1: return 1.5;
    case 2: return 0.5;
    default: return 0;
  }
}

Grade GradeOf(std::string_view question, int moves, const std::vector<Solution>& solutions, const Solution& easiest) {
  Grade grade;
  grade.effort = easiest.effort;
  grade.kind = easiest.kind;
  const bool timesOrDivide = question.find_first_of("x/") != std::string_view::npos;
  // For 12+3=16 in one move, with a single solution of effort 2: 2 + 0 + 1.5 + 0.25 * 2 + 0.5 * 2
  // = 5. The cast to int lets a question under 5 characters give a negative number, which max
  // turns to 0, and not a huge unsigned one.
  grade.value = easiest.effort + (moves == 2 ? 2.0 : 0.0) + SolutionsWeight(solutions.size()) +
                0.25 * std::max<int>(0, static_cast<int>(question.size()) - 5) + 0.5 * MultiDigitNumbers(question) +
                (timesOrDivide ? 0.5 : 0.0);
  return grade;
}

}  // namespace

const char* KindName(MoveKind kind) {
  switch (kind) {
    case MoveKind::WITHIN_DIGIT: return "within-digit";
    case MoveKind::BETWEEN_DIGITS: return "between-digits";
    case MoveKind::ACROSS_EQUALS: return "across-equals";
    case MoveKind::PLUS_BAR: return "plus-bar";
  }
  return "";
}

// Kept in step by hand: a change to Cost, SolutionsWeight or GradeOf has to be repeated in this
// text.
const char* const GRADE_DESCRIPTION =
    "The grade adds up, for the easiest solution (the one the hint shows):\n"
    "  each stick move: 1 within one digit, 2 between digits on the same side,\n"
    "    3 across the equals sign, 4 taking or giving the bar of a plus\n"
    "    (two moves are paired the easiest way);\n"
    "  2 more for a two-move level;\n"
    "  1.5 for a single solution, 0.5 for two, 0 for three;\n"
    "  0.25 per question character beyond 5, 0.5 per number of two or more digits,\n"
    "  0.5 when the question multiplies or divides.\n"
    "A level's kind is the hardest stick move of that easiest solution.\n";

// Points into solutions, so it holds until that vector changes; null when there are none. On a
// full tie the earlier entry wins, which after Analyse is the first in text order.
const Solution* LevelAnalysis::Easiest() const {
  const Solution* best = nullptr;
  for (const Solution& s : solutions)
    if (!best || s.effort < best->effort || (s.effort == best->effort && s.kind < best->kind)) best = &s;
  return best;
}

LevelAnalysis Analyse(std::string_view question, int moves) {
  LevelAnalysis analysis;
  const auto row = board::RowFromQuestion(question);
  if (!row) return analysis;
  analysis.readable = true;
  const std::size_t equals = std::min(question.find('='), question.size());

  std::map<std::string, Solution> found;
  board::ForEachRearrangement(*row, moves, board::ReadDigit, [&](const board::Rearrangement& board) {
    if (!board::IsTrueEquation(board.text)) return;
    const Way way = EasiestWay(*row, board, equals);
    const bool empties = EmptiesDigit(*row, board);
    // Different rearrangements can read as the same text, so the map keeps one Solution per text.
    // The two zero flags depend on the text alone and need no merging.
    auto [it, fresh] = found.try_emplace(board.text, Solution{board.text, way.kind, way.effort, empties,
                                                              HasLeadingZero(board.text), DividesByZero(board.text)});
    if (fresh) return;
    Solution& s = it->second;
    if (way.effort < s.effort || (way.effort == s.effort && way.kind < s.kind)) {
      s.effort = way.effort;
      s.kind = way.kind;
    }
    // Stays set only if every way to this text empties a digit; a single way that does not clears
    // it.
    s.emptiesDigit = s.emptiesDigit && empties;
  });
  for (auto& [text, solution] : found) analysis.solutions.push_back(std::move(solution));

  for (int fewer = 0; fewer < moves; ++fewer)
    for (std::string& text : board::Solve(*row, fewer)) analysis.fewer.push_back(std::move(text));

  // A two-move level also takes a stick moved twice, which lands like one move.
  for (int drawn = 1; drawn <= moves; ++drawn) {
    board::ForEachRearrangement(*row, drawn, ReadAsPlayersDraw, [&](const board::Rearrangement& board) {
      const bool usesShape = std::any_of(board.changes.begin(), board.changes.end(),
                                         [](const board::ClusterChange& c) { return IsPlayersShape(c.lit); });
      // Keeps readings that rest on one of the three shapes; for other masks ReadAsPlayersDraw
      // answers just as board::ReadDigit does.
      if (usesShape && board::IsTrueEquation(board.text)) analysis.misdrawn.push_back(board.text);
    });
  }
  std::sort(analysis.misdrawn.begin(), analysis.misdrawn.end());
  analysis.misdrawn.erase(std::unique(analysis.misdrawn.begin(), analysis.misdrawn.end()), analysis.misdrawn.end());

  if (const Solution* easiest = analysis.Easiest())
    analysis.grade = GradeOf(question, moves, analysis.solutions, *easiest);
  return analysis;
}

bool HasLeadingZero(std::string_view equation) {
  // Writing i + 1 < size avoids size - 1, which would wrap on empty text. 05 counts; a lone 0 and
  // the zero in 105 do not.
  for (std::size_t i = 0; i + 1 < equation.size(); ++i)
    if (equation[i] == '0' && IsDigit(equation[i + 1]) && (i == 0 || !IsDigit(equation[i - 1]))) return true;
  return false;
}

bool DividesByZero(std::string_view equation) {
  for (std::size_t i = 0; i < equation.size(); ++i) {
    if (equation[i] != '/') continue;
    std::size_t j = i + 1;
    // A divisor is zero when its whole run of digits is zeros: 8/00 counts, 8/05 does not, nor
    // does a slash with no digit after it.
    bool zero = j < equation.size() && IsDigit(equation[j]);
    for (; j < equation.size() && IsDigit(equation[j]); ++j) zero = zero && equation[j] == '0';
    if (zero) return true;
  }
  return false;
}

bool RunsFitInt32(std::string_view equation) {
  std::int64_t value = 0;
  for (char c : equation) {
    if (!IsDigit(c)) {
      value = 0;
      continue;
    }
    value = value * 10 + (c - '0');
    // Tested after each digit, so value cannot grow enough to overflow 64 bits: 2147483647 passes,
    // 2147483648 fails.
    if (value > INT32_MAX) return false;
  }
  return true;
}

bool IsWellFormed(std::string_view equation) {
  if (std::count(equation.begin(), equation.end(), '=') != 1) return false;
  // Numbers and operators must alternate, beginning and ending with a number, so -3+5=2 and 3+=5
  // are refused.
  bool expectNumber = true;
  for (char c : equation) {
    if (IsDigit(c)) {
      expectNumber = false;
    } else if (c == '+' || c == '-' || c == 'x' || c == '/' || c == '=') {
      if (expectNumber) return false;
      expectNumber = true;
    } else {
      return false;
    }
  }
  return !expectNumber;
}

// Gives one string per swapped pair, not every order: 1+2+3=6 yields 2+1+3=6 and 1+3+2=6, but not
// 3+2+1=6.
std::vector<std::string> SwappedOperands(std::string_view question) {
  // Tokens: numbers and single operator characters.
  std::vector<std::string> tokens;
  for (std::size_t i = 0; i < question.size();) {
    std::size_t j = i;
    while (j < question.size() && IsDigit(question[j])) ++j;
    if (j == i) ++j;
    tokens.emplace_back(question.substr(i, j - i));
    i = j;
  }
  auto isNumber = [&](std::size_t k) { return k < tokens.size() && IsDigit(tokens[k][0]); };
  // Past the last token this answers '=', so the end of the text counts as the edge of a side.
  auto op = [&](std::size_t k) -> char { return k < tokens.size() && !isNumber(k) ? tokens[k][0] : '='; };
  std::vector<std::string> swapped;
  for (std::size_t k = 1; k + 1 < tokens.size(); ++k) {
    const char here = op(k);
    if ((here != '+' && here != 'x') || !isNumber(k - 1) || !isNumber(k + 1)) continue;
    const char before = k >= 2 ? op(k - 2) : '=';
    const char after = op(k + 2);
    // Only where the two numbers are the whole operands.
    const bool whole = here == 'x' ? before != '/' : (before == '=' || before == '+') && after != 'x' && after != '/';
    // 2+3x4=14 yields 2+4x3=14 but not 3+2x4=14, since the 3 is part of a product; 7-2+3=8 yields
    // nothing because the 2 is being subtracted. Swapping equal numbers would return the question
    // itself.
    if (!whole || tokens[k - 1] == tokens[k + 1]) continue;
    std::vector<std::string> copy = tokens;
    std::swap(copy[k - 1], copy[k + 1]);
    swapped.push_back(std::accumulate(copy.begin(), copy.end(), std::string()));
  }
  return swapped;
}

}  // namespace levels
