// The holiday table: one row per holiday, each "DATECODE#TAG#PICTURE##" followed by the
// holiday's name in ten languages (Russian first, then English, German, French, Spanish,
// Chinese, Italian, Czech, Japanese, Korean), each name ended by "#".
//
// Date codes, ten characters:
//   "dd.mm.0000"  a yearly day;  "dd.mm.yyyy"  the same, an anniversary of year yyyy;
//   "****n.w.mm"  the n-th (1..5) weekday w (1 Sunday .. 7 Saturday) of month mm;
//   "****l.w.mm"  the last weekday w of month mm;
//   "pasha.p000", "pasha.p+dd", "pasha.p-dd"  Orthodox Easter and days from it;
//   "pasha.k000", "pasha.k+dd", "pasha.k-dd"  Western Easter and days from it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace klondar::extras {

inline constexpr int kCalendarLanguages = 10;

std::span<const std::string_view> HolidayRows();

// One row taken apart; names are in the game's language order (English 0, Russian 1,
// then German .. Korean as in the row).
struct HolidayRow {
  std::string dateCode;
  std::string tag;
  std::string picture;
  std::array<std::string, kCalendarLanguages> names;
};

// Refuses a row whose fixed fields have the wrong width or that lacks a name.
std::optional<HolidayRow> ParseHolidayRow(std::string_view row);

}  // namespace klondar::extras
