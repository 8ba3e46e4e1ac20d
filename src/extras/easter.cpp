#include "extras/easter.h"

namespace klondar::extras {

using namespace std::chrono;

year_month_day OrthodoxEaster(int y) {
  const int d = (19 * (y % 19) + 15) % 30;
  const int e = (2 * (y % 4) + 4 * (y % 7) + 6 * d + 6) % 7;
  // The Julian calendar runs behind the Gregorian one by 13 days from 1900 to 2099, and
  // by one day more with every century year that is not a Gregorian leap year; the fixed
  // 13 of the old tables would be a day early from 2100 on.
  const int julianLag = y / 100 - y / 400 - 2;
  const sys_days julianMarch22 = sys_days{year{y} / March / 22};
  return year_month_day{julianMarch22 + days{d + e + julianLag}};
}

year_month_day WesternEaster(int y) {
  const int g = y % 19 + 1;
  const int c = y / 100 + 1;
  const int x = (3 * c) / 4 - 12;
  const int z = (8 * c + 5) / 25 - 5;
  const int f = (5 * y) / 4 - x - 10;
  int epact = ((11 * g + 20 + z - x) % 30 + 30) % 30;
  if (epact == 24 || (epact == 25 && g > 11)) ++epact;
  int n = 44 - epact;
  if (n < 21) n += 30;
  n = n + 7 - (f + n) % 7;
  // The n-th of March, counted on into April.
  return year_month_day{sys_days{year{y} / March / 1} + days{n - 1}};
}

}  // namespace klondar::extras
