#pragma once
#include <compare>
#include <optional>
#include <string>
#include <string_view>

// A day of the civil calendar, as the player's own clock names it.
namespace daily {

struct Date {
  int year = 1970, month = 1, day = 1;
  auto operator<=>(const Date&) const = default;
};

// "2027-01-05"; nullopt unless it is exactly that shape and a day the calendar has.
std::optional<Date> ParseDate(std::string_view text);
std::string DateText(const Date& date);

// Days since 1970-01-01 and back.
int DayNumber(const Date& date);
Date DateOfDay(int dayNumber);
// 0 for Monday up to 6 for Sunday.
int Weekday(const Date& date);

}  // namespace daily
