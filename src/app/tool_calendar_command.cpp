/*
 * Runs the calendar command. It checks the date argument, reads an optional language index, and
 * prints the day line and the numbered pages of the sheet that extras::CalendarSheetOn returns.
 * Every error goes to standard error and returns the usage status 2; success prints to standard
 * output and returns 0.
 */
#include "tool_calendar_command.h"

#include <charconv>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>

#include "extras/calendar_pages.h"
#include "tool_arguments.h"

namespace klondar {

namespace {

using namespace std::chrono;

// "YYYY-MM-DD" of a real day of the Gregorian calendar (from 1583, its first whole year).
std::optional<year_month_day> ParseDate(const std::string& text) {
  // The shape is checked first, so the fields below can be read at fixed offsets without further
  // bounds checks.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto number = [&](std::size_t at, std::size_t length) -> std::optional<int> {
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, problem] = std::from_chars(first, first + length, value);
    // from_chars would accept a leading minus, so a month field such as "-5" is refused here. The
    // end check refuses a partly numeric field such as "1x".
    if (problem != std::errc() || end != first + length || *first == '-' || *first == '+') {
      return std::nullopt;
    }
    return value;
  };
  const std::optional<int> y = number(0, 4);
  const std::optional<int> m = number(5, 2);
  const std::optional<int> d = number(8, 2);
  // Years before 1583 are refused even when the text is well formed.
  if (!y || !m || !d || *y < 1583) return std::nullopt;
  // The sign checks keep these casts from wrapping. ok() then rejects impossible days:
  // "2023-02-29" fails because 2023 is no leap year, while "2024-02-29" passes.
  const year_month_day day{year{*y}, month{static_cast<unsigned>(*m)},
                           std::chrono::day{static_cast<unsigned>(*d)}};
  if (!day.ok()) return std::nullopt;
  return day;
}

int Usage() {
  std::cerr << "usage: klondar-tool calendar YYYY-MM-DD [--language 0..9]\n";
  return 2;
}

}  // namespace

int CalendarCommand(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::optional<year_month_day> day = ParseDate(argv[2]);
  if (!day) {
    std::cerr << "klondar-tool: " << argv[2] << " is no date of the form YYYY-MM-DD from 1583 on\n";
    return Usage();
  }
  // The date takes argv[2], so options are read from index 3 on.
  ToolArguments args(argc, argv, 3, {});
  const std::int64_t language = args.Number("language", 0, 0, extras::kCalendarLanguages - 1);
  // Only the first unknown option is reported, because the loop returns at once.
  for (const std::string& name : args.Unknown({"language"})) {
    std::cerr << "klondar-tool: unknown option --" << name << "\n";
    return Usage();
  }
  if (!args.ok()) {
    std::cerr << "klondar-tool: " << args.error() << "\n";
    return Usage();
  }
  const extras::CalendarSheet sheet = extras::CalendarSheetOn(*day, static_cast<int>(language));
  std::cout << "day " << sheet.day << " " << sheet.monthName << (sheet.sunday ? " sunday" : "")
            << "\n";
  int number = 1;
  // Pages are numbered from 1 in the order the sheet holds them.
  for (const extras::CalendarPage& page : sheet.pages) {
    std::cout << "page " << number++ << " " << page.picture << " " << page.hint << "\n";
  }
  return 0;
}

}  // namespace klondar
