#pragma once
#include "board/rules/row.h"
#include "engine/math.h"

namespace board {

// Where slot `pos` of a cluster lies, local to the cluster; angle 0 is upright, 90 lies flat.
struct SlotPlace {
  engine::Vec2 position;
  float angle;
};

SlotPlace PlaceOf(ClusterType type, int pos);

// Clusters stand this far apart along the row.
inline constexpr float CLUSTER_SPACING = 1.25f;

}  // namespace board
