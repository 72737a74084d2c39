/*
 * Runs the command-line tool inside the test process, passing argument lists and string streams
 * and then checking exit code, output and error text. Code 0 means the command could answer, even
 * when the answer is false or empty, while code 2 goes with a message on the error stream and no
 * output.
 */
#include "tools/levels/cli.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

struct Result {
  int code;
  std::string out, err;
};

// The list starts with the command itself; no program name goes in front.
Result Tool(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = levels::RunCommand(args, out, err);
  return {code, out.str(), err.str()};
}

// A false equation and a question without solutions still exit with 0. Note that 05=5 counts as
// true here although the pack checker refuses leading zeros: eval judges only the arithmetic. The
// option may stand before or after the question.
TEST(RunCommand, Answers) {
  const struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"eval", "5+3=8"}, "true\n"},
      {{"eval", "1=1=1"}, "false\n"},
      {{"eval", "05=5"}, "true\n"},
      {{"solve", "6+4=4", "--moves", "1"}, "0+4=4\n8-4=4\n"},
      {{"solve", "--moves", "1", "6+4=4"}, "0+4=4\n8-4=4\n"},
      {{"solve", "1+1=8", "--moves", "1"}, ""},
      {{"check", STICKFIX_LEVELS_DIR}, ""},
  };
  for (const auto& c : cases) {
    const Result result = Tool(c.args);
    EXPECT_EQ(result.code, 0) << c.args[0] << " " << c.args[1] << "\n" << result.err;
    EXPECT_EQ(result.out, c.out) << c.args[0] << " " << c.args[1];
  }
  const Result grade = Tool({"grade", "6+4=4", "--moves", "1"});
  EXPECT_EQ(grade.code, 0);
  // Only these two neighbouring lines are pinned, so the rest of the grade output can change
  // freely.
  EXPECT_NE(grade.out.find("kind reshape\nmarks mixed-solutions\n"), std::string::npos) << grade.out;
}

// Every level is drawn once: the legend shows each of the six moves and three paths once more.
TEST(RunCommand, CheckDrawsEveryLevel) {
  const std::string file = testing::TempDir() + "stickfix-pacing.svg";
  const Result result = Tool({"check", STICKFIX_LEVELS_DIR, "--plot", file});
  EXPECT_EQ(result.code, 0) << result.out << result.err;
  std::ifstream in(file);
  const std::string svg(std::istreambuf_iterator<char>(in), {});
  std::remove(file.c_str());
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
  int marks = 0;
  // Marks are counted by their opening text, so attribute order matters: a rect that does not
  // begin with x is left out of the count.
  for (const char* shape : {"<circle ", "<rect x=", "<polygon "})
    for (std::size_t at = svg.find(shape); at != std::string::npos; at = svg.find(shape, at + 1)) ++marks;
  EXPECT_EQ(marks, 500 + 6 + 3);
  EXPECT_NE(svg.find(">operators-swap</text>"), std::string::npos);
}

// Covers missing, surplus and malformed arguments. Each must be refused before anything is
// printed, since the output has to stay empty.
TEST(RunCommand, BadArgumentsExitTwoWithAMessage) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"eval"},
      {"eval", "1+1=?"},
      {"eval", ""},
      {"eval", "1=1", "2=2"},
      {"solve", "6+4=4"},
      {"solve", "6+4=4", "--moves", "3"},
      {"solve", "6+4=4", "--moves"},
      {"solve", "--moves", "1"},
      {"solve", "6 4=4", "--moves", "1"},
      {"solve", std::string(65, '1'), "--moves", "1"},
      {"grade", "6+4=4", "--moves", "0"},
      {"check"},
      {"check", "/no/such/folder"},
      {"check", STICKFIX_LEVELS_DIR, "--plot"},
      {"generate", "--seed", "x", "--out", "/tmp"},
      {"generate", "--seed", "-1", "--out", "/tmp"},
      {"generate", "--out", "/tmp"},
      {"generate", "--seed"},
  };
  for (const auto& args : cases) {
    const Result result = Tool(args);
    // The first case has no arguments at all, so the failure message checks the size before it
    // indexes.
    EXPECT_EQ(result.code, 2) << (args.empty() ? "" : args[0]) << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_NE(result.err.find("stickfix-levels: "), std::string::npos);
    EXPECT_TRUE(result.out.empty());
  }
}

TEST(RunCommand, HelpOnEachCommand) {
  // The loop variable is a std::string and not a const char*, because the usage text below is
  // joined to it with +.
  for (const std::string command : {"eval", "solve", "grade", "check", "generate"}) {
    const Result result = Tool({command, "--help"});
    EXPECT_EQ(result.code, 0) << command;
    EXPECT_NE(result.out.find("usage: stickfix-levels " + command), std::string::npos) << command;
  }
  EXPECT_NE(Tool({"grade", "--help"}).out.find("across the equals sign"), std::string::npos);
  EXPECT_EQ(Tool({"--help"}).code, 0);
}

}  // namespace
