// Makes the calendar library's pictures and its resource list:
//   make_calendar_pictures OUTDIR
// writes OUTDIR/NAME.png for every picture the calendar names and OUTDIR/VelCalendar01.qrc.
// A picture the holiday table names but nobody drew fails the build.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <set>
#include <string>

#include "calendar_painting.h"
#include "extras/calendar_pages.h"
#include "extras/holiday_table.h"
#include "painting.h"

// Returns 2 when the argument count is wrong, and 1 when the folder cannot be made, a holiday
// picture has no drawing, or any picture or the list fails to save. Returns 0 otherwise.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_calendar_pictures OUTDIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  // mkpath also succeeds when the folder already exists, so reruns into the same folder are
  // allowed.
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "make_calendar_pictures: cannot create %s\n", argv[1]);
    return 1;
  }
  pictures::SetOutputDir(dir);
  // Holds every picture name written so far. A std::set keeps each name once and iterates in
  // sorted order, so the resource list names each png once, in name order.
  std::set<std::string> names;
  bool ok = pictures::Save("R_BASE", calendar_pictures::Page());
  names.insert("R_BASE");
  for (int sign = 0; sign < 12; ++sign) {
    const std::string name = klondar::extras::ZodiacPicture(sign);
    // Once ok is false, the && skips every later Save, but names are still collected. The list is
    // then never written, because ok stays false.
    ok = ok && pictures::Save(QString::fromStdString(name), calendar_pictures::ZodiacSign(sign));
    names.insert(name);
  }
  for (int index = 0; index < 12; ++index) {
    const std::string name = klondar::extras::YearAnimalPicture(index);
    ok = ok && pictures::Save(QString::fromStdString(name), calendar_pictures::YearAnimal(index));
    names.insert(name);
  }
  for (const std::string_view text : klondar::extras::HolidayRows()) {
    const auto row = klondar::extras::ParseHolidayRow(text);
    // Skips rows that fail to parse and pictures already saved, so a picture used by several
    // holidays, or one named like a zodiac or year-animal picture, is drawn only once.
    if (!row || names.count(row->picture) != 0) continue;
    const QString name = QString::fromStdString(row->picture);
    const QImage icon = calendar_pictures::HolidayIcon(name);
    // A null image means no drawing exists for this name. The tool stops here before writing the
    // list.
    if (icon.isNull()) {
      std::fprintf(stderr, "make_calendar_pictures: no drawing for %s\n", row->picture.c_str());
      return 1;
    }
    ok = ok && pictures::Save(name, icon);
    names.insert(row->picture);
  }
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed run
  // leaves any earlier list in place.
  QSaveFile qrc(QDir(dir).filePath("VelCalendar01.qrc"));
  ok = ok && qrc.open(QIODevice::WriteOnly);
  if (ok) {
    qrc.write("<RCC>\n  <qresource prefix=\"/VelCalendar01\">\n");
    for (const std::string& name : names) {
      qrc.write(("    <file>" + name + ".png</file>\n").c_str());
    }
    qrc.write("  </qresource>\n</RCC>\n");
    ok = qrc.commit();
  }
  if (!ok) {
    std::fprintf(stderr, "make_calendar_pictures: cannot write into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
