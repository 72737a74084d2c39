/*
 * Finds the true equations a question's sticks can make and grades how hard they are to see.
 * Analyse walks the rearrangements of the row, keeps one Solution for each resulting text, and
 * adds the answers in fewer moves and those that hold only with a digit as players draw it.
 * GradeOf then turns the easiest solution into a number. The other public functions test or vary
 * equation texts, and QuestionsAround goes the other way, from an answer to the false equations
 * around it.
 */
#include "board/rules/analysis.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>

#include "board/rules/digits.h"
#include "board/rules/equation.h"
#include "board/rules/moves.h"

namespace levels {
namespace {

using board::ClusterType;

// Bit n stands for slot n, so slot 0 is the rightmost digit.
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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Kinds of equal weight fall back on Kind's own order, so a tie is settled the same way each time.
bool Easier(const Kind& a, const Kind& b) {
  return KindWeight(a) < KindWeight(b) || (KindWeight(a) == KindWeight(b) && a < b);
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
    // Steps past a whole run of digits at once, so a number is counted once: 12+3=15 gives 2.
    i = j == i ? i + 1 : j;
  }
  return count;
}

double SolutionsWeight(std::size_t solutions) {
  switch (solutions) {
    case 1: return 1;
    case 2: return 0.5;
    default: return 0;
  }
}

double MarksWeight(unsigned marks) {
  // Indexed by bit number, so the order must match that of the mark bits. A mark with weight 0 is
  // recorded but adds nothing.
  static constexpr double WEIGHT[MARKS] = {0.75, 0.5, 0.5, 0.5, 0};
  double weight = 0;
  for (int bit = 0; bit < MARKS; ++bit)
    if (marks & (1u << bit)) weight += WEIGHT[bit];
  return weight;
}

Grade GradeOf(std::string_view question, const std::vector<Solution>& solutions, const Solution& easiest) {
  Grade grade;
  grade.kind = easiest.kind;
  grade.marks = easiest.marks;
  // Starts with all bits set, so the AND below leaves just the needs that the solutions have in
  // common.
  grade.sharedNeeds = ~0u;
  for (const Solution& s : solutions) {
    if (!(s.kind == easiest.kind)) grade.marks |= MIXED_SOLUTIONS;
    grade.sharedNeeds &= s.kind.Needs();
  }
  grade.insight = KindWeight(grade.kind) + SolutionsWeight(solutions.size()) + MarksWeight(grade.marks);
  // The size is cast to int before 5 is taken off, so a shorter question gives a negative number
  // that max lifts to 0, not a huge unsigned one. For 12+3=15, with 7 characters and two long
  // numbers, this is 0.2 + 0.5 = 0.7.
  grade.surface = 0.1 * std::max<int>(0, static_cast<int>(question.size()) - 5) + 0.25 * MultiDigitNumbers(question);
  grade.value = grade.insight + grade.surface;
  return grade;
}

}  // namespace

// Plain text that nothing computes: a change to the weights has to be copied into it by hand.
const char* const GRADE_DESCRIPTION =
    "The grade is the insight first, the equation's surface second. For the easiest solution\n"
    "(the one the hint shows) it adds up:\n"
    "  its kind: each stick's move 1 reshaping one digit, 2 to another number on the same\n"
    "    side, 3 across the equals sign, 3.5 a plus giving its upright to a digit or a minus\n"
    "    taking one, 4 the upright going from one operator to another; a two-move kind adds\n"
    "    1.5, and 1.5 more when its first move is a detour, 2.5 when it leaves no symbol;\n"
    "  its marks: 0.75 a change in the tens place, 0.5 operators on both sides, 0.5 the\n"
    "    answer's lone number on the left, 0.5 times or divide;\n"
    "  1 for a single solution, 0.5 for two, 0 for three;\n"
    "then the surface: 0.1 per question character beyond 5, 0.25 per number of two or more\n"
    "digits.\n";

// Points into solutions, so the result holds only while that vector is unchanged. Null when there
// are no solutions.
const Solution* LevelAnalysis::Easiest() const {
  const Solution* best = nullptr;
  for (const Solution& s : solutions)
    if (!best || Easier(s.kind, best->kind)) best = &s;
  return best;
}

LevelAnalysis Analyse(std::string_view question, int moves) {
  LevelAnalysis analysis;
  const auto row = board::RowFromQuestion(question);
  if (!row) return analysis;
  analysis.readable = true;

  // Different moves can end in the same text. The map keeps one entry for each and hands the
  // solutions over in text order.
  std::map<std::string, Solution> found;
  board::ForEachRearrangement(*row, moves, board::ReadDigit, [&](const board::Rearrangement& board) {
    if (!board::IsTrueEquation(board.text)) return;
    const Kind kind = KindOf(*row, board);
    const unsigned marks = MarksOf(question, *row, board);
    const bool empties = EmptiesDigit(*row, board);
    auto [it, fresh] = found.try_emplace(board.text, Solution{board.text, kind, marks, empties,
                                                              HasLeadingZero(board.text), DividesByZero(board.text)});
    if (fresh) return;
    Solution& s = it->second;
    // Kind and marks are replaced together, since the marks describe that particular way of
    // moving.
    if (Easier(kind, s.kind)) {
      s.kind = kind;
      s.marks = marks;
    }
    // Stays true only if each way to reach this text empties a digit.
    s.emptiesDigit = s.emptiesDigit && empties;
  });
  for (auto& [text, solution] : found) analysis.solutions.push_back(std::move(solution));

  // Starts at 0 moves, the question as it stands.
  for (int fewer = 0; fewer < moves; ++fewer)
    for (std::string& text : board::Solve(*row, fewer)) analysis.fewer.push_back(std::move(text));

  // A two-move level also takes a stick moved twice, which lands like one move.
  for (int drawn = 1; drawn <= moves; ++drawn) {
    board::ForEachRearrangement(*row, drawn, ReadAsPlayersDraw, [&](const board::Rearrangement& board) {
      const bool usesShape = std::any_of(board.changes.begin(), board.changes.end(),
                                         [](const board::ClusterChange& c) { return IsPlayersShape(c.lit); });
      // Boards without a player's shape are read the same by the strict pass, so only those with
      // one are kept here.
      if (usesShape && board::IsTrueEquation(board.text)) analysis.misdrawn.push_back(board.text);
    });
  }
  // The same text can come from one move and from two, and unique drops only neighbours, so the
  // sort comes first.
  std::sort(analysis.misdrawn.begin(), analysis.misdrawn.end());
  analysis.misdrawn.erase(std::unique(analysis.misdrawn.begin(), analysis.misdrawn.end()), analysis.misdrawn.end());

  if (const Solution* easiest = analysis.Easiest())
    analysis.grade = GradeOf(question, analysis.solutions, *easiest);
  return analysis;
}

// A zero counts only at the start of a longer number: 05 does, while 0 alone and 10 do not.
bool HasLeadingZero(std::string_view equation) {
  for (std::size_t i = 0; i + 1 < equation.size(); ++i)
    if (equation[i] == '0' && IsDigit(equation[i + 1]) && (i == 0 || !IsDigit(equation[i - 1]))) return true;
  return false;
}

// Looks at the digits right after the slash, all of which must be zero: 8/00 counts, 8/05 does
// not.
bool DividesByZero(std::string_view equation) {
  for (std::size_t i = 0; i < equation.size(); ++i) {
    if (equation[i] != '/') continue;
    std::size_t j = i + 1;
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
    // Tested after each digit, so the 64-bit value never grows past about 21 billion, however long
    // the run.
    if (value > INT32_MAX) return false;
  }
  return true;
}

bool IsWellFormed(std::string_view equation) {
  if (std::count(equation.begin(), equation.end(), '=') != 1) return false;
  // True at the start and after each operator, so a sign in front, two in a row or one at the end
  // fails: -3=3, 3+=3 and 3=3+.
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
  // Past either end this gives an equals sign, so the edges of the question count as the edges of
  // a side.
  auto op = [&](std::size_t k) -> char { return k < tokens.size() && !isNumber(k) ? tokens[k][0] : '='; };
  std::vector<std::string> swapped;
  // In 2+3x4=14 the plus is passed over, because the 3 after it belongs to 3x4, while the times
  // gives 2+4x3=14. Equal numbers are skipped, as swapping them changes nothing.
  for (std::size_t k = 1; k + 1 < tokens.size(); ++k) {
    const char here = op(k);
    if ((here != '+' && here != 'x') || !isNumber(k - 1) || !isNumber(k + 1)) continue;
    const char before = k >= 2 ? op(k - 2) : '=';
    const char after = op(k + 2);
    // Only where the two numbers are the whole operands.
    const bool whole = here == 'x' ? before != '/' : (before == '=' || before == '+') && after != 'x' && after != '/';
    if (!whole || tokens[k - 1] == tokens[k + 1]) continue;
    std::vector<std::string> copy = tokens;
    std::swap(copy[k - 1], copy[k + 1]);
    swapped.push_back(std::accumulate(copy.begin(), copy.end(), std::string()));
  }
  return swapped;
}

std::vector<std::string> QuestionsAround(const std::string& answer, int moves) {
  std::set<std::string> questions;
  const auto row = board::RowFromQuestion(answer);
  if (!row) return {};
  board::ForEachRearrangement(*row, moves, board::ReadDigit, [&](const board::Rearrangement& board) {
    for (const board::ClusterChange& change : board.changes) {
      if ((*row)[change.cluster].type != board::ClusterType::NUMBER) continue;
      const char read = board::ReadDigit(change.lit);
      // A changed digit must have the very pattern its number is drawn with, or the text would
      // build a different board. The return leaves only this callback, so the board is dropped and
      // the walk goes on.
      if (read == '\0' || change.lit != board::DigitPattern(read - '0')) return;
    }
    if (IsWellFormed(board.text) && !HasLeadingZero(board.text) && !board::IsTrueEquation(board.text))
      questions.insert(board.text);
  });
  return {questions.begin(), questions.end()};
}

}  // namespace levels
