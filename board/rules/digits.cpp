/*
 * Turns stick masks into characters and digits into masks. DigitPattern looks up the one drawn
 * shape of a digit, while ReadDigit tests slots by rule, so reading accepts one shape that drawing
 * never makes: the left-hand 1. Both readers give '\0' for an empty cluster and '?' for an
 * unreadable one.
 */
#include "board/rules/digits.h"

#include <array>

namespace board {
namespace {

constexpr SlotMask Slots(std::initializer_list<int> slots) {
  SlotMask mask = 0;
  for (int slot : slots) mask = static_cast<SlotMask>(mask | (1 << slot));
  return mask;
}

constexpr std::array<SlotMask, 10> PATTERNS = {
    Slots({0, 1, 2, 4, 5, 6}), Slots({2, 5}),          Slots({0, 2, 3, 4, 6}), Slots({0, 2, 3, 5, 6}),
    Slots({1, 2, 3, 5}),       Slots({0, 1, 3, 5, 6}), Slots({0, 1, 3, 4, 5, 6}), Slots({0, 2, 5}),
    Slots({0, 1, 2, 3, 4, 5, 6}), Slots({0, 1, 2, 3, 5, 6}),
};

bool Lit(SlotMask lit, int slot) { return (lit >> slot) & 1; }

int Count(SlotMask lit) {
  int n = 0;
  for (int k = 0; k < DIGIT_SLOTS; ++k) n += Lit(lit, k);
  return n;
}

}  // namespace

SlotMask DigitPattern(int digit) { return digit >= 0 && digit <= 9 ? PATTERNS[digit] : 0; }

// The rules are taken in this order on purpose: they are the board's reading, not a plain
// pattern match (the left-hand one is the difference).
char ReadDigit(SlotMask lit) {
  // Clears bit 7, which is no slot; left in, 0x80 alone would read as '?' instead of empty.
  lit &= 0x7F;
  if (lit == 0) return '\0';
  const int n = Count(lit);
  if (Lit(lit, 0)) {
    // With the top lit, the count narrows the choice and the dark slots decide: six sticks without
    // slot 3 are a 0. A shape that matches no case ends at '?'.
    switch (n) {
      case 3:
        if (Lit(lit, 2) && Lit(lit, 5)) return '7';
        break;
      case 5:
        if (!Lit(lit, 1) && !Lit(lit, 5)) return '2';
        if (!Lit(lit, 1) && !Lit(lit, 4)) return '3';
        if (!Lit(lit, 2) && !Lit(lit, 4)) return '5';
        break;
      case 6:
        if (!Lit(lit, 3)) return '0';
        if (!Lit(lit, 2)) return '6';
        if (!Lit(lit, 4)) return '9';
        break;
      case 7:
        return '8';
    }
  } else {
    if (n == 2 && ((Lit(lit, 1) && Lit(lit, 4)) || (Lit(lit, 2) && Lit(lit, 5)))) return '1';
    if (n == 4 && !Lit(lit, 4) && !Lit(lit, 6)) return '4';
  }
  return '?';
}

char ReadPlusMinus(bool horizontal, bool vertical) {
  if (!horizontal) return vertical ? '?' : '\0';
  return vertical ? '+' : '-';
}

}  // namespace board
