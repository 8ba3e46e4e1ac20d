// Which holidays of the table fall on a day: fixed days, the n-th and the last weekday of
// a month, Easter and the days counted from it, Programmer's day in leap years.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "extras/holiday_table.h"

namespace klondar::extras {

// One holiday of the day.
struct Holiday {
  int year = 0;  // the year of the event, from which anniversaries count; 0 for none
  std::string tag;
  std::string picture;
  std::array<std::string, kCalendarLanguages> names;
};

// Whether a date code names this day; a malformed code names no day.
bool DateCodeFalls(std::string_view dateCode, std::chrono::year_month_day day);

// The holidays of this day in table order.
std::vector<Holiday> HolidaysOn(std::chrono::year_month_day day);

}  // namespace klondar::extras
