#include "board/rules/digits.h"

#include <gtest/gtest.h>

namespace {

using board::SlotMask;

SlotMask Slots(std::initializer_list<int> slots) {
  SlotMask mask = 0;
  for (int s : slots) mask = static_cast<SlotMask>(mask | (1 << s));
  return mask;
}

TEST(ReadDigit, EveryDigitReadsAsItself) {
  for (int digit = 0; digit <= 9; ++digit)
    EXPECT_EQ(board::ReadDigit(board::DigitPattern(digit)), '0' + digit) << digit;
}

TEST(ReadDigit, PatternsOfOneAndEight) {
  EXPECT_EQ(board::DigitPattern(1), Slots({2, 5}));
  EXPECT_EQ(board::DigitPattern(8), Slots({0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(board::DigitPattern(10), 0);
  EXPECT_EQ(board::DigitPattern(-1), 0);
}

TEST(ReadDigit, ShapesAfterMoves) {
  const struct {
    SlotMask lit;
    char read;
  } cases[] = {
      {Slots({0, 1, 2, 4, 5, 6}), '0'},  // an 8 without its middle
      {Slots({0, 2, 3, 5, 6}), '3'},     // a 9 without its upper left
      {Slots({1, 4}), '1'},              // a one drawn on the left
      {Slots({0, 2, 3, 5}), '?'},        // a 3 without its bottom
      {Slots({3}), '?'},
      {Slots({1, 2}), '?'},
      {Slots({1, 3, 4, 5, 6}), '?'},     // a 6 without its top
      {Slots({0, 1, 2, 3, 5}), '?'},     // a 9 without its bottom
      {Slots({0, 1, 2, 5}), '?'},        // a 7 with a fourth stick
      {0, '\0'},
  };
  for (const auto& c : cases) EXPECT_EQ(board::ReadDigit(c.lit), c.read) << int(c.lit);
}

// The ordered rules amount to an exact match plus the left-hand one, and nothing else.
TEST(ReadDigit, OnlyDigitPatternsAndTheLeftOneRead) {
  int readable = 0;
  for (int lit = 1; lit < 128; ++lit) {
    const char read = board::ReadDigit(static_cast<SlotMask>(lit));
    if (read == '?') continue;
    ++readable;
    EXPECT_TRUE(lit == board::DigitPattern(read - '0') || lit == Slots({1, 4})) << lit;
  }
  EXPECT_EQ(readable, 11);
}

TEST(ReadPlusMinus, Table) {
  EXPECT_EQ(board::ReadPlusMinus(true, true), '+');
  EXPECT_EQ(board::ReadPlusMinus(true, false), '-');
  EXPECT_EQ(board::ReadPlusMinus(false, true), '?');
  EXPECT_EQ(board::ReadPlusMinus(false, false), '\0');
}

}  // namespace
