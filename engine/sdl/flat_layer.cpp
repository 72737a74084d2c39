/*
 * Tests whether a kept run of items still stands at its place in a frame's list.
 */
#include "engine/sdl/flat_layer.h"

#include <algorithm>

namespace engine::sdl {

bool FlatLayer::Holds(const std::vector<DrawItem>& frame) const {
  return end() <= frame.size() && std::equal(items_.begin(), items_.end(), frame.begin() + static_cast<long>(start_));
}

}  // namespace engine::sdl
