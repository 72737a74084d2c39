/*
 * Sends text through Log with a temporary sink in place and checks that each call arrives as one
 * escaped line.
 */
#include "engine/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Log, EveryCallIsOneLineWithItsControlCharactersEscaped) {
  using namespace std::string_literals;
  const std::pair<std::string, std::string> cases[] = {
      {"plain text, \"quoted\" and é", "plain text, \"quoted\" and é"},
      {"two\nlines", "two\\nlines"},
      {"carriage\rreturn\ttab", "carriage\\rreturn\\ttab"},
      {"nul\0inside"s, "nul\\x00inside"},
      {"\x1b[2Jcleared", "\\x1b[2Jcleared"},
      {"delete\x7f", "delete\\x7f"},
      {"a \\n that was typed", "a \\\\n that was typed"},
  };
  std::vector<std::string> lines;
  const engine::LogSink previous = engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
  for (const auto& [given, _] : cases) engine::Log(given);
  // The sink refers to `lines`, so the previous one must be back before the test returns, and the
  // assertion below can return early.
  engine::SetLogSink(previous);
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].second) << cases[i].second;
}

}  // namespace
