#include "tools/levels/generate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>

#include "board/rules/equation.h"
#include "board/rules/moves.h"
#include "tools/levels/analysis.h"
#include "tools/levels/check.h"

namespace levels {
namespace {

constexpr int ANSWERS = 2000;
constexpr int QUESTIONS_PER_ANSWER = 3;

int RandomNumber(Random& random, int oneDigitPercent) {
  if (random.Chance(oneDigitPercent)) {
    // Zero makes dull sums and products; it comes up a tenth as often as another digit.
    const int digit = random.Between(0, 9);
    return digit == 0 && random.Chance(90) ? random.Between(1, 9) : digit;
  }
  return random.Chance(90) ? random.Between(10, 99) : random.Between(100, 999);
}

char RandomOperator(Random& random) {
  static constexpr std::array<char, 4> OPERATORS = {'+', '-', 'x', '/'};
  static constexpr std::array<int, 4> WEIGHTS = {40, 35, 15, 10};
  int pick = random.Below(100);
  for (std::size_t i = 0; i < OPERATORS.size(); ++i) {
    if (pick < WEIGHTS[i]) return OPERATORS[i];
    pick -= WEIGHTS[i];
  }
  return '+';
}

// The value of numbers joined by operators, times and divide first; nullopt unless every
// division comes out whole and no partial sum is negative.
std::optional<std::int64_t> Evaluate(const std::vector<std::int64_t>& numbers, const std::vector<char>& operators) {
  std::vector<std::int64_t> terms{numbers[0]};
  std::vector<char> signs{'+'};
  for (std::size_t i = 0; i < operators.size(); ++i) {
    const std::int64_t b = numbers[i + 1];
    switch (operators[i]) {
      case 'x': terms.back() *= b; break;
      case '/':
        if (b == 0 || terms.back() % b != 0) return std::nullopt;
        terms.back() /= b;
        break;
      default:
        terms.push_back(b);
        signs.push_back(operators[i]);
    }
  }
  // Left to right, a sum that dips below zero on the way reads oddly to players.
  std::int64_t value = 0;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    value += signs[i] == '+' ? terms[i] : -terms[i];
    if (value < 0) return std::nullopt;
  }
  return value;
}

std::string Join(const std::vector<std::int64_t>& numbers, const std::vector<char>& operators) {
  std::string text = std::to_string(numbers[0]);
  for (std::size_t i = 0; i < operators.size(); ++i) text += operators[i] + std::to_string(numbers[i + 1]);
  return text;
}

struct Candidate {
  Level level;
  double grade;
  MoveKind kind;
  bool misdrawn;
  std::vector<std::string> swapped;
  int Category() const { return (level.move - 1) * MOVE_KINDS + static_cast<int>(kind); }
};

std::optional<Candidate> Judge(const std::string& question, int moves) {
  const LevelAnalysis analysis = Analyse(question, moves);
  const Solution* easiest = analysis.Easiest();
  if (!easiest) return std::nullopt;
  Candidate candidate{{moves, question, easiest->text}, analysis.grade.value, analysis.grade.kind,
                      !analysis.misdrawn.empty(), SwappedOperands(question)};
  // Judged as a late pack, where the habit shapes are allowed; the early packs filter on them.
  if (!LevelProblems(candidate.level, analysis, PACKS_WITHOUT_MISDRAWN_SHAPES).empty()) return std::nullopt;
  return candidate;
}

// How many levels of each kind each pack takes: one-move levels within a digit, between
// digits, across the equals sign and with the plus bar, then the same for two moves.
constexpr int CATEGORIES = 2 * MOVE_KINDS;
constexpr std::array<std::array<int, CATEGORIES>, PACKS> QUOTAS = {{
    {36, 28, 19, 7, 4, 3, 2, 1},
    {20, 18, 19, 18, 6, 7, 6, 6},
    {16, 16, 16, 17, 8, 9, 9, 9},
    {12, 14, 14, 15, 10, 12, 11, 12},
    {10, 11, 12, 12, 12, 14, 14, 15},
}};
constexpr std::size_t TEACHING_LEVELS = 20;
constexpr std::size_t TEACHING_MAX_LENGTH = 7;
constexpr int MAX_SAME_KIND_RUN = 3;
constexpr int MAX_TWO_MOVE_RUN = 4;

bool Teaches(const Candidate& c) {
  return c.level.move == 1 && c.kind != MoveKind::PLUS_BAR && c.level.question.size() <= TEACHING_MAX_LENGTH;
}

class Picker {
 public:
  bool Free(const Candidate& c, int pack) const {
    if (pack < PACKS_WITHOUT_MISDRAWN_SHAPES && c.misdrawn) return false;
    if (questions_.count(c.level.question) || answers_.count(c.level.answer)) return false;
    return std::none_of(c.swapped.begin(), c.swapped.end(), [&](const std::string& s) { return questions_.count(s); });
  }
  void Take(const Candidate& c) {
    questions_.insert(c.level.question);
    answers_.insert(c.level.answer);
  }

 private:
  std::set<std::string> questions_, answers_;
};

bool ByGrade(const Candidate* a, const Candidate* b) {
  if (a->grade != b->grade) return a->grade < b->grade;
  if (a->level.question.size() != b->level.question.size()) return a->level.question.size() < b->level.question.size();
  return a->level.question < b->level.question;
}

// One-move and two-move levels each keep their grade order and are merged by where they fall
// in their own list, so the harder kind comes in among breathers instead of as a closing block.
// Two-move levels come more often as the pack goes on: the k-th of n sits at the p that solves
// (p + p^2) / 2 = (k + 1/2) / n, so their density rises from half to one and a half times even.
void SpreadTwoMoveLevels(std::vector<const Candidate*>& levels) {
  std::array<double, 2> count{}, seen{};
  for (const Candidate* c : levels) ++count[c->level.move - 1];
  std::vector<std::pair<double, const Candidate*>> placed;
  for (const Candidate* c : levels) {
    const int m = c->level.move - 1;
    const double share = (seen[m]++ + 0.5) / count[m];
    placed.emplace_back(m == 0 ? share : (std::sqrt(1 + 8 * share) - 1) / 2, c);
  }
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = placed[i].second;
}

// How many levels at the end of `pack` in a row are `like` it.
template <typename Like>
int RunAtEnd(const std::vector<const Candidate*>& pack, Like like) {
  int run = 0;
  for (std::size_t k = pack.size(); k-- > 0 && like(*pack[k]);) ++run;
  return run;
}

int LongestTwoMoveRun(const std::vector<const Candidate*>& pack) {
  int longest = 0, run = 0;
  for (const Candidate* c : pack) longest = std::max(longest, run = c->level.move == 2 ? run + 1 : 0);
  return longest;
}

// Puts `c` back between two levels of other kinds, as late as it can go without making too long
// a run of two-move levels; false when there is no such place.
bool InsertBetweenOtherKinds(std::vector<const Candidate*>& pack, const Candidate* c) {
  for (std::size_t j = pack.size(); j-- > 1;) {
    if (pack[j - 1]->kind == c->kind || pack[j]->kind == c->kind) continue;
    const auto at = pack.insert(pack.begin() + static_cast<std::ptrdiff_t>(j), c);
    if (LongestTwoMoveRun(pack) <= MAX_TWO_MOVE_RUN) return true;
    pack.erase(at);
  }
  return false;
}

// Appends up to `count` of `levels` to `pack`, each place taking the earliest level that starts
// no run longer than allowed, of one kind or of two-move levels; returns the levels left over.
std::vector<const Candidate*> AppendWithoutLongRuns(std::vector<const Candidate*>& pack,
                                                    std::vector<const Candidate*> levels, std::size_t count) {
  const auto fits = [&](const Candidate* c) {
    const int sameKind = RunAtEnd(pack, [&](const Candidate& other) { return other.kind == c->kind; });
    const int twoMoves = RunAtEnd(pack, [](const Candidate& other) { return other.level.move == 2; });
    return sameKind < MAX_SAME_KIND_RUN && (c->level.move == 1 || twoMoves < MAX_TWO_MOVE_RUN);
  };
  for (std::size_t taken = 0; taken < count && !levels.empty(); ++taken) {
    auto next = std::find_if(levels.begin(), levels.end(), fits);
    if (next != levels.end()) {
      pack.push_back(*next);
    } else {
      // Near the end only one kind is left; where even going back fails, check reports the run.
      next = levels.begin();
      if (!InsertBetweenOtherKinds(pack, *next)) pack.push_back(*next);
    }
    levels.erase(next);
  }
  return levels;
}

// A gentle start for the first pack, then the rest with the two-move levels spread out.
void Order(std::vector<const Candidate*>& pack, bool first) {
  std::sort(pack.begin(), pack.end(), ByGrade);
  std::vector<const Candidate*> teachable, rest;
  for (const Candidate* c : pack) (first && Teaches(*c) ? teachable : rest).push_back(c);
  pack.clear();
  for (const Candidate* c : AppendWithoutLongRuns(pack, teachable, TEACHING_LEVELS)) rest.push_back(c);
  std::sort(rest.begin(), rest.end(), ByGrade);
  SpreadTwoMoveLevels(rest);
  AppendWithoutLongRuns(pack, rest, rest.size());
}

}  // namespace

std::string RandomAnswer(Random& random) {
  for (;;) {
    const int terms = random.Chance(55) ? 2 : 3;
    std::vector<std::int64_t> numbers;
    std::vector<char> operators;
    numbers.push_back(RandomNumber(random, 60));
    for (int t = 1; t < terms; ++t) {
      const char op = RandomOperator(random);
      operators.push_back(op);
      numbers.push_back(RandomNumber(random, op == 'x' || op == '/' ? 85 : 60));
    }
    const std::optional<std::int64_t> value = Evaluate(numbers, operators);
    if (!value || *value < 0 || *value > 999) continue;
    std::string expression = Join(numbers, operators);
    std::string other = std::to_string(*value);
    if (random.Chance(30)) {
      // The other side as a sum or a difference too.
      const std::int64_t a = RandomNumber(random, 60);
      if (random.Chance(50) && a <= *value) {
        other = std::to_string(a) + "+" + std::to_string(*value - a);
      } else if (*value + a <= 999) {
        other = std::to_string(*value + a) + "-" + std::to_string(a);
      }
    }
    std::string equation = random.Chance(20) ? other + "=" + expression : expression + "=" + other;
    if (equation.size() < MIN_QUESTION_LENGTH || equation.size() > MAX_QUESTION_LENGTH) continue;
    if (board::IsTrueEquation(equation)) return equation;
  }
}

std::vector<std::string> QuestionsAround(const std::string& answer, int moves) {
  std::set<std::string> questions;
  const auto row = board::RowFromQuestion(answer);
  if (!row) return {};
  board::ForEachRearrangement(*row, moves, board::ReadDigit, [&](const board::Rearrangement& board) {
    for (const board::ClusterChange& change : board.changes) {
      if ((*row)[change.cluster].type != board::ClusterType::NUMBER) continue;
      const char read = board::ReadDigit(change.lit);
      if (read == '\0' || change.lit != board::DigitPattern(read - '0')) return;
    }
    if (IsWellFormed(board.text) && !HasLeadingZero(board.text) && !board::IsTrueEquation(board.text))
      questions.insert(board.text);
  });
  return {questions.begin(), questions.end()};
}

std::vector<std::vector<Level>> GeneratePacks(std::uint32_t seed) {
  Random random(seed);
  std::array<std::vector<Candidate>, CATEGORIES> pool;
  std::set<std::string> asked;
  for (int a = 0; a < ANSWERS; ++a) {
    const std::string answer = RandomAnswer(random);
    for (int moves = 1; moves <= 2; ++moves) {
      std::vector<std::string> questions = QuestionsAround(answer, moves);
      random.Shuffle(questions);
      int kept = 0;
      for (const std::string& question : questions) {
        if (kept == QUESTIONS_PER_ANSWER) break;
        if (!asked.insert(question).second) continue;
        if (std::optional<Candidate> candidate = Judge(question, moves)) {
          pool[candidate->Category()].push_back(std::move(*candidate));
          ++kept;
        }
      }
    }
  }
  std::array<std::vector<const Candidate*>, CATEGORIES> sorted;
  for (int c = 0; c < CATEGORIES; ++c) {
    for (const Candidate& candidate : pool[c]) sorted[c].push_back(&candidate);
    std::sort(sorted[c].begin(), sorted[c].end(), ByGrade);
  }

  // Each category's grade order is cut into consecutive slices, one per pack, sized by the
  // pack's quota; picks are spread evenly over the slice.
  Picker picker;
  std::vector<std::vector<const Candidate*>> packs(PACKS);
  for (int c = 0; c < CATEGORIES; ++c) {
    int demand = 0;
    for (int p = 0; p < PACKS; ++p) demand += QUOTAS[p][c];
    const std::size_t size = sorted[c].size();
    int before = 0;
    for (int p = 0; p < PACKS; ++p) {
      const std::size_t begin = size * before / demand;
      before += QUOTAS[p][c];
      const std::size_t end = size * before / demand;
      const int quota = QUOTAS[p][c];
      std::size_t next = begin;
      for (int k = 0; k < quota; ++k) {
        const std::size_t target = std::max(next, begin + (end - begin) * (2 * k + 1) / (2 * quota));
        for (std::size_t i = target; i < size; ++i) {
          if (!picker.Free(*sorted[c][i], p)) continue;
          picker.Take(*sorted[c][i]);
          packs[p].push_back(sorted[c][i]);
          next = i + 1;
          break;
        }
      }
    }
  }
  std::vector<std::vector<Level>> levels(PACKS);
  for (int p = 0; p < PACKS; ++p) {
    Order(packs[p], p == 0);
    for (const Candidate* c : packs[p]) levels[p].push_back(c->level);
  }
  return levels;
}

}  // namespace levels
