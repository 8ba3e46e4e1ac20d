/*
 * Renders a day's calendar pages as images from a picture library. BuildCalendar loads the library
 * and asks CalendarSheetOn for the day's page list. It composes each page on the shared base
 * picture with PageWith, and draws the day number and month name onto page 1 alone.
 */
#include "extras/calendar_drawing.h"

#include <QFont>
#include <QPainter>
#include <chrono>

#include "extras/calendar_pages.h"
#include "table/look/font_families.h"
#include "table/look/resource_library.h"

namespace klondar::extras {

namespace {

// The sizes of the day's number and of the month's name: 12 and 8 points.
constexpr int kDayPixels = 16;
constexpr int kMonthPixels = 11;

QImage PageWith(const QImage& base, const QImage& picture, QPoint at) {
  // The page is filled transparent first, so the base's own transparent parts stay transparent.
  QImage page(kCalendarPageSize, QImage::Format_ARGB32_Premultiplied);
  page.fill(Qt::transparent);
  QPainter p(&page);
  p.drawImage(0, 0, base);
  // A null picture, as when the library lacks the name, leaves only the base.
  if (!picture.isNull()) p.drawImage(at, picture);
  return page;
}

}  // namespace

bool BuildCalendar(const QStringList& folders, QDate day, int language, TInfoCal& pages,
                   int& count) {
  const table::ResourceLibrary library(kCalendarLibrary, folders);
  // Returning here leaves pages and count untouched.
  if (!library.Loaded()) return false;
  const std::chrono::year_month_day date{std::chrono::year{day.year()},
                                         std::chrono::month{static_cast<unsigned>(day.month())},
                                         std::chrono::day{static_cast<unsigned>(day.day())}};
  const CalendarSheet sheet = CalendarSheetOn(date, language);
  const QImage base = library.Picture("R_BASE");

  // Page 1's picture sits lower, at (17, 65), below the number and the month; the other pages use
  // (3, 27).
  QImage today = PageWith(base, library.Picture(QString::fromStdString(sheet.pages[0].picture)),
                          QPoint(17, 65));
  {
    QPainter p(&today);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font;
    font.setFamilies(table::FamiliesFor("Comic Sans MS"));
    font.setBold(true);
    font.setPixelSize(kDayPixels);
    p.setFont(font);
    // Sundays get a red number.
    p.setPen(sheet.sunday ? QColor(200, 0, 0) : QColor(0, 0, 0));
    // The number is centred in a band from y 22, six pixels taller than the font; the month
    // follows in its own band from y 42.
    p.drawText(QRect(0, 22, kCalendarPageSize.width(), kDayPixels + 6),
               Qt::AlignHCenter | Qt::AlignTop, QString::number(sheet.day));
    const QString month = QString::fromStdString(sheet.monthName);
    // A long name one point smaller, so that it keeps inside the page.
    font.setPixelSize(month.size() > 8 ? kMonthPixels - 1 : kMonthPixels);
    font.setBold(false);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0));
    p.drawText(QRect(0, 42, kCalendarPageSize.width(), kMonthPixels + 6),
               Qt::AlignHCenter | Qt::AlignTop, month);
  }
  pages.TB[0] = today;
  pages.Hint[0] = QString::fromStdString(sheet.pages[0].hint);
  // CalendarSheetOn gives at most 2 + kMostHolidayPages = 8 pages, so index i fits the
  // kCalendarPageCount arrays.
  for (std::size_t i = 1; i < sheet.pages.size(); ++i) {
    pages.TB[i] = PageWith(base, library.Picture(QString::fromStdString(sheet.pages[i].picture)),
                           QPoint(3, 27));
    pages.Hint[i] = QString::fromStdString(sheet.pages[i].hint);
  }
  // Array slots past count keep what they held before.
  count = static_cast<int>(sheet.pages.size());
  return true;
}

}  // namespace klondar::extras
