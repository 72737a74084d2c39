/*
 * Turns the traits of each pack's levels into pacing figures, and those figures into text lines
 * for the goals they miss. PacingProblems drives the work: it summarises the packs one by one,
 * compares each result with the goals and with the pack before, then has SummariseSeries look at
 * all packs together. The set of insights already met is handed from pack to pack, so packs must
 * be summarised in series order for an insight to count as new in the right one. Level and pack
 * indexes count from zero.
 */
#include "tools/levels/pacing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>

#include "tools/levels/level_file.h"

namespace levels {
namespace {

// Ranks count from zero, and equal values share the mean of the places they fill. {3, 1, 3} sorts
// as indexes 1, 0, 2: the 1 gets rank 0, while the two 3s fill places 1 and 2 and both get 1.5.
// The result follows the order of the input.
std::vector<double> Ranks(const std::vector<double>& values) {
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  std::vector<double> ranks(values.size());
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i;
    while (j < order.size() && values[order[j]] == values[order[i]]) ++j;
    // j is one past the last equal value, so the group fills places i to j - 1.
    const double mean = (static_cast<double>(i) + static_cast<double>(j - 1)) / 2;
    for (std::size_t k = i; k < j; ++k) ranks[order[k]] = mean;
    i = j;
  }
  return ranks;
}

// Sorts its own copy, because Summarise still needs the grades in level order for the part means.
// An even count averages the middle two: {1, 2, 4, 9} gives 3.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Rounds for the message only; the goals are compared with the unrounded share.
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

// Correlates the two rank lists in the ordinary linear way. x {0, 1, 2} with y {5, 5, 9} ranks as
// {0, 1, 2} and {0.5, 0.5, 2}, giving 1.5 / sqrt(2 * 1.5), about 0.87. Both lists must have the
// same length, since one index walks both.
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
  // A list of equal values has no spread, so it counts as no trend instead of dividing by zero.
  return sxx == 0 || syy == 0 ? 0 : sxy / std::sqrt(sxx * syy);
}

// The first pass gathers sums and follows new insights; the later ones need the full grade list or
// neighbouring levels. An empty pack returns the defaults and leaves `seen` as it was.
PackSummary Summarise(const std::vector<LevelTraits>& pack, Insights& seen) {
  PackSummary summary;
  if (pack.empty()) return summary;
  std::vector<double> grades, numbers;
  const double n = static_cast<double>(pack.size());
  std::array<int, INSIGHTS> firstSeen{};
  firstSeen.fill(-1);
  // `seen` grows during the pass below, so this copy is what still tells the insights of earlier
  // packs from those this pack brings.
  const Insights before = seen;
  // Strictly earlier: an insight first needed on the same level as `than` does not count as met,
  // and neither does `than` itself.
  const auto metEarlier = [&](int insight, int than) {
    return (before & (1u << insight)) || (firstSeen[insight] >= 0 && firstSeen[insight] < firstSeen[than]);
  };
  for (std::size_t i = 0; i < pack.size(); ++i) {
    const LevelTraits& level = pack[i];
    grades.push_back(level.grade);
    numbers.push_back(static_cast<double>(i));
    summary.meanGrade += level.grade / n;
    summary.meanSurface += level.surface / n;
    summary.twoMoveShare += (level.move == 2) / n;
    summary.singleSolutionShare += (level.solutions == 1) / n;
    summary.timesOrDivideShare += level.timesOrDivide / n;
    summary.barShare += level.kind.MovesABar() / n;
    if (i < static_cast<std::size_t>(WINDOW)) summary.reshapesInFirstTen += level.Reshapes();
    if (summary.firstBarLevel < 0 && level.kind.MovesABar()) summary.firstBarLevel = static_cast<int>(i);

    const Insights needs = level.kind.Needs();
    // Runs before this level's own new insights are appended, so the level that brings an insight
    // is not counted as practice of it.
    for (NewInsight& fresh : summary.newInsights) {
      const Insights bit = 1u << fresh.insight;
      if (!(needs & bit) || static_cast<int>(i) == firstSeen[fresh.insight]) continue;
      ++fresh.practised;
      // The first pairing is kept. For an insight new at level 3, needed again at level 7 and at
      // two-move level 12 beside one met before, practised ends at 2 and combined at 12.
      if (fresh.combined >= 0 || level.move != 2) continue;
      for (int other = 0; other < INSIGHTS; ++other)
        if ((needs & (1u << other)) && metEarlier(other, fresh.insight)) fresh.combined = static_cast<int>(i);
    }
    for (int insight = 0; insight < INSIGHTS; ++insight) {
      const Insights bit = 1u << insight;
      if (!(needs & bit) || (seen & bit)) continue;
      firstSeen[insight] = static_cast<int>(i);
      // If some solution does without the insight, `introduced` stays -1 for good: the bit enters
      // `seen` below, so no later level can introduce it and Complete stays false.
      summary.newInsights.push_back({insight, level.sharedNeeds & bit ? static_cast<int>(i) : -1, 0, -1});
    }
    seen |= needs;
  }
  summary.minGrade = *std::min_element(grades.begin(), grades.end());
  summary.maxGrade = *std::max_element(grades.begin(), grades.end());
  summary.medianGrade = Median(grades);
  summary.rankCorrelation = RankCorrelation(numbers, grades);
  for (int part = 0; part < TREND_PARTS; ++part) {
    // Multiplying before dividing spreads a remainder over the parts: 100 levels cut into 0-19,
    // 20-39 and so on, 7 levels into parts of 1, 1, 2, 1 and 2. A pack of fewer than five levels
    // leaves some parts empty, with mean 0.
    const std::size_t begin = pack.size() * part / TREND_PARTS, end = pack.size() * (part + 1) / TREND_PARTS;
    if (end > begin)
      summary.partMeans[part] = std::accumulate(grades.begin() + begin, grades.begin() + end, 0.0) / (end - begin);
  }
  int run = 0, kindRun = 0;
  for (std::size_t i = 0; i < pack.size(); ++i) {
    // `run` is updated inside the call; a one-move level resets it to 0, whereas a change of kind
    // restarts kindRun at 1, as the level itself begins the new run.
    summary.longestTwoMoveRun = std::max(summary.longestTwoMoveRun, run = pack[i].move == 2 ? run + 1 : 0);
    kindRun = i > 0 && pack[i].kind == pack[i - 1].kind ? kindRun + 1 : 1;
    summary.longestKindRun = std::max(summary.longestKindRun, kindRun);
  }
  // A window cannot hold more kinds than levels, so this is a ceiling for the minimum to come down
  // from.
  summary.fewestKindsInWindow = WINDOW;
  // `end` is exclusive. A pack of 100 gives 91 overlapping windows, ending at 10 to 100; a pack
  // shorter than WINDOW gives one window holding all of it.
  for (std::size_t end = std::min<std::size_t>(WINDOW, pack.size()); end <= pack.size(); ++end) {
    const std::size_t begin = end - std::min<std::size_t>(WINDOW, pack.size());
    std::vector<Kind> kinds;
    std::array<int, FAMILIES> families{};
    for (std::size_t i = begin; i < end; ++i) {
      if (std::find(kinds.begin(), kinds.end(), pack[i].kind) == kinds.end()) kinds.push_back(pack[i].kind);
      // Families() is a bit mask, and a level adds one to each family whose bit is set.
      for (int f = 0; f < FAMILIES; ++f) families[f] += (pack[i].kind.Families() >> f) & 1;
    }
    summary.fewestKindsInWindow = std::min(summary.fewestKindsInWindow, static_cast<int>(kinds.size()));
    summary.mostOfOneFamilyInWindow =
        std::max(summary.mostOfOneFamilyInWindow, *std::max_element(families.begin(), families.end()));
    if (end == pack.size()) summary.kindsInLastTen = static_cast<int>(kinds.size());
  }
  return summary;
}

namespace {

std::string CorrelationGroup(const LevelTraits& level) {
  return level.move == 1 ? StickMoveName(level.kind.moves[0]) : std::string("two-move ") + PathName(level.kind.path);
}

}  // namespace

// Grouping by kind first keeps a shift in the mix of kinds from passing for a link between pack
// and length.
SeriesSummary SummariseSeries(const std::vector<std::vector<LevelTraits>>& packs) {
  SeriesSummary series;
  std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> groups;  // pack, length
  for (std::size_t p = 0; p < packs.size(); ++p)
    for (const LevelTraits& level : packs[p]) {
      auto& [pack, length] = groups[CorrelationGroup(level)];
      pack.push_back(static_cast<double>(p));
      length.push_back(static_cast<double>(level.length));
    }
  for (const auto& [name, group] : groups) {
    // A correlation over a handful of levels swings too much to judge by.
    if (group.first.size() < PacingGoals{}.minLevelsForCorrelation) continue;
    const double r = RankCorrelation(group.first, group.second);
    // Worst means highest, not furthest from zero: shorter questions in later packs give a
    // negative value, which is no problem. An empty worstKind marks that no group has been taken
    // yet, so the first one counts even when negative.
    if (series.worstKind.empty() || r > series.worstLengthCorrelation) {
      series.worstLengthCorrelation = r;
      series.worstKind = name;
    }
  }
  if (packs.size() >= 2 && !packs.front().empty() && !packs.back().empty()) {
    // A set of its own is enough here, as the means read below do not depend on which insights
    // were met.
    Insights seen = 0;
    const PackSummary first = Summarise(packs.front(), seen), last = Summarise(packs.back(), seen);
    const double rise = last.meanGrade - first.meanGrade;
    // Mean surface going from 2 to 3 while mean grade goes from 5 to 9 gives 1 / 4 = 0.25. Without
    // a rise the share is set to 1, which is over the default limit.
    series.surfaceShareOfRise = rise > 0 ? (last.meanSurface - first.meanSurface) / rise : 1;
  }
  return series;
}

std::vector<std::string> PacingProblems(const std::vector<std::vector<LevelTraits>>& packs, const PacingGoals& goals) {
  std::vector<std::string> problems;
  double previousMedian = 0, previousTwoMoveShare = 0;
  Insights seen = 0;
  for (std::size_t p = 0; p < packs.size(); ++p) {
    const std::vector<LevelTraits>& pack = packs[p];
    const std::string name = PackFileName(static_cast<int>(p)) + ": ";
    const PackSummary summary = Summarise(pack, seen);
    for (int part = 1; part < TREND_PARTS; ++part) {
      // Equal means count as a miss too, so each fifth has to be strictly harder than the one
      // before.
      if (summary.partMeans[part] > summary.partMeans[part - 1]) continue;
      const auto levels = [&](int k) {
        return "levels " + std::to_string(pack.size() * k / TREND_PARTS) + "-" +
               std::to_string(pack.size() * (k + 1) / TREND_PARTS - 1);
      };
      problems.push_back(name + levels(part) + " average grade " + Fixed(summary.partMeans[part]) +
                         ", not above the " + Fixed(summary.partMeans[part - 1]) + " of " + levels(part - 1));
    }
    if (p > 0 && summary.medianGrade <= previousMedian)
      problems.push_back(name + "median grade " + Fixed(summary.medianGrade) + " is not above the previous pack's " +
                         Fixed(previousMedian));
    if (p > 0 && summary.twoMoveShare < previousTwoMoveShare)
      problems.push_back(name + "two-move share " + Percent(summary.twoMoveShare) +
                         " falls below the previous pack's " + Percent(previousTwoMoveShare));
    if (p > 0 && summary.barShare < goals.minBarShare)
      problems.push_back(name + "operator-bar share " + Percent(summary.barShare) + " is below " +
                         Percent(goals.minBarShare));
    if (p == 0 && summary.twoMoveShare > goals.maxFirstPackTwoMoveShare)
      problems.push_back(name + "two-move share " + Percent(summary.twoMoveShare) + " is above " +
                         Percent(goals.maxFirstPackTwoMoveShare));
    if (p + 1 == packs.size() && summary.twoMoveShare < goals.minLastPackTwoMoveShare)
      problems.push_back(name + "two-move share " + Percent(summary.twoMoveShare) + " is below " +
                         Percent(goals.minLastPackTwoMoveShare));
    if (p > 0 && summary.timesOrDivideShare == 0) problems.push_back(name + "no level multiplies or divides");
    if (p > 0 && summary.reshapesInFirstTen > goals.maxReshapesInFirstTen)
      problems.push_back(name + std::to_string(summary.reshapesInFirstTen) +
                         " of levels 0-9 reshape one digit: the pack starts over");
    // firstBarLevel is -1 when no bar moves in the pack. With the default of 20, level 19 still
    // meets the goal and level 20 misses it.
    if (p > 0 && (summary.firstBarLevel < 0 || summary.firstBarLevel >= goals.barLevelWithin))
      problems.push_back(name + "no operator's bar moves in levels 0-" + std::to_string(goals.barLevelWithin - 1));
    // Also true when the pack brings no insight at all; the message then leaves out the list of
    // new ones.
    if (std::none_of(summary.newInsights.begin(), summary.newInsights.end(),
                     [&](const NewInsight& fresh) { return fresh.Complete(goals.minPractice); })) {
      std::string tried;
      for (const NewInsight& fresh : summary.newInsights) tried += std::string(" ") + InsightName(fresh.insight);
      problems.push_back(name + "brings no kind new to the game that it introduces alone, practises " +
                         std::to_string(goals.minPractice) + " times more and then pairs with an earlier one" +
                         (tried.empty() ? "" : " (new:" + tried + ")"));
    }
    if (summary.fewestKindsInWindow < goals.minKindsInWindow)
      problems.push_back(name + "a window of " + std::to_string(WINDOW) + " levels holds only " +
                         std::to_string(summary.fewestKindsInWindow) + " kinds");
    if (summary.mostOfOneFamilyInWindow > goals.maxOneFamilyInWindow)
      problems.push_back(name + "one family of moves solves " + std::to_string(summary.mostOfOneFamilyInWindow) +
                         " of " + std::to_string(WINDOW) + " levels in a row");
    if (summary.kindsInLastTen < goals.minKindsInLastTen)
      problems.push_back(name + "the last " + std::to_string(WINDOW) + " levels mix only " +
                         std::to_string(summary.kindsInLastTen) + " kinds");
    int run = 0, twoMoveRun = 0;
    for (std::size_t i = 0; i < pack.size(); ++i) {
      run = i > 0 && pack[i].kind == pack[i - 1].kind ? run + 1 : 1;
      // Testing for exactly one over the limit reports a run once, at the level that breaks it:
      // with a limit of 3, a run of six gives a single line, at its fourth level.
      if (run == goals.maxSameKindRun + 1)
        problems.push_back(name + "level " + std::to_string(i) + ": more than " + std::to_string(goals.maxSameKindRun) +
                           " " + pack[i].kind.Name() + " levels in a row");
      twoMoveRun = pack[i].move == 2 ? twoMoveRun + 1 : 0;
      if (twoMoveRun == goals.maxTwoMoveRun + 1)
        problems.push_back(name + "level " + std::to_string(i) + ": more than " + std::to_string(goals.maxTwoMoveRun) +
                           " two-move levels in a row");
    }
    if (p == 0) {
      for (std::size_t i = 0; i < pack.size() && i < static_cast<std::size_t>(goals.teachingLevels); ++i) {
        const LevelTraits& level = pack[i];
        if (level.move != 1 || level.kind.MovesABar() || level.length > goals.teachingMaxLength)
          problems.push_back(name + "level " + std::to_string(i) + ": a teaching level should be short, one move, " +
                             "no operator change");
      }
    }
    // Stored even when this pack missed its goals, so the next one is measured against its direct
    // neighbour.
    previousMedian = summary.medianGrade;
    previousTwoMoveShare = summary.twoMoveShare;
  }
  const SeriesSummary series = SummariseSeries(packs);
  if (series.worstLengthCorrelation > goals.maxLengthCorrelation)
    problems.push_back("within " + series.worstKind +
                       " levels the pack follows the question's length (rank correlation " +
                       Fixed(series.worstLengthCorrelation) + ", above " + Fixed(goals.maxLengthCorrelation) + ")");
  if (series.surfaceShareOfRise > goals.maxSurfaceShareOfRise)
    problems.push_back("length makes " + Percent(series.surfaceShareOfRise) +
                       " of the rise in mean grade from the first pack to the last, above " +
                       Percent(goals.maxSurfaceShareOfRise));
  return problems;
}

}  // namespace levels
