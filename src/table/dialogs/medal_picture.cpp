/*
 * Composes a place's medal from two pictures drawn at the same origin.
 */
#include "table/dialogs/medal_picture.h"

#include <QPainter>

#include "table/look/pictures.h"

namespace klondar::table {

QPixmap MedalPicture(int place) {
  QPixmap medal = Picture("GMedal");
  const QPixmap number = Picture(QString("GPlace%1").arg(place, 2, 10, QChar('0')));
  // If the medal picture is missing, the null pixmap is returned; if the place picture is missing,
  // the bare medal is returned.
  if (medal.isNull() || number.isNull()) return medal;
  // Both drawn at the same point.
  QPainter p(&medal);
  p.drawPixmap(0, 0, number);
  return medal;
}

}  // namespace klondar::table
