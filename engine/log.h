#pragma once
#include <functional>
#include <string_view>

namespace engine {

// The debug log: one line per call, to standard error unless a test has taken it over. Control
// characters and backslashes in the line are written as escapes (\n, \x00, \\).
void Log(std::string_view line);

using LogSink = std::function<void(std::string_view)>;
// Returns the previous sink; an empty sink restores standard error.
LogSink SetLogSink(LogSink sink);

}  // namespace engine
