/*
 * Decides whether a ten-character date code from the holiday table names a given day, and gathers
 * that day's holidays. DateCodeFalls chooses a matcher by the code's prefix. HolidaysOn parses
 * every table row on each call, skips rows that are refused or whose code misses the day, and
 * keeps table order.
 */
#include "extras/holiday_dates.h"

#include <charconv>

#include "extras/easter.h"

namespace klondar::extras {

using namespace std::chrono;

namespace {

// Accepts only a non-empty run of ASCII digits that fits in an int. from_chars alone would accept
// a leading '-', so the loop checks every character. "12" gives 12; "+7", "-7" and "" give
// nothing.
std::optional<int> Digits(std::string_view text) {
  int value = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return value;
}

// "pasha.p000", "pasha.k+39", "pasha.p-07".
bool EasterCodeFalls(std::string_view code, year_month_day day) {
  const char church = code[6];
  if (church != 'p' && church != 'k') return false;
  // These three characters are either "000" or a sign followed by two digits. "-07" gives −7, so
  // the code matches seven days before that year's Easter; sys_days arithmetic carries across
  // month ends.
  const std::string_view offsetText = code.substr(7, 3);
  int offset = 0;
  if (offsetText != "000") {
    const std::optional<int> size = Digits(offsetText.substr(1));
    if (!size || (offsetText[0] != '+' && offsetText[0] != '-')) return false;
    offset = offsetText[0] == '+' ? *size : -*size;
  }
  const int y = static_cast<int>(day.year());
  const year_month_day easter = church == 'p' ? OrthodoxEaster(y) : WesternEaster(y);
  return sys_days{easter} + days{offset} == sys_days{day};
}

// "****n.w.mm" and "****l.w.mm".
bool WeekdayCodeFalls(std::string_view code, year_month_day day) {
  if (code[5] != '.' || code[7] != '.') return false;
  const std::optional<int> w = Digits(code.substr(6, 1));
  const std::optional<int> mm = Digits(code.substr(8, 2));
  if (!w || !mm || *w < 1 || *w > 7 || *mm < 1 || *mm > 12) return false;
  if (month{static_cast<unsigned>(*mm)} != day.month()) return false;
  // 1 is Sunday; the standard library counts Sunday as 0.
  if (weekday{sys_days{day}}.c_encoding() != static_cast<unsigned>(*w - 1)) return false;
  const int d = static_cast<int>(static_cast<unsigned>(day.day()));
  // A day is the last such weekday when a week later falls outside the month. November has 30
  // days, so the 28th qualifies (35 > 30) but the 23rd does not.
  if (code[4] == 'l') {
    const int monthLength = static_cast<int>(
        static_cast<unsigned>(year_month_day_last{day.year() / day.month() / last}.day()));
    return d + 7 > monthLength;
  }
  const std::optional<int> n = Digits(code.substr(4, 1));
  // Days 1–7 hold the first of each weekday and days 8–14 the second. For "****4.5.11", a Thursday
  // the 22nd gives 21/7+1 = 4, so it matches.
  return n && *n >= 1 && *n <= 5 && (d - 1) / 7 + 1 == *n;
}

// "dd.mm.yyyy": the year only counts anniversaries.
bool FixedCodeFalls(std::string_view code, year_month_day day) {
  // The year must be four digits but is otherwise ignored, so "09.05.1945" matches every 9 May.
  if (code[2] != '.' || code[5] != '.' || !Digits(code.substr(6, 4))) return false;
  const std::optional<int> d = Digits(code.substr(0, 2));
  const std::optional<int> m = Digits(code.substr(3, 2));
  return d && m && static_cast<unsigned>(*d) == static_cast<unsigned>(day.day()) &&
         static_cast<unsigned>(*m) == static_cast<unsigned>(day.month());
}

// Programmer's day is the 256th day of the year: 13 September, 12 September in leap years.
constexpr std::string_view kProgrammersDay = "День программиста";

}  // namespace

bool DateCodeFalls(std::string_view code, year_month_day day) {
  if (code.size() != 10 || !day.ok()) return false;
  if (code.substr(0, 6) == "pasha.") return EasterCodeFalls(code, day);
  if (code.substr(0, 4) == "****") return WeekdayCodeFalls(code, day);
  return FixedCodeFalls(code, day);
}

std::vector<Holiday> HolidaysOn(year_month_day day) {
  std::vector<Holiday> holidays;
  for (const std::string_view text : HolidayRows()) {
    std::optional<HolidayRow> row = ParseHolidayRow(text);
    if (!row) continue;
    // names[1] is the Russian name after parsing. In leap years Programmer's day moves to the 12th
    // and no longer matches the 13th.
    if (row->names[1] == kProgrammersDay && day.year().is_leap()) row->dateCode = "12.09.0000";
    if (!DateCodeFalls(row->dateCode, day)) continue;
    Holiday holiday;
    // Only fixed codes carry a year. "p000" and "5.11" fail Digits and give 0, while "02.02.1943"
    // gives 1943.
    holiday.year = Digits(std::string_view(row->dateCode).substr(6, 4)).value_or(0);
    holiday.tag = std::move(row->tag);
    holiday.picture = std::move(row->picture);
    holiday.names = std::move(row->names);
    holidays.push_back(std::move(holiday));
  }
  return holidays;
}

}  // namespace klondar::extras
