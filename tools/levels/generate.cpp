#include "tools/levels/generate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>

#include "board/rules/equation.h"
#include "board/rules/moves.h"
#include "board/rules/analysis.h"
#include "tools/levels/check.h"
#include "tools/levels/pacing.h"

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
  Grade grade;
  bool misdrawn;
  std::vector<std::string> swapped;
  const Kind& kind() const { return grade.kind; }
  Insights Needs() const { return grade.kind.Needs(); }
  bool SolvedAloneBy(Insights insight) const { return (Needs() & insight) && (grade.sharedNeeds & insight); }
  int Category() const {
    if (kind().sticks == 1) return static_cast<int>(kind().moves[0]);
    const bool reshapes = kind().moves[0] == StickMove::RESHAPE;
    return STICK_MOVES + 2 * (static_cast<int>(kind().path) - 1) + (reshapes ? 0 : 1);
  }
  int LengthBand() const {
    const std::size_t n = level.question.size();
    return n <= 7 ? 0 : n <= 9 ? 1 : 2;
  }
};

std::optional<Candidate> Judge(const std::string& question, int moves) {
  const LevelAnalysis analysis = Analyse(question, moves);
  const Solution* easiest = analysis.Easiest();
  if (!easiest) return std::nullopt;
  Candidate candidate{{moves, question, easiest->text}, analysis.grade, !analysis.misdrawn.empty(),
                      SwappedOperands(question)};
  // Judged as a late pack, where the habit shapes are allowed; the early packs filter on them.
  if (!LevelProblems(candidate.level, analysis, PACKS_WITHOUT_MISDRAWN_SHAPES).empty()) return std::nullopt;
  return candidate;
}

// The insights each pack brings to the game, in the order a player meets them.
const std::array<std::vector<Insights>, PACKS> BRINGS = {{
    {InsightOf(StickMove::RESHAPE), InsightOf(StickMove::SAME_SIDE), InsightOf(StickMove::ACROSS_EQUALS),
     InsightOf(Path::NEARER), InsightOf(StickMove::PLUS_GIVES_BAR)},
    {InsightOf(StickMove::MINUS_TAKES_BAR)},
    {InsightOf(StickMove::OPERATORS_SWAP)},
    {InsightOf(Path::DETOUR)},
    {InsightOf(Path::NO_SYMBOL)},
}};

Insights KnownBy(int pack) {
  Insights known = 0;
  for (int p = 0; p <= pack; ++p)
    for (Insights insight : BRINGS[p]) known |= insight;
  return known;
}

// How many levels of each category each pack takes: one-move levels by their move (reshape,
// same side, across the equals, plus gives its bar, minus takes one, operators swap), then
// two-move levels by their path (nearer, detour, no symbol), each with a reshape among its two
// moves and without.
constexpr int CATEGORIES = STICK_MOVES + 6;
constexpr std::array<std::array<int, CATEGORIES>, PACKS> QUOTAS = {{
    {36, 25, 19, 10, 0, 0, 6, 4, 0, 0, 0, 0},
    {18, 17, 16, 12, 12, 0, 12, 13, 0, 0, 0, 0},
    {12, 12, 12, 10, 10, 9, 15, 20, 0, 0, 0, 0},
    {9, 9, 9, 10, 9, 9, 8, 17, 14, 6, 0, 0},
    {9, 5, 6, 8, 10, 7, 8, 12, 12, 5, 9, 9},
}};
constexpr int LENGTH_BANDS = 3;
// Two-move levels that pair a pack's new move with one met before (one in the first pack, which meets all at once).
constexpr int PAIRINGS = 3;
// The generator aims at the goals `check` holds.
const PacingGoals GOALS;

bool Teaches(const Candidate& c) {
  return c.level.move == 1 && !c.kind().MovesABar() && c.level.question.size() <= GOALS.teachingMaxLength;
}

class Picker {
 public:
  bool Free(const Candidate& c, int pack) const {
    if (pack < PACKS_WITHOUT_MISDRAWN_SHAPES && c.misdrawn) return false;
    if (c.Needs() & ~KnownBy(pack)) return false;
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
  if (a->grade.value != b->grade.value) return a->grade.value < b->grade.value;
  if (a->level.question.size() != b->level.question.size()) return a->level.question.size() < b->level.question.size();
  return a->level.question < b->level.question;
}

bool ByInsight(const Candidate* a, const Candidate* b) {
  if (a->grade.insight != b->grade.insight) return a->grade.insight < b->grade.insight;
  return a->level.question < b->level.question;
}

// Each category keeps its grade order and the categories are merged by where each level falls
// in its own list, so every stretch of the pack mixes them and harder levels come in among
// breathers instead of as a closing block. Two-move levels come more often as the pack goes on:
// the k-th of n sits at the p that solves (p + p^2) / 2 = (k + 1/2) / n, so their density rises
// from half to one and a half times even.
void Spread(std::vector<const Candidate*>& levels) {
  std::array<double, CATEGORIES> count{}, seen{};
  for (const Candidate* c : levels) ++count[c->Category()];
  std::vector<std::pair<double, const Candidate*>> placed;
  for (const Candidate* c : levels) {
    const int category = c->Category();
    const double share = (seen[category]++ + 0.5) / count[category];
    placed.emplace_back(c->level.move == 1 ? share : (std::sqrt(1 + 8 * share) - 1) / 2, c);
  }
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = placed[i].second;
}

// Builds a pack's order a place at a time, each place taking the earliest level in the
// prepared order that keeps every rule of the series; where none does, the earliest that keeps
// the most important ones.
class Sequencer {
 public:
  Sequencer(int pack, Insights known, std::vector<const Candidate*> introductions)
      : pack_(pack), known_(known), introductions_(std::move(introductions)) {}

  void Append(std::vector<const Candidate*>& levels, std::size_t count) {
    for (std::size_t taken = 0; taken < count && !levels.empty(); ++taken) {
      auto next = levels.end();
      for (int strictness = 3; strictness >= 0 && next == levels.end(); --strictness)
        next = std::find_if(levels.begin(), levels.end(), [&](const Candidate* c) { return Fits(*c, strictness); });
      if (next == levels.end()) next = levels.begin();
      Place(*next);
      levels.erase(next);
    }
  }
  std::vector<const Candidate*> Take() { return std::move(order_); }

 private:
  void Place(const Candidate* c) {
    order_.push_back(c);
    known_ |= c->Needs();
  }

  template <typename Like>
  int RunAtEnd(Like like) const {
    int run = 0;
    for (std::size_t k = order_.size(); k-- > 0 && like(*order_[k]);) ++run;
    return run;
  }

  // 3: every rule; 2: without the variety of a window; 1: runs and first levels only; 0: what
  // may not be broken at all, a move met before its introduction.
  bool Fits(const Candidate& c, int strictness) const {
    const Insights fresh = c.Needs() & ~known_;
    if (fresh && std::find(introductions_.begin(), introductions_.end(), &c) == introductions_.end()) return false;
    if (fresh & (fresh - 1)) return false;  // one new insight at a time
    if (strictness == 0) return true;
    const std::size_t i = order_.size();
    const int sameKind = RunAtEnd([&](const Candidate& other) { return other.kind() == c.kind(); });
    const int twoMoves = RunAtEnd([](const Candidate& other) { return other.level.move == 2; });
    if (sameKind >= GOALS.maxSameKindRun || (c.level.move == 2 && twoMoves >= GOALS.maxTwoMoveRun)) return false;
    if (pack_ > 0 && i < static_cast<std::size_t>(WINDOW)) {
      const int reshapes = static_cast<int>(std::count_if(order_.begin(), order_.end(), [](const Candidate* o) {
        return o->kind().sticks == 1 && o->kind().moves[0] == StickMove::RESHAPE;
      }));
      if (c.kind().sticks == 1 && c.kind().moves[0] == StickMove::RESHAPE && reshapes >= GOALS.maxReshapesInFirstTen)
        return false;
    }
    if (pack_ > 0 && i + 6 >= static_cast<std::size_t>(GOALS.barLevelWithin) &&
        i < static_cast<std::size_t>(GOALS.barLevelWithin) && !c.kind().MovesABar() &&
        std::none_of(order_.begin(), order_.end(), [](const Candidate* o) { return o->kind().MovesABar(); }))
      return false;
    if (strictness == 1) return true;
    const std::size_t begin = i >= WINDOW - 1 ? i - (WINDOW - 1) : 0;
    std::array<int, FAMILIES> families{};
    for (std::size_t k = begin; k < i; ++k)
      for (int f = 0; f < FAMILIES; ++f) families[f] += (order_[k]->kind().Families() >> f) & 1;
    for (int f = 0; f < FAMILIES; ++f)
      if (families[f] + static_cast<int>((c.kind().Families() >> f) & 1) > GOALS.maxOneFamilyInWindow) return false;
    if (strictness == 2) return true;
    std::vector<Kind> kinds{c.kind()};
    for (std::size_t k = begin; k < i; ++k)
      if (std::find(kinds.begin(), kinds.end(), order_[k]->kind()) == kinds.end()) kinds.push_back(order_[k]->kind());
    if (i >= WINDOW - 1 && kinds.size() < static_cast<std::size_t>(GOALS.minKindsInWindow)) return false;
    const std::size_t lastTen = LEVELS_PER_PACK - WINDOW;
    if (i >= lastTen) {
      std::vector<Kind> last{c.kind()};
      for (std::size_t k = lastTen; k < i; ++k)
        if (std::find(last.begin(), last.end(), order_[k]->kind()) == last.end()) last.push_back(order_[k]->kind());
      if (last.size() + (LEVELS_PER_PACK - 1 - i) < static_cast<std::size_t>(GOALS.minKindsInLastTen)) return false;
    }
    return true;
  }

  int pack_;
  Insights known_;
  std::vector<const Candidate*> introductions_;
  std::vector<const Candidate*> order_;
};

// How far an order is from the rules of the series: runs, the variety of each window, the
// first and last levels, insights met before their introduction and the rise of the fifths.
double Strain(const std::vector<const Candidate*>& order, int pack, Insights knownBefore,
              const std::vector<const Candidate*>& introductions) {
  double strain = 0;
  int kindRun = 0, twoMoveRun = 0;
  Insights known = knownBefore;
  std::array<double, TREND_PARTS> parts{};
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Candidate& c = *order[i];
    kindRun = i > 0 && c.kind() == order[i - 1]->kind() ? kindRun + 1 : 1;
    twoMoveRun = c.level.move == 2 ? twoMoveRun + 1 : 0;
    strain += std::max(0, kindRun - GOALS.maxSameKindRun) + std::max(0, twoMoveRun - GOALS.maxTwoMoveRun);
    const Insights fresh = c.Needs() & ~known;
    if (fresh && std::find(introductions.begin(), introductions.end(), &c) == introductions.end()) strain += 10;
    known |= c.Needs();
    if (pack == 0 && i < static_cast<std::size_t>(GOALS.teachingLevels) && !Teaches(c)) strain += 10;
    parts[i * TREND_PARTS / order.size()] += c.grade.value;
  }
  for (int part = 1; part < TREND_PARTS; ++part)
    if (parts[part] <= parts[part - 1]) strain += 5 + (parts[part - 1] - parts[part]);
  if (pack > 0) {
    int reshapes = 0;
    bool bar = false;
    for (std::size_t i = 0; i < order.size() && i < static_cast<std::size_t>(GOALS.barLevelWithin); ++i) {
      if (i < WINDOW) reshapes += order[i]->kind().sticks == 1 && order[i]->kind().moves[0] == StickMove::RESHAPE;
      bar = bar || order[i]->kind().MovesABar();
    }
    strain += std::max(0, reshapes - GOALS.maxReshapesInFirstTen) + (bar ? 0 : 3);
  }
  for (std::size_t end = WINDOW; end <= order.size(); ++end) {
    std::vector<Kind> kinds;
    std::array<int, FAMILIES> families{};
    for (std::size_t k = end - WINDOW; k < end; ++k) {
      if (std::find(kinds.begin(), kinds.end(), order[k]->kind()) == kinds.end()) kinds.push_back(order[k]->kind());
      for (int f = 0; f < FAMILIES; ++f) families[f] += (order[k]->kind().Families() >> f) & 1;
    }
    strain += std::max(0, GOALS.minKindsInWindow - static_cast<int>(kinds.size()));
    for (int count : families) strain += std::max(0, count - GOALS.maxOneFamilyInWindow);
    if (end == order.size()) strain += std::max(0, GOALS.minKindsInLastTen - static_cast<int>(kinds.size()));
  }
  return strain;
}

// Swaps near levels while a swap eases the strain, the nearest first.
void Ease(std::vector<const Candidate*>& order, int pack, Insights knownBefore,
          const std::vector<const Candidate*>& introductions) {
  constexpr std::size_t REACH = 30;
  double strain = Strain(order, pack, knownBefore, introductions);
  for (bool eased = true; eased && strain > 0;) {
    eased = false;
    for (std::size_t distance = 1; distance <= REACH && strain > 0; ++distance)
      for (std::size_t i = 0; i + distance < order.size() && strain > 0; ++i) {
        std::swap(order[i], order[i + distance]);
        const double after = Strain(order, pack, knownBefore, introductions);
        if (after < strain) {
          strain = after;
          eased = true;
        } else {
          std::swap(order[i], order[i + distance]);
        }
      }
  }
}

// A gentle start for the first pack, then the rest with the two-move levels spread out.
std::vector<const Candidate*> Order(std::vector<const Candidate*> pack, int p,
                                    const std::vector<const Candidate*>& introductions) {
  std::sort(pack.begin(), pack.end(), ByGrade);
  std::vector<const Candidate*> teachable, rest;
  for (const Candidate* c : pack) (p == 0 && Teaches(*c) ? teachable : rest).push_back(c);
  Sequencer sequencer(p, p == 0 ? 0 : KnownBy(p - 1), introductions);
  sequencer.Append(teachable, GOALS.teachingLevels);
  for (const Candidate* c : teachable) rest.push_back(c);
  std::sort(rest.begin(), rest.end(), ByGrade);
  Spread(rest);
  sequencer.Append(rest, rest.size());
  std::vector<const Candidate*> order = sequencer.Take();
  Ease(order, p, p == 0 ? 0 : KnownBy(p - 1), introductions);
  return order;
}

// Splits `total` over the bands in proportion to `sizes`, the largest remainders rounded up.
std::array<int, LENGTH_BANDS> Apportion(int total, const std::array<std::size_t, LENGTH_BANDS>& sizes) {
  std::array<int, LENGTH_BANDS> share{};
  const std::size_t all = sizes[0] + sizes[1] + sizes[2];
  if (all == 0) return share;
  std::array<double, LENGTH_BANDS> rest{};
  int given = 0;
  for (int b = 0; b < LENGTH_BANDS; ++b) {
    const double exact = static_cast<double>(total) * sizes[b] / all;
    share[b] = static_cast<int>(exact);
    rest[b] = exact - share[b];
    given += share[b];
  }
  for (; given < total; ++given) {
    const int b = static_cast<int>(std::max_element(rest.begin(), rest.end()) - rest.begin());
    ++share[b];
    rest[b] = -1;
  }
  return share;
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

std::vector<std::vector<Level>> GeneratePacks(std::uint32_t seed) {
  Random random(seed);
  std::vector<Candidate> pool;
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
          pool.push_back(std::move(*candidate));
          ++kept;
        }
      }
    }
  }
  std::vector<const Candidate*> byInsight;
  for (const Candidate& c : pool) byInsight.push_back(&c);
  std::sort(byInsight.begin(), byInsight.end(), ByInsight);
  std::vector<const Candidate*> byGrade = byInsight;
  std::sort(byGrade.begin(), byGrade.end(), ByGrade);

  Picker picker;
  std::vector<std::vector<const Candidate*>> packs(PACKS), introductions(PACKS);
  std::array<std::array<int, CATEGORIES>, PACKS> quotas = QUOTAS;
  const auto take = [&](const Candidate* c, int p) {
    picker.Take(*c);
    packs[p].push_back(c);
    --quotas[p][c->Category()];
  };
  // Each insight first comes in a level that it alone solves, the easiest such (short enough to
  // teach with in the first pack), and a new move is soon paired with one met before.
  for (int p = 0; p < PACKS; ++p) {
    Insights before = p == 0 ? 0 : KnownBy(p - 1);
    const Insights paths = KnownBy(p) & ~MOVE_INSIGHTS;
    for (Insights insight : BRINGS[p]) {
      const Insights known = before | insight;
      const auto fits = [&](const Candidate* c) {
        return (c->Needs() & insight) && !(c->Needs() & ~known) && picker.Free(*c, p) &&
               quotas[p][c->Category()] > 0 && (p > 0 || c->level.question.size() <= GOALS.teachingMaxLength);
      };
      const auto easiest = std::find_if(byGrade.begin(), byGrade.end(), fits);
      auto intro = std::find_if(byGrade.begin(), byGrade.end(),
                                [&](const Candidate* c) { return fits(c) && c->SolvedAloneBy(insight); });
      // Where a level it alone solves is much harder, the easiest level that needs it opens instead.
      if (intro == byGrade.end() || (easiest != byGrade.end() && (*intro)->grade.value > (*easiest)->grade.value + 1))
        intro = easiest;
      if (intro != byGrade.end()) {
        introductions[p].push_back(*intro);
        take(*intro, p);
      }
      if ((insight & MOVE_INSIGHTS) && before) {
        int paired = 0;
        for (const Candidate* c : byInsight) {
          if (paired == (p == 0 ? 1 : PAIRINGS)) break;
          if (c->level.move != 2 || !(c->Needs() & insight) || !(c->Needs() & before & MOVE_INSIGHTS) ||
              (c->Needs() & ~(known | paths)) || !picker.Free(*c, p) || quotas[p][c->Category()] <= 0)
            continue;
          take(c, p);
          ++paired;
        }
      }
      before = known;
    }
  }

  // The rest of each category is cut, band of question length by band, into consecutive slices
  // of its insight order, one per pack, sized by the pack's quota: harder insight later, while
  // each pack takes the same mix of lengths.
  for (int c = 0; c < CATEGORIES; ++c) {
    std::array<std::vector<const Candidate*>, LENGTH_BANDS> bands;
    for (const Candidate* candidate : byInsight)
      if (candidate->Category() == c) bands[candidate->LengthBand()].push_back(candidate);
    const std::array<std::size_t, LENGTH_BANDS> sizes = {bands[0].size(), bands[1].size(), bands[2].size()};
    std::array<std::array<int, LENGTH_BANDS>, PACKS> demand;
    std::array<int, LENGTH_BANDS> total{};
    for (int p = 0; p < PACKS; ++p) {
      demand[p] = Apportion(quotas[p][c], sizes);
      for (int b = 0; b < LENGTH_BANDS; ++b) total[b] += demand[p][b];
    }
    for (int b = 0; b < LENGTH_BANDS; ++b) {
      const std::vector<const Candidate*>& sorted = bands[b];
      const std::size_t size = sorted.size();
      int before = 0;
      for (int p = 0; p < PACKS; ++p) {
        const int quota = demand[p][b];
        if (quota == 0) continue;
        const std::size_t begin = size * before / total[b];
        before += quota;
        const std::size_t end = size * before / total[b];
        std::size_t next = begin;
        for (int k = 0; k < quota; ++k) {
          const std::size_t target = std::max(next, begin + (end - begin) * (2 * k + 1) / (2 * quota));
          // Past the slice when it runs dry, and back before it as a last resort.
          bool taken = false;
          for (std::size_t i = target; i < size && !taken; ++i) {
            if (!picker.Free(*sorted[i], p)) continue;
            take(sorted[i], p);
            next = i + 1;
            taken = true;
          }
          for (std::size_t i = std::min(target, size); i-- > 0 && !taken;) {
            if (!picker.Free(*sorted[i], p)) continue;
            take(sorted[i], p);
            taken = true;
          }
        }
      }
    }
  }
  // A band that ran dry leaves its share to the category's others.
  for (int p = 0; p < PACKS; ++p)
    for (const Candidate* c : byInsight)
      if (quotas[p][c->Category()] > 0 && picker.Free(*c, p)) take(c, p);
  std::vector<std::vector<Level>> levels(PACKS);
  for (int p = 0; p < PACKS; ++p)
    for (const Candidate* c : Order(packs[p], p, introductions[p])) levels[p].push_back(c->level);
  return levels;
}

}  // namespace levels
