#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levels/level_file.h"
#include "board/rules/random.h"

namespace levels {

// A true equation of 5 to 11 characters, drawn at random from a mix of shapes.
std::string RandomAnswer(Random& random);

// The five packs, the same for the same seed.
std::vector<std::vector<Level>> GeneratePacks(std::uint32_t seed);

}  // namespace levels
