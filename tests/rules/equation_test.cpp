/*
 * Checks how an equation's text is judged, from whole strings down to the two steps for one side.
 * ParseSide splits a side into numbers and the operators between them, and ReduceSide then works
 * those two lists down to a single number in place. The table exercises both sides together,
 * including divisions by zero, where equal infinities match but 0/0 does not equal itself.
 */
#include "board/rules/equation.h"

#include <gtest/gtest.h>

namespace {

TEST(IsTrueEquation, Table) {
  const struct {
    const char* equation;
    bool accepted;
  } cases[] = {
      {"5+3=8", true},         {"5+3=9", false},       {"2+2x2=6", true},
      {"2+2x2=8", false},      {"8-2-3=3", true},      {"8/2/2=2", true},
      {"12/4x3=9", true},      {"7/2x2=7", true},      {"3x3=4+5", true},
      {"05=5", true},          {"1=1=1", false},       {"=", false},
      {"5=", false},           {"=5", false},          {"-3+8=5", false},
      {"3+-1=2", false},       {"8x=8", false},        {"8+=8", false},
      {"6/0=3/0", true},       {"0/0=0/0", false},     {"1-1/0=0-1/0", true},
      {"1?=1", false},         {"12", false},          {"2147483647=2147483647", true},
      {"2147483648=1", false}, {"1=99999999999", false}, {"0000000000005=5", true},
      // 32-bit floats: 16777217 rounds to 16777216.
      {"16777217=16777216", true}, {"1/3x3=1", true},  {"10-9.5=1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(board::IsTrueEquation(c.equation), c.accepted) << c.equation;
}

TEST(ParseSide, NumbersAndOperatorsInOrder) {
  // Both lists start with leftovers, so the check also shows that ParseSide replaces what its
  // arguments held instead of appending.
  std::vector<float> numbers{9};
  std::vector<board::OperatorType> operators{board::OperatorType::ADD};
  ASSERT_TRUE(board::ParseSide("12x3-007", numbers, operators));
  EXPECT_EQ(numbers, (std::vector<float>{12, 3, 7}));
  EXPECT_EQ(operators, (std::vector<board::OperatorType>{board::OperatorType::MULTIPLY, board::OperatorType::SUBTRACT}));
  EXPECT_TRUE(board::ParseSide("", numbers, operators));
  EXPECT_TRUE(numbers.empty() && operators.empty());
  // A trailing operator still parses; it leaves one operator too many, the state that ReduceSide
  // refuses below.
  EXPECT_TRUE(board::ParseSide("4+", numbers, operators));
  EXPECT_FALSE(board::ParseSide("2147483648", numbers, operators));
  EXPECT_FALSE(board::ParseSide("x4", numbers, operators));
}

TEST(ReduceSide, LeavesOneNumberOrFails) {
  std::vector<float> numbers{8, 2, 3};
  // This is 8-2x3: the product comes first, 2x3=6, then 8-6=2. Working strictly from left to right
  // would give 18.
  std::vector<board::OperatorType> operators{board::OperatorType::SUBTRACT, board::OperatorType::MULTIPLY};
  ASSERT_TRUE(board::ReduceSide(numbers, operators));
  EXPECT_EQ(numbers, std::vector<float>{2});
  numbers = {4};
  operators = {board::OperatorType::DIVIDE};
  EXPECT_FALSE(board::ReduceSide(numbers, operators));
  numbers = {4};
  operators = {board::OperatorType::ADD};
  EXPECT_FALSE(board::ReduceSide(numbers, operators));
}

}  // namespace
