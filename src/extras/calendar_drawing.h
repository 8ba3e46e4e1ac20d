// The calendar's page pictures, drawn from the picture library "VelCalendar01".
#pragma once

#include <QDate>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

namespace klondar::extras {

inline constexpr QSize kCalendarPageSize{60, 100};
inline constexpr int kCalendarPageCount = 8;
inline constexpr const char* kCalendarLibrary = "VelCalendar01.rcc";

// The page set: page 1 today, page 2 the year's animal, then the holidays, each with its
// hint. Pages are transparent where the library's pictures are.
struct TInfoCal {
  std::array<QImage, kCalendarPageCount> TB;
  std::array<QString, kCalendarPageCount> Hint;
};

// Draws the pages of day in the language with the library found in folders; count is then
// 2 + the day's holidays. Without the library it returns false and changes nothing. A
// picture missing from the library leaves its page with the page background alone.
bool BuildCalendar(const QStringList& folders, QDate day, int language, TInfoCal& pages,
                   int& count);

}  // namespace klondar::extras
