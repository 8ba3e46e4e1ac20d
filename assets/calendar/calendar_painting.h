// The calendar library's pictures: the page, the zodiac signs, the year animals and the
// holiday icons, drawn here at build time.
#pragma once

#include <QImage>
#include <QString>

namespace calendar_pictures {

// The page "R_BASE": 60 x 100, a leaf of a tear-off calendar.
QImage Page();
// "R_01" .. "R_12": 26 x 30; sign 0 is Aries.
QImage ZodiacSign(int sign);
// The year animal's medallion, 54 x 70; index is year mod 12 (0 the Monkey).
QImage YearAnimal(int index);
// A holiday icon by its picture name, 54 x 70; a null image for a name not drawn here.
QImage HolidayIcon(const QString& name);

}  // namespace calendar_pictures
