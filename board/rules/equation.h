#pragma once
#include <string_view>
#include <vector>

namespace board {

enum class OperatorType { ADD, SUBTRACT, MULTIPLY, DIVIDE };

// Splits one side ("12+3x4") into its numbers and operators, clearing both lists first.
// False for a '?', an operator with no number before it, or a run of digits that does not
// fit a 32-bit signed integer.
bool ParseSide(std::string_view side, std::vector<float>& numbers, std::vector<OperatorType>& operators);

// Reduces one side in place, times and divide first, in 32-bit floats.
// False when an operator is left over or lacks its right operand.
bool ReduceSide(std::vector<float>& numbers, std::vector<OperatorType>& operators);

// Reduces both sides and compares them exactly; false unless each side is one number.
bool SidesEqual(std::vector<float>& numbers1, std::vector<OperatorType>& operators1,
                std::vector<float>& numbers2, std::vector<OperatorType>& operators2);

// The whole judgement of a read-back equation such as "12+3=15": split at the first '=',
// a second '=' is never well formed, then parse and compare as above.
bool IsTrueEquation(std::string_view equation);

}  // namespace board
