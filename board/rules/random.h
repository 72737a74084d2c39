#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace levels {

// The level set must come out the same from every standard library, so only the engine
// (whose output the standard fixes) is used, never its distributions.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}
  int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Below(static_cast<int>(i))]);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace levels
