/*
 * Looks up where a slot lies from a fixed table for each cluster type. The table index is also the
 * slot's bit number in a SlotMask, so reordering a table would draw sticks in the wrong places for
 * their masks.
 */
#include "board/rules/slot_geometry.h"

#include <array>

namespace board {

SlotPlace PlaceOf(ClusterType type, int pos) {
  // The order is top, upper left, upper right, middle, lower left, lower right, bottom, with y
  // running up.
  static constexpr std::array<SlotPlace, 7> DIGIT{{
      {{0, 1}, 90}, {{-0.4f, 0.5f}, 0}, {{0.4f, 0.5f}, 0}, {{0, 0}, 90},
      {{-0.4f, -0.5f}, 0}, {{0.4f, -0.5f}, 0}, {{0, -1}, 90},
  }};
  static constexpr std::array<SlotPlace, 2> ADD{{{{0, 0}, 90}, {{0, 0}, 0}}};
  static constexpr std::array<SlotPlace, 2> MULTIPLY{{{{0, 0}, 45}, {{0, 0}, -45}}};
  static constexpr std::array<SlotPlace, 2> DIVIDE{{{{0.15f, 0.42f}, -20}, {{-0.15f, -0.42f}, -20}}};
  static constexpr std::array<SlotPlace, 2> EQUAL{{{{0, 0.2f}, 90}, {{0, -0.2f}, 90}}};
  switch (type) {
    // at() throws for a position outside the table: 0 to 6 is valid for a digit, 0 and 1 for the
    // others.
    case ClusterType::NUMBER: return DIGIT.at(pos);
    case ClusterType::ADD: return ADD.at(pos);
    case ClusterType::MULTIPLY: return MULTIPLY.at(pos);
    case ClusterType::DIVIDE: return DIVIDE.at(pos);
    case ClusterType::EQUAL: return EQUAL.at(pos);
  }
  return {};
}

}  // namespace board
