/*
 * Measures how difficulty runs through the packs and words each missed pacing goal as a line of
 * text. Summarise reduces one pack to means, shares and runs; PacingProblems calls it pack by
 * pack, compares the result with the goals and with the pack before, then walks the levels for the
 * rules that depend on position. Packs, and the levels inside them, must therefore arrive in
 * playing order.
 */
#include "tools/levels/pacing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "tools/levels/level_file.h"

namespace levels {
namespace {

// Ranks start at 0, and equal values share the mean of the places they fill: 3, 5, 5, 9 gives 0,
// 1.5, 1.5, 3. Sorting indexes instead of values lets each rank go back to its value's own
// position.
std::vector<double> Ranks(const std::vector<double>& values) {
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  std::vector<double> ranks(values.size());
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i;
    while (j < order.size() && values[order[j]] == values[order[i]]) ++j;
    const double mean = (static_cast<double>(i) + static_cast<double>(j - 1)) / 2;
    for (std::size_t k = i; k < j; ++k) ranks[order[k]] = mean;
    i = j;
  }
  return ranks;
}

// Works on a copy, because Summarise still needs its grades in level order afterwards. An even
// count averages the middle two, so 1, 2, 4, 8 gives 3; an empty list gives 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Percent(double share) {
  char text[16];
  std::snprintf(text, sizeof text, "%.0f%%", share * 100);
  return text;
}

std::string Fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

// Applies the ordinary correlation formula to ranks, so only the order of the values counts. Both
// lists must be equally long, since one index runs over both.
double RankCorrelation(const std::vector<double>& x, const std::vector<double>& y) {
  const std::vector<double> rx = Ranks(x), ry = Ranks(y);
  const double n = static_cast<double>(x.size());
  if (n < 2) return 0;
  const double mx = std::accumulate(rx.begin(), rx.end(), 0.0) / n;
  const double my = std::accumulate(ry.begin(), ry.end(), 0.0) / n;
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t i = 0; i < rx.size(); ++i) {
    sxy += (rx[i] - mx) * (ry[i] - my);
    sxx += (rx[i] - mx) * (rx[i] - mx);
    syy += (ry[i] - my) * (ry[i] - my);
  }
  // If one side's values are all equal, its spread is zero and the quotient is undefined, so the
  // result is 0.
  return sxx == 0 || syy == 0 ? 0 : sxy / std::sqrt(sxx * syy);
}

PackSummary Summarise(const std::vector<LevelTraits>& pack) {
  PackSummary summary;
  if (pack.empty()) return summary;
  std::vector<double> grades, numbers;
  const double n = static_cast<double>(pack.size());
  for (std::size_t i = 0; i < pack.size(); ++i) {
    const LevelTraits& level = pack[i];
    grades.push_back(level.grade);
    numbers.push_back(static_cast<double>(i));
    // A true condition counts as 1 and n is a double, so each matching level adds a fraction of
    // 1/n.
    summary.twoMoveShare += (level.move == 2) / n;
    summary.singleSolutionShare += (level.solutions == 1) / n;
    summary.timesOrDivideShare += level.timesOrDivide / n;
    summary.kindShare[static_cast<int>(level.kind)] += 1 / n;
  }
  summary.minGrade = *std::min_element(grades.begin(), grades.end());
  summary.maxGrade = *std::max_element(grades.begin(), grades.end());
  summary.medianGrade = Median(grades);
  summary.rankCorrelation = RankCorrelation(numbers, grades);
  for (int part = 0; part < TREND_PARTS; ++part) {
    // Multiplying before dividing spreads the remainder over the parts: 7 levels are cut at 0, 1,
    // 2, 4, 5 and 7.
    const std::size_t begin = pack.size() * part / TREND_PARTS, end = pack.size() * (part + 1) / TREND_PARTS;
    // With fewer levels than parts some part is empty; its mean stays 0 instead of dividing by
    // zero.
    if (end > begin)
      summary.partMeans[part] = std::accumulate(grades.begin() + begin, grades.begin() + end, 0.0) / (end - begin);
  }
  // The run is updated inside the call to max: moves 2, 2, 1, 2 give runs 1, 2, 0, 1, so the
  // longest is 2.
  int run = 0;
  for (const LevelTraits& level : pack)
    summary.longestTwoMoveRun = std::max(summary.longestTwoMoveRun, run = level.move == 2 ? run + 1 : 0);
  return summary;
}

// The default run limits and teaching rules match the constants generate.cpp orders packs by;
// changing one side alone can make generated packs miss their goals.
std::vector<std::string> PacingProblems(const std::vector<std::vector<LevelTraits>>& packs, const PacingGoals& goals) {
  std::vector<std::string> problems;
  double previousMedian = 0, previousTwoMoveShare = 0;
  for (std::size_t p = 0; p < packs.size(); ++p) {
    const std::vector<LevelTraits>& pack = packs[p];
    const std::string name = PackFileName(static_cast<int>(p)) + ": ";
    const PackSummary summary = Summarise(pack);
    for (int part = 1; part < TREND_PARTS; ++part) {
      // Only a strict rise passes, so two equal means are reported.
      if (summary.partMeans[part] > summary.partMeans[part - 1]) continue;
      const auto levels = [&](int k) {
        return "levels " + std::to_string(pack.size() * k / TREND_PARTS) + "-" +
               std::to_string(pack.size() * (k + 1) / TREND_PARTS - 1);
      };
      problems.push_back(name + levels(part) + " average grade " + Fixed(summary.partMeans[part]) +
                         ", not above the " + Fixed(summary.partMeans[part - 1]) + " of " + levels(part - 1));
    }
    // The first pack has nothing to be compared with. The median has to rise, whereas the two-move
    // share below may stay equal.
    if (p > 0 && summary.medianGrade <= previousMedian)
      problems.push_back(name + "median grade " + Fixed(summary.medianGrade) + " is not above the previous pack's " +
                         Fixed(previousMedian));
    if (p > 0 && summary.twoMoveShare < previousTwoMoveShare)
      problems.push_back(name + "two-move share " + Percent(summary.twoMoveShare) + " falls below the previous pack's " +
                         Percent(previousTwoMoveShare));
    const double plusBar = summary.kindShare[static_cast<int>(MoveKind::PLUS_BAR)];
    if (p > 0 && (plusBar < goals.minPlusBarShare || plusBar > goals.maxPlusBarShare))
      problems.push_back(name + "plus-bar share " + Percent(plusBar) + " is outside " + Percent(goals.minPlusBarShare) +
                         " to " + Percent(goals.maxPlusBarShare));
    if (p == 0 && summary.twoMoveShare > goals.maxFirstPackTwoMoveShare)
      problems.push_back(name + "two-move share " + Percent(summary.twoMoveShare) + " is above " +
                         Percent(goals.maxFirstPackTwoMoveShare));
    if (p + 1 == packs.size() && summary.twoMoveShare < goals.minLastPackTwoMoveShare)
      problems.push_back(name + "two-move share " + Percent(summary.twoMoveShare) + " is below " +
                         Percent(goals.minLastPackTwoMoveShare));
    if (p > 0 && summary.timesOrDivideShare == 0) problems.push_back(name + "no level multiplies or divides");
    // Both counters restart with each pack, so a run is not followed across a pack boundary.
    int run = 0, twoMoveRun = 0;
    for (std::size_t i = 0; i < pack.size(); ++i) {
      run = i > 0 && pack[i].kind == pack[i - 1].kind ? run + 1 : 1;
      // Testing for equality reports a long run once, at the level that first exceeds the limit:
      // with a limit of 3, the fourth in a row.
      if (run == goals.maxSameKindRun + 1)
        problems.push_back(name + "level " + std::to_string(i) + ": more than " + std::to_string(goals.maxSameKindRun) +
                           " " + KindName(pack[i].kind) + " levels in a row");
      twoMoveRun = pack[i].move == 2 ? twoMoveRun + 1 : 0;
      if (twoMoveRun == goals.maxTwoMoveRun + 1)
        problems.push_back(name + "level " + std::to_string(i) + ": more than " + std::to_string(goals.maxTwoMoveRun) +
                           " two-move levels in a row");
    }
    if (p == 0) {
      for (std::size_t i = 0; i < pack.size() && i < static_cast<std::size_t>(goals.teachingLevels); ++i) {
        const LevelTraits& level = pack[i];
        if (level.move != 1 || level.kind == MoveKind::PLUS_BAR || level.length > goals.teachingMaxLength)
          problems.push_back(name + "level " + std::to_string(i) + ": a teaching level should be short, one move, " +
                             "no operator change");
      }
    }
    // Stored only after the comparisons above, which still need the values of the pack before.
    previousMedian = summary.medianGrade;
    previousTwoMoveShare = summary.twoMoveShare;
  }
  return problems;
}

}  // namespace levels
