#pragma once
#include <string_view>

namespace engine {

// Whether JSON text opens more than `limit` objects or arrays inside each other. Checked before
// parsing, because the JSON library recurses once per level and deep text would exhaust the stack.
bool JsonNestsDeeperThan(std::string_view text, int limit);

}  // namespace engine
