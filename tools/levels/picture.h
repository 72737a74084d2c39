#pragma once
#include <string>
#include <vector>

#include "tools/levels/pacing.h"

namespace levels {

// An SVG picture of the packs: one strip per pack, each level in order at its grade, drawn in
// the colour of its move (a two-move level in both, its shape telling the path), with a line
// where the pack brings something new.
std::string PacingPicture(const std::vector<std::vector<LevelTraits>>& packs);

}  // namespace levels
