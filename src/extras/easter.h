// Easter of the Orthodox and of the Western churches, as a date of the Gregorian calendar.
#pragma once

#include <chrono>

namespace klondar::extras {

// Orthodox Easter: the Julian computus, carried into the Gregorian calendar.
std::chrono::year_month_day OrthodoxEaster(int year);
// Western Easter by the Gregorian rule.
std::chrono::year_month_day WesternEaster(int year);

}  // namespace klondar::extras
