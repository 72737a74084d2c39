#include "engine/log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace engine {
namespace {

LogSink& Sink() {
  static LogSink sink;
  return sink;
}

// Outside text (an address, a key from a file) can hold line breaks, NULs or terminal controls: each
// becomes a visible escape, so one call stays one line and shows what it was given.
std::string Escaped(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", byte);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

void Log(std::string_view line) {
  const std::string escaped = Escaped(line);
  if (Sink()) {
    Sink()(escaped);
    return;
  }
  std::fprintf(stderr, "stickfix: %s\n", escaped.c_str());
}

LogSink SetLogSink(LogSink sink) { return std::exchange(Sink(), std::move(sink)); }

}  // namespace engine
