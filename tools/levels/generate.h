#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levels/level_file.h"
#include "tools/levels/random.h"

namespace levels {

// A true equation of 5 to 11 characters, drawn at random from a mix of shapes.
std::string RandomAnswer(Random& random);

// The questions `moves` sticks away from a true equation that the board shows as they stand:
// every digit drawn in its own pattern, well formed, false, no leading zero.
std::vector<std::string> QuestionsAround(const std::string& answer, int moves);

// The five packs, the same for the same seed.
std::vector<std::vector<Level>> GeneratePacks(std::uint32_t seed);

}  // namespace levels
