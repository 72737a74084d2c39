/*
 * Times the making of one daily level for each date in a ten-year span, then reports the median,
 * the worst time and the date that took it, so one slow day is not lost in an average.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "daily/daily_level.h"

namespace {

// Ten times 365, plus the leap days of 2028, 2032 and 2036.
constexpr int TEN_YEARS = 3653;

// Each day of the ten years from 2027 made and proven once a round: the worst day and the median.
void MakeEveryDayOfTenYears(benchmark::State& state) {
  const int first = daily::DayNumber({2027, 1, 1});
  std::vector<double> millis(TEN_YEARS);
  double worst = 0;
  int worstDay = first;
  for (auto _ : state) {
    for (int d = 0; d < TEN_YEARS; ++d) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(daily::DailyLevelOf(daily::DateOfDay(first + d)));
      millis[d] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (millis[d] > worst) worst = millis[d], worstDay = first + d;
    }
  }
  // Sorting loses which day a time belongs to, so worstDay is noted in the loop above.
  std::sort(millis.begin(), millis.end());
  state.counters["median_ms"] = millis[TEN_YEARS / 2];
  state.counters["worst_ms"] = worst;
  state.SetLabel("worst on " + daily::DateText(daily::DateOfDay(worstDay)));
}
BENCHMARK(MakeEveryDayOfTenYears)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
