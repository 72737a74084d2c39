#pragma once
#include <string>

#include "board/rules/analysis.h"
#include "daily/calendar.h"
#include "data/level.h"

// The day's puzzle: one level made from the date alone, the same on every machine.
namespace daily {

// The most questions one day may judge: the bound, not a clock, keeps a slow phone from waiting.
constexpr int CANDIDATE_BOARDS = 320;

// The one-move level a day falls back on should every draw fail.
constexpr const char* STAND_IN_QUESTION = "8+5=12";

struct DailyLevel {
  Level level;                 // its answer is the easiest solution
  levels::Kind kind;
  bool kindOfTheDay = false;   // false when the bound ran out and a proven level of another kind stands in
  int boards = 0;              // questions judged to find it
};

// Gentle one-stick fixes early in the week, two-stick detours at the weekend.
DailyLevel DailyLevelOf(const Date& date);

// What makes a question fit to ship: solvable with exactly its moves, at most three answers,
// no answer that needs a shape trap, and short enough for a phone's row.
bool IsProven(const std::string& question, int moves, const levels::LevelAnalysis& analysis);

}  // namespace daily
