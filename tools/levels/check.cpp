/*
 * Checks the level packs in a directory and gathers what is wrong as readable messages. CheckPacks
 * reads the packs in order, has Analyse solve each level whose move count is usable, passes the
 * result to LevelProblems, and compares the question with those seen earlier. TraitsOf then
 * reduces the levels to the figures PacingProblems works on, a step taken only when the pack files
 * and the levels themselves gave no problems. Messages are collected as the checks go on, so one
 * run can report many.
 */
#include "tools/levels/check.h"

#include <algorithm>
#include <map>

#include "board/rules/equation.h"
#include "board/rules/row.h"

namespace levels {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// stray receives the first character outside the alphabet and is left untouched on success.
bool OverAlphabet(const std::string& text, char& stray) {
  for (char c : text)
    if (!board::IsQuestionCharacter(c)) {
      stray = c;
      return false;
    }
  return true;
}

std::string Where(int pack, int id) { return PackFileName(pack) + ": level " + std::to_string(id); }

}  // namespace

// analysis must come from this same level's question and move count, since its solutions are
// compared with level.answer. An empty result means no problem was found.
std::vector<std::string> LevelProblems(const Level& level, const LevelAnalysis& analysis, int pack) {
  std::vector<std::string> problems;
  if (level.move != 1 && level.move != 2) problems.push_back("move " + std::to_string(level.move) + " is not 1 or 2");
  char stray = 0;
  if (!OverAlphabet(level.question, stray)) {
    problems.push_back("question holds " + Quoted(std::string(1, stray)) + ", outside 0-9 + - x / =");
    // A stray character ends the checks here, so it does not bring a string of follow-up messages
    // about the same text.
    return problems;
  }
  if (level.question.size() < MIN_QUESTION_LENGTH || level.question.size() > MAX_QUESTION_LENGTH)
    problems.push_back("question is " + std::to_string(level.question.size()) + " characters, not " +
                       std::to_string(MIN_QUESTION_LENGTH) + " to " + std::to_string(MAX_QUESTION_LENGTH));
  if (!RunsFitInt32(level.question)) problems.push_back("question has a number beyond 32 bits");
  if (!IsWellFormed(level.question)) problems.push_back("question is not one equation of numbers and operators");
  if (HasLeadingZero(level.question)) problems.push_back("question has a leading zero");
  if (DividesByZero(level.question)) problems.push_back("question divides by zero");
  if (board::IsTrueEquation(level.question)) problems.push_back("question is already true");

  if (!OverAlphabet(level.answer, stray)) {
    problems.push_back("answer holds " + Quoted(std::string(1, stray)) + ", outside 0-9 + - x / =");
  } else {
    if (!RunsFitInt32(level.answer)) problems.push_back("answer has a number beyond 32 bits");
    if (HasLeadingZero(level.answer)) problems.push_back("answer has a leading zero");
    if (!board::IsTrueEquation(level.answer)) problems.push_back("answer is not true");
  }
  // With another move count CheckPacks leaves the analysis empty, and the answer would be reported
  // as not reached for the wrong reason.
  if (level.move != 1 && level.move != 2) return problems;

  const std::string moves = level.move == 1 ? "one move" : "two moves";
  const bool answerFound = std::any_of(analysis.solutions.begin(), analysis.solutions.end(),
                                       [&](const Solution& s) { return s.text == level.answer; });
  if (!answerFound) problems.push_back("answer " + Quoted(level.answer) + " is not reached with " + moves);
  if (level.move == 2 && !analysis.fewer.empty())
    problems.push_back("solvable with one move: " + Quoted(analysis.fewer.front()));
  if (analysis.solutions.size() > MAX_SOLUTIONS)
    problems.push_back(std::to_string(analysis.solutions.size()) + " solutions, more than " +
                       std::to_string(MAX_SOLUTIONS));
  for (const Solution& s : analysis.solutions) {
    if (s.leadingZero) problems.push_back("solution " + Quoted(s.text) + " needs a leading zero");
    if (s.dividesByZero) problems.push_back("solution " + Quoted(s.text) + " divides by zero");
    if (s.emptiesDigit) problems.push_back("solution " + Quoted(s.text) + " needs an emptied digit");
  }
  // Packs count from 0, so this covers the first PACKS_WITHOUT_MISDRAWN_SHAPES of them; one
  // equation is quoted even if there are more.
  if (pack < PACKS_WITHOUT_MISDRAWN_SHAPES && !analysis.misdrawn.empty())
    problems.push_back("a tailless 6 or 9 or a four-stick 7 makes " + Quoted(analysis.misdrawn.front()) +
                       ", which the board rejects");
  return problems;
}

LevelTraits TraitsOf(const CheckedLevel& level) {
  LevelTraits traits;
  traits.move = level.level.move;
  traits.length = level.level.question.size();
  traits.grade = level.analysis.grade.value;
  traits.surface = level.analysis.grade.surface;
  traits.kind = level.analysis.grade.kind;
  traits.marks = level.analysis.grade.marks;
  traits.sharedNeeds = level.analysis.grade.sharedNeeds;
  traits.solutions = level.analysis.solutions.size();
  traits.timesOrDivide = level.level.question.find_first_of("x/") != std::string::npos;
  return traits;
}

CheckReport CheckPacks(const std::filesystem::path& dir) {
  CheckReport report;
  // Cleared by a problem in a pack file or a level, but not by a repeated or swapped question, so
  // those do not hold back the pacing check.
  bool complete = true;
  // Maps a question to the pack and id that used it first; a repeat is not entered, so later
  // repeats name the same first level.
  std::map<std::string, std::pair<int, int>> seen;
  for (int pack = 0; pack < PACKS; ++pack) {
    const PackFile file = ReadPack(dir / PackFileName(pack));
    for (const std::string& problem : file.problems) report.problems.push_back(PackFileName(pack) + ": " + problem);
    if (!file.problems.empty()) complete = false;
    for (int id = 0; id < LEVELS_PER_PACK; ++id) {
      if (!file.levels[id]) continue;
      CheckedLevel checked{pack, id, *file.levels[id], {}};
      // 0 stands for a move count other than 1 or 2 and skips the search, leaving the analysis
      // empty.
      const int moves = checked.level.move == 1 || checked.level.move == 2 ? checked.level.move : 0;
      if (moves) checked.analysis = Analyse(checked.level.question, moves);
      const std::vector<std::string> problems = LevelProblems(checked.level, checked.analysis, pack);
      for (const std::string& problem : problems) report.problems.push_back(Where(pack, id) + ": " + problem);
      if (!problems.empty()) complete = false;

      const std::string& question = checked.level.question;
      if (const auto it = seen.find(question); it != seen.end()) {
        report.problems.push_back(Where(pack, id) + ": question " + Quoted(question) + " repeats " +
                                  Where(it->second.first, it->second.second));
      } else {
        // Looking back is enough: a swap works both ways, so of two such questions the later one
        // finds the earlier.
        for (const std::string& swapped : SwappedOperands(question))
          if (const auto other = seen.find(swapped); other != seen.end())
            report.problems.push_back(Where(pack, id) + ": question " + Quoted(question) + " is " +
                                      Where(other->second.first, other->second.second) + " with operands swapped");
        seen.emplace(question, std::make_pair(pack, id));
      }
      // question refers into checked, so this move has to come after its last use.
      report.levels.push_back(std::move(checked));
    }
  }
  if (!complete) return report;
  // Levels were stored by pack and then by id, so each inner list comes out in id order.
  std::vector<std::vector<LevelTraits>> packs(PACKS);
  for (const CheckedLevel& level : report.levels) packs[level.pack].push_back(TraitsOf(level));
  for (std::string& problem : PacingProblems(packs)) report.problems.push_back(std::move(problem));
  return report;
}

}  // namespace levels
