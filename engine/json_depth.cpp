/*
 * Counts open brackets in one pass, skipping those inside strings, and stops at the first that
 * exceeds the limit.
 */
#include "engine/json_depth.h"

#include "engine/json_strings.h"

namespace engine {

bool JsonNestsDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  JsonStrings strings;
  for (char c : text) {
    if (strings.Takes(c)) continue;
    if (c == '{' || c == '[') {
      if (++depth > limit) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

}  // namespace engine
