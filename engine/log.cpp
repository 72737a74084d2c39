#include "engine/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
LogSink& Sink() {
  static LogSink sink;
  return sink;
}
}  // namespace

void Log(std::string_view line) {
  if (Sink()) {
    Sink()(line);
    return;
  }
  std::fprintf(stderr, "stickfix: %.*s\n", static_cast<int>(line.size()), line.data());
}

LogSink SetLogSink(LogSink sink) { return std::exchange(Sink(), std::move(sink)); }

}  // namespace engine
