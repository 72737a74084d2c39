#pragma once
#include <array>
#include <string>
#include <vector>

#include "tools/levels/analysis.h"

namespace levels {

// What the pacing goals look at in one level.
struct LevelTraits {
  int move = 0;
  std::size_t length = 0;
  double grade = 0;
  MoveKind kind = MoveKind::WITHIN_DIGIT;
  std::size_t solutions = 0;
  bool timesOrDivide = false;
};

// The grade trend is judged on the pack cut into this many equal parts, in level order.
constexpr int TREND_PARTS = 5;

struct PackSummary {
  double minGrade = 0, medianGrade = 0, maxGrade = 0;
  double rankCorrelation = 0;  // of grade with level number
  std::array<double, TREND_PARTS> partMeans{};  // mean grade of each fifth of the pack, in order
  int longestTwoMoveRun = 0;
  double twoMoveShare = 0, singleSolutionShare = 0, timesOrDivideShare = 0;
  std::array<double, MOVE_KINDS> kindShare{};
};

PackSummary Summarise(const std::vector<LevelTraits>& pack);

// Spearman's rank correlation, ties given their mean rank.
double RankCorrelation(const std::vector<double>& x, const std::vector<double>& y);

// How the packs are paced: grade rising within and between packs, kinds and move counts mixed,
// a gentle start. Within a pack the grade rises as a trend: each part's mean above the last.
struct PacingGoals {
  int maxSameKindRun = 3;
  int maxTwoMoveRun = 4;
  double minPlusBarShare = 0.15, maxPlusBarShare = 0.35;  // from the second pack on
  double maxFirstPackTwoMoveShare = 0.20, minLastPackTwoMoveShare = 0.50;
  int teachingLevels = 20;
  std::size_t teachingMaxLength = 7;
};

// One line per goal missed, each naming its pack (and level where there is one).
std::vector<std::string> PacingProblems(const std::vector<std::vector<LevelTraits>>& packs,
                                        const PacingGoals& goals = {});

}  // namespace levels
