#include "engine/json_numbers.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/json_strings.h"

namespace engine {
namespace {

constexpr std::string_view LARGEST = "1.7976931348623157e308";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool InNumber(char c) { return IsDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// Whether a number token is beyond a double's range at the large end (not the small one, which
// the library reads as zero).
bool Overflows(std::string_view number) {
  // strtod, not from_chars: the browser build's C++ library has no floating-point from_chars.
  const std::string text(number);
  errno = 0;
  std::strtod(text.c_str(), nullptr);
  if (errno != ERANGE) return false;
  // Out of range either way, by hundreds of powers of ten: the decimal exponent's sign tells which.
  const std::size_t e = number.find_first_of("eE");
  const std::string_view mantissa = number.substr(0, e);
  std::int64_t magnitude = 0;  // the value lies between 10^(magnitude-1) and 10^magnitude, times the exponent
  bool pastPoint = false, seenNonZero = false;
  for (char c : mantissa) {
    if (c == '.') {
      pastPoint = true;
    } else if (IsDigit(c)) {
      if (c != '0') seenNonZero = true;
      if (seenNonZero && !pastPoint) ++magnitude;
      if (!seenNonZero && pastPoint) --magnitude;
    }
  }
  std::int64_t exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = number.substr(e + 1);
    const bool negative = !digits.empty() && digits[0] == '-';
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
    for (char c : digits)
      if (IsDigit(c) && exponent < 1'000'000'000) exponent = exponent * 10 + (c - '0');
    if (negative) exponent = -exponent;
  }
  return magnitude + exponent > 0;
}

}  // namespace

std::string CapHugeNumbers(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  JsonStrings strings;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (strings.Takes(c)) {
      out += c;
      ++i;
    } else if (c == '-' || IsDigit(c)) {
      std::size_t end = i + 1;
      while (end < text.size() && InNumber(text[end])) ++end;
      const std::string_view number = text.substr(i, end - i);
      if (Overflows(number)) {
        if (c == '-') out += '-';
        out += LARGEST;
      } else {
        out += number;
      }
      i = end;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace engine
