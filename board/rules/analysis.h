#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "board/rules/insight.h"

namespace levels {

struct Solution {
  std::string text;
  Kind kind;             // of its easiest way
  unsigned marks = 0;    // of that way, without MIXED_SOLUTIONS
  bool emptiesDigit;     // every way to it leaves a digit cluster empty
  bool leadingZero;
  bool dividesByZero;
  bool IsGotcha() const { return emptiesDigit || leadingZero || dividesByZero; }
};

// The grade is the insight first, the equation's surface second.
struct Grade {
  double value = 0;
  double insight = 0;  // the kind, its marks and how many solutions there are
  double surface = 0;  // the question's length and long numbers
  Kind kind;
  unsigned marks = 0;
  Insights sharedNeeds = 0;  // what every solution needs
};

struct LevelAnalysis {
  bool readable = false;             // the question is over the board's alphabet
  std::vector<Solution> solutions;   // with exactly the level's moves, sorted by text
  std::vector<std::string> fewer;    // true equations reached with fewer moves
  std::vector<std::string> misdrawn; // true with a tailless 6 or 9 or a four-stick 7, which the board rejects
  Grade grade;                       // of the easiest solution; meaningless without one
  const Solution* Easiest() const;
};

// Everything the level tool judges about one question, with `moves` 1 or 2.
LevelAnalysis Analyse(std::string_view question, int moves);

// The difficulty grade, explained for --help.
extern const char* const GRADE_DESCRIPTION;

// Questions a player would take for the same one: equal, or one plus or times with its two
// operands swapped.
std::vector<std::string> SwappedOperands(std::string_view question);

// The questions `moves` sticks away from a true equation that the board shows as they stand:
// every digit drawn in its own pattern, well formed, false, no leading zero.
std::vector<std::string> QuestionsAround(const std::string& answer, int moves);

bool HasLeadingZero(std::string_view equation);
bool DividesByZero(std::string_view equation);
bool RunsFitInt32(std::string_view equation);
// Exactly one '=' and both sides made of numbers joined by single operators.
bool IsWellFormed(std::string_view equation);

}  // namespace levels
