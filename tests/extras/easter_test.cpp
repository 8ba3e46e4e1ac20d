// Easter against computations written another way: the Julian Easter by Meeus' formula
// carried over by the calendars' difference, the Western one by the anonymous Gregorian
// algorithm; and a few dates as the churches published them.
#include "extras/easter.h"

#include <gtest/gtest.h>

#include <chrono>

namespace klondar::extras {
namespace {

using namespace std::chrono;

year_month_day MeeusOrthodox(int y) {
  const int a = y % 4;
  const int b = y % 7;
  const int c = y % 19;
  const int d = (19 * c + 15) % 30;
  const int e = (2 * a + 4 * b - d + 34) % 7;
  const int month = (d + e + 114) / 31;
  const int day = (d + e + 114) % 31 + 1;
  // A Julian date of March or April; 13 days behind from 1900 to 2099.
  return year_month_day{sys_days{year{y} / month / day} + days{13}};
}

year_month_day AnonymousGregorian(int y) {
  const int a = y % 19;
  const int b = y / 100;
  const int c = y % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31;
  const int day = (h + l - 7 * m + 114) % 31 + 1;
  return year{y} / month / day;
}

TEST(Easter, EveryYearFrom1900To2099AgreesWithAnIndependentComputation) {
  for (int y = 1900; y <= 2099; ++y) {
    EXPECT_EQ(OrthodoxEaster(y), MeeusOrthodox(y)) << y;
    EXPECT_EQ(WesternEaster(y), AnonymousGregorian(y)) << y;
    EXPECT_EQ(weekday{sys_days{OrthodoxEaster(y)}}, Sunday) << y;
    EXPECT_EQ(weekday{sys_days{WesternEaster(y)}}, Sunday) << y;
  }
}

TEST(Easter, PublishedDates) {
  struct Known {
    int year;
    year_month_day orthodox;
    year_month_day western;
  };
  const Known known[] = {
      {1961, 1961y / April / 9, 1961y / April / 2},
      {2000, 2000y / April / 30, 2000y / April / 23},
      {2010, 2010y / April / 4, 2010y / April / 4},
      {2019, 2019y / April / 28, 2019y / April / 21},
      {2024, 2024y / May / 5, 2024y / March / 31},
      {2025, 2025y / April / 20, 2025y / April / 20},
      {2038, 2038y / April / 25, 2038y / April / 25},
      {2285, 2285y / April / 26, 2285y / March / 22},
  };
  for (const Known& k : known) {
    EXPECT_EQ(OrthodoxEaster(k.year), k.orthodox) << k.year;
    EXPECT_EQ(WesternEaster(k.year), k.western) << k.year;
  }
}

// From 2100 the Julian calendar lags 14 days: a fixed lag of 13 would give a Saturday.
TEST(Easter, OrthodoxEasterPast2099) {
  EXPECT_EQ(OrthodoxEaster(2100), 2100y / May / 2);
  EXPECT_EQ(OrthodoxEaster(2101), 2101y / April / 24);
  for (int y = 2100; y <= 2400; ++y) {
    EXPECT_EQ(weekday{sys_days{OrthodoxEaster(y)}}, Sunday) << y;
  }
}

}  // namespace
}  // namespace klondar::extras
