/*
 * Judges whether an equation string is true. IsTrueEquation cuts it at the '=', ParseSide turns
 * each side into lists of numbers and operators, ReduceSide folds those down to one number, and
 * SidesEqual compares the results. ParseSide lets an empty side or a trailing operator through and
 * the later steps reject them, so its success alone doesn't mean a side is well formed.
 */
#include "board/rules/equation.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace board {
namespace {

bool IsTimesOrDivide(OperatorType op) { return op == OperatorType::MULTIPLY || op == OperatorType::DIVIDE; }

// A run of digits as a 32-bit signed integer; false when its value does not fit.
bool ReadNumber(std::string_view digits, float& number) {
  std::int64_t value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    // Checked after every digit, so the 64-bit value stops just past 2147483647 and can't overflow
    // however long the run is.
    if (value > std::numeric_limits<std::int32_t>::max()) return false;
  }
  number = static_cast<float>(static_cast<std::int32_t>(value));
  return true;
}

}  // namespace

bool ParseSide(std::string_view side, std::vector<float>& numbers, std::vector<OperatorType>& operators) {
  numbers.clear();
  operators.clear();
  std::size_t tokenStart = 0;
  std::size_t tokenLength = 0;
  for (std::size_t i = 0; i < side.size(); ++i) {
    const char c = side[i];
    if (c >= '0' && c <= '9') {
      if (tokenLength == 0) tokenStart = i;
      ++tokenLength;
      continue;
    }
    // An operator must close a number, so a leading sign, as in "-3", or two operators in a row,
    // as in "2+-3", fail here.
    if (c == '?' || tokenLength == 0) return false;
    OperatorType op;
    switch (c) {
      case '+': op = OperatorType::ADD; break;
      case '-': op = OperatorType::SUBTRACT; break;
      case 'x': op = OperatorType::MULTIPLY; break;
      case '/': op = OperatorType::DIVIDE; break;
      default: return false;
    }
    float number;
    if (!ReadNumber(side.substr(tokenStart, tokenLength), number)) return false;
    numbers.push_back(number);
    operators.push_back(op);
    tokenLength = 0;
  }
  if (tokenLength > 0) {
    float number;
    if (!ReadNumber(side.substr(tokenStart, tokenLength), number)) return false;
    numbers.push_back(number);
  }
  return true;
}

bool ReduceSide(std::vector<float>& numbers, std::vector<OperatorType>& operators) {
  std::size_t i = 0;
  // i stays put after a fold, because the next operator slides into its place: 8/4/2 becomes 2/2,
  // then 1. In 2+3x4 the plus is passed over and 3x4 folds to 12, leaving 2+12 for the loop below.
  while (i < operators.size() && std::any_of(operators.begin(), operators.end(), IsTimesOrDivide)) {
    if (!IsTimesOrDivide(operators[i])) {
      ++i;
      continue;
    }
    if (numbers.size() <= i + 1) return false;
    const float a = numbers[i];
    const float b = numbers[i + 1];
    const float r = operators[i] == OperatorType::MULTIPLY ? a * b : a / b;
    numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(i), numbers.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    operators.erase(operators.begin() + static_cast<std::ptrdiff_t>(i));
    numbers.insert(numbers.begin() + static_cast<std::ptrdiff_t>(i), r);
  }
  while (!operators.empty() && numbers.size() > 1) {
    const float a = numbers[0];
    const float b = numbers[1];
    const float r = operators[0] == OperatorType::ADD ? a + b : a - b;
    numbers.erase(numbers.begin(), numbers.begin() + 2);
    operators.erase(operators.begin());
    numbers.insert(numbers.begin(), r);
  }
  // "12+" arrives as one number and one operator, which neither loop can fold, so the leftover
  // operator fails it.
  return operators.empty();
}

bool SidesEqual(std::vector<float>& numbers1, std::vector<OperatorType>& operators1,
                std::vector<float>& numbers2, std::vector<OperatorType>& operators2) {
  if (!ReduceSide(numbers1, operators1) || !ReduceSide(numbers2, operators2)) return false;
  return numbers1.size() == 1 && numbers2.size() == 1 && numbers1[0] == numbers2[0];
}

bool IsTrueEquation(std::string_view equation) {
  const std::size_t equals = equation.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string_view left = equation.substr(0, equals);
  const std::string_view right = equation.substr(equals + 1);
  if (right.find('=') != std::string_view::npos) return false;
  // Kept between calls: the level tool judges many thousands of boards in a row.
  thread_local std::vector<float> numbers1, numbers2;
  // ParseSide clears each pair before filling it, so what an earlier call left behind has no
  // effect; each thread has its own lists.
  thread_local std::vector<OperatorType> operators1, operators2;
  return ParseSide(left, numbers1, operators1) && ParseSide(right, numbers2, operators2) &&
         SidesEqual(numbers1, operators1, numbers2, operators2);
}

}  // namespace board
