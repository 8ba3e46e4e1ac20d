// The calendar's pages of a day: today's page (day, month, sign of the zodiac), the page
// of the year's animal, and one page per holiday, each with its picture and its hint in
// one of the ten languages.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "extras/holiday_dates.h"

namespace klondar::extras {

// Pages after the first two: at most six holidays are shown.
inline constexpr int kMostHolidayPages = 6;

// 0 Aries .. 11 Pisces.
int ZodiacSign(std::chrono::year_month_day day);
// "R_01" .. "R_12".
std::string ZodiacPicture(int sign);
// The picture of the year's animal of the twelve-year cycle.
std::string YearAnimalPicture(int year);

// The holiday's name, then in brackets its anniversary and the word of its tag, when it
// has them: "Borodino day (212-th anniversary, Russian Festival)".
std::string HolidayHint(const Holiday& holiday, int year, int language);

struct CalendarPage {
  std::string picture;
  std::string hint;
};

struct CalendarSheet {
  int day = 1;
  bool sunday = false;
  std::string monthName;
  // Page 1 (the zodiac's picture), page 2 (the year's animal), then the holidays.
  std::vector<CalendarPage> pages;
};

// language is the game's language index 0..9; another value is taken as English.
CalendarSheet CalendarSheetOn(std::chrono::year_month_day day, int language);

}  // namespace klondar::extras
