#pragma once
#include <array>
#include <string>
#include <vector>

#include "board/rules/insight.h"

namespace levels {

// What the pacing goals look at in one level.
struct LevelTraits {
  int move = 0;
  std::size_t length = 0;
  double grade = 0;
  double surface = 0;  // the part of the grade the question's length makes
  Kind kind;
  unsigned marks = 0;
  Insights sharedNeeds = 0;  // what every one of its solutions needs
  std::size_t solutions = 0;
  bool timesOrDivide = false;

  bool Reshapes() const { return kind.sticks == 1 && kind.moves[0] == StickMove::RESHAPE; }
};

// The grade trend is judged on the pack cut into this many equal parts, in level order.
constexpr int TREND_PARTS = 5;
constexpr int WINDOW = 10;

// An insight a pack brings to the game, and how far it takes it.
struct NewInsight {
  int insight = 0;
  int introduced = -1;  // the level that first needs it, when that level needs nothing else to solve
  int practised = 0;    // later levels of the pack that need it too
  int combined = -1;    // a later two-move level pairing it with an insight met before it
  bool Complete(int minPractice) const { return introduced >= 0 && practised >= minPractice && combined >= 0; }
};

struct PackSummary {
  double minGrade = 0, medianGrade = 0, maxGrade = 0, meanGrade = 0, meanSurface = 0;
  double rankCorrelation = 0;  // of grade with level number
  std::array<double, TREND_PARTS> partMeans{};  // mean grade of each fifth of the pack, in order
  int longestTwoMoveRun = 0, longestKindRun = 0;
  double twoMoveShare = 0, singleSolutionShare = 0, timesOrDivideShare = 0, barShare = 0;
  int reshapesInFirstTen = 0;
  int firstBarLevel = -1;
  int fewestKindsInWindow = 0, mostOfOneFamilyInWindow = 0, kindsInLastTen = 0;
  std::vector<NewInsight> newInsights;  // in the order the pack brings them
};

// `seen` holds the insights met in the packs before, and gains this pack's.
PackSummary Summarise(const std::vector<LevelTraits>& pack, Insights& seen);

// Across packs: how much a level's pack follows its length within one kind (one-move levels by
// their move, two-move levels by their path), and the share of the rise in mean grade from the
// first pack to the last that the surface makes.
struct SeriesSummary {
  double worstLengthCorrelation = 0;
  std::string worstKind;
  double surfaceShareOfRise = 0;
};
SeriesSummary SummariseSeries(const std::vector<std::vector<LevelTraits>>& packs);

// Spearman's rank correlation, ties given their mean rank.
double RankCorrelation(const std::vector<double>& x, const std::vector<double>& y);

// How the packs are paced: grade rising within and between packs on the insight they need, each
// pack bringing something new, kinds and move families mixed, a gentle start.
struct PacingGoals {
  int maxSameKindRun = 3;
  int maxTwoMoveRun = 4;
  double minBarShare = 0.15;  // from the second pack on
  double maxFirstPackTwoMoveShare = 0.20, minLastPackTwoMoveShare = 0.50;
  int teachingLevels = 20;
  std::size_t teachingMaxLength = 7;
  int maxReshapesInFirstTen = 3;  // from the second pack on
  int barLevelWithin = 20;        // from the second pack on
  int minPractice = 2;
  int minKindsInWindow = 3, maxOneFamilyInWindow = 6, minKindsInLastTen = 4;
  double maxLengthCorrelation = 0.3, maxSurfaceShareOfRise = 0.25;
  std::size_t minLevelsForCorrelation = 12;
};

// One line per goal missed, each naming its pack (and level where there is one).
std::vector<std::string> PacingProblems(const std::vector<std::vector<LevelTraits>>& packs,
                                        const PacingGoals& goals = {});

}  // namespace levels
