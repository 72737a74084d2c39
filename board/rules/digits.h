#pragma once
#include <cstdint>

namespace board {

// The seven slots of a digit cluster: 0 top, 1 upper left, 2 upper right, 3 middle,
// 4 lower left, 5 lower right, 6 bottom. Bit k of a mask is set when slot k holds a stick.
using SlotMask = std::uint8_t;
constexpr int DIGIT_SLOTS = 7;

// The slots a digit 0..9 is drawn with; 0 (no stick) for anything else.
SlotMask DigitPattern(int digit);

// What a digit cluster reads as: '0'..'9', '?' for a shape that is no digit,
// '\0' when it holds no stick at all.
char ReadDigit(SlotMask lit);

// What a plus/minus cluster reads as, from its horizontal and vertical bars:
// '+', '-', '?' without the horizontal bar, '\0' when it holds no stick.
char ReadPlusMinus(bool horizontal, bool vertical);

}  // namespace board
