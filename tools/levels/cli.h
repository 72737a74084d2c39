#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace levels {

// The stickfix-levels command: arguments without the program name; returns the exit code
// (0 done, 1 a check found problems or a write failed, 2 bad arguments).
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace levels
