#pragma once
#include <string>
#include <string_view>

namespace engine {

// The JSON text with every number too large for a double (1e400, a 400-digit integer) written as the
// largest double of its sign. The JSON library refuses the whole text over one such number; this way
// only the member that holds it is out of range, and its reader decides what that costs.
std::string CapHugeNumbers(std::string_view text);

}  // namespace engine
