#include "daily/daily_level.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/rules/equation.h"
#include "board/rules/random.h"

namespace daily {
namespace {

constexpr std::size_t SHORTEST = 5, LONGEST = 11;
constexpr std::size_t MAX_ANSWERS = 3;
constexpr int QUESTIONS_PER_ANSWER = 4;

// What a weekday asks for: the sticks to move, the kinds that count, and the equations drawn.
struct DayPlan {
  int moves;
  bool (*wants)(const levels::Kind&);
  int largest;            // operands up to this
  const char* operators;  // drawn evenly
  std::size_t longest;
};

using levels::Path;
using levels::StickMove;

bool Reshapes(const levels::Kind& k) { return k.moves[0] == StickMove::RESHAPE; }
bool BetweenNumbers(const levels::Kind& k) {
  return k.moves[0] == StickMove::SAME_SIDE || k.moves[0] == StickMove::ACROSS_EQUALS;
}
bool MovesABar(const levels::Kind& k) { return k.MovesABar(); }
bool Nearer(const levels::Kind& k) { return k.path == Path::NEARER; }
bool NearerAcross(const levels::Kind& k) { return k.path == Path::NEARER && !Reshapes(k); }
bool Detour(const levels::Kind& k) { return k.path == Path::DETOUR; }
bool DetourOrNoSymbol(const levels::Kind& k) { return k.path == Path::DETOUR || k.path == Path::NO_SYMBOL; }

// Monday first.
constexpr std::array<DayPlan, 7> WEEK = {{
    {1, Reshapes, 9, "+-", 7},
    {1, BetweenNumbers, 19, "+-", 8},
    {1, MovesABar, 19, "+-", 9},
    {2, Nearer, 19, "+-", 9},
    {2, NearerAcross, 29, "+-x", 10},
    {2, Detour, 49, "+-x", 11},
    {2, DetourOrNoSymbol, 99, "+-x/", 11},
}};

// The day's stream of numbers: the date mixed so that neighbouring days share nothing.
std::uint32_t SeedOf(const Date& date) {
  std::uint32_t x = static_cast<std::uint32_t>(DayNumber(date)) * 0x9E3779B9u;
  x ^= x >> 16;
  x *= 0x85EBCA6Bu;
  x ^= x >> 13;
  x *= 0xC2B2AE35u;
  return x ^ (x >> 16);
}

// A true equation "a op b = c", now and then written the other way round.
std::optional<std::string> DrawAnswer(levels::Random& random, const DayPlan& plan) {
  const int a = random.Between(0, plan.largest), b = random.Between(0, plan.largest);
  const std::string_view operators = plan.operators;
  const char op = operators[random.Below(static_cast<int>(operators.size()))];
  int c = 0;
  switch (op) {
    case '+': c = a + b; break;
    case '-': c = a - b; break;
    case 'x': c = a * b; break;
    default:
      if (b == 0 || a % b != 0) return std::nullopt;
      c = a / b;
  }
  if (c < 0 || c > 999) return std::nullopt;
  const std::string sum = std::to_string(a) + op + std::to_string(b);
  const std::string answer = random.Chance(20) ? std::to_string(c) + "=" + sum : sum + "=" + std::to_string(c);
  if (answer.size() < SHORTEST || answer.size() > plan.longest) return std::nullopt;
  return answer;
}

}  // namespace

bool IsProven(const std::string& question, int moves, const levels::LevelAnalysis& analysis) {
  if (question.size() < SHORTEST || question.size() > LONGEST || board::IsTrueEquation(question)) return false;
  if (!levels::IsWellFormed(question) || levels::HasLeadingZero(question)) return false;
  if (!analysis.Easiest() || analysis.solutions.size() > MAX_ANSWERS || !analysis.misdrawn.empty()) return false;
  if (moves == 2 && !analysis.fewer.empty()) return false;
  if (levels::DividesByZero(question)) return false;
  return std::none_of(analysis.solutions.begin(), analysis.solutions.end(),
                      [](const levels::Solution& s) { return s.IsGotcha(); });
}

DailyLevel DailyLevelOf(const Date& date) {
  const DayPlan& plan = WEEK[Weekday(date)];
  levels::Random random(SeedOf(date));
  std::optional<DailyLevel> standIn;
  int boards = 0;
  // Each draw ends quickly; the draws only bound a day whose equations all fail to fit.
  for (int draw = 0; draw < 50 * CANDIDATE_BOARDS && boards < CANDIDATE_BOARDS; ++draw) {
    const std::optional<std::string> answer = DrawAnswer(random, plan);
    if (!answer) continue;
    std::vector<std::string> questions = levels::QuestionsAround(*answer, plan.moves);
    random.Shuffle(questions);
    if (questions.size() > QUESTIONS_PER_ANSWER) questions.resize(QUESTIONS_PER_ANSWER);
    for (const std::string& question : questions) {
      if (boards == CANDIDATE_BOARDS) break;
      ++boards;
      const levels::LevelAnalysis analysis = levels::Analyse(question, plan.moves);
      if (!IsProven(question, plan.moves, analysis)) continue;
      DailyLevel found{{plan.moves, question, analysis.Easiest()->text}, analysis.grade.kind, false, boards};
      if (plan.wants(found.kind)) {
        found.kindOfTheDay = true;
        return found;
      }
      if (!standIn) standIn = found;
    }
  }
  if (standIn) return *standIn;
  // Never met in the years the level tool proves, but a day must still have its level.
  const levels::LevelAnalysis analysis = levels::Analyse(STAND_IN_QUESTION, 1);
  return {{1, STAND_IN_QUESTION, analysis.Easiest()->text}, analysis.grade.kind, false, boards};
}

}  // namespace daily
