// The tournament lobby's server sign: a small tower of the relay with its light green while
// the tournament's server runs and red when it is off.
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "painting.h"

namespace pictures {
namespace {

QImage ServerSign(const QColor& light) {
  QImage image = Blank(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient body(6, 0, 26, 0);
  body.setColorAt(0.0, QColor(70, 78, 92));
  body.setColorAt(0.5, QColor(150, 160, 178));
  body.setColorAt(1.0, QColor(58, 64, 76));
  p.setPen(QPen(QColor(30, 32, 40), 1));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(7.5, 3.5, 17, 26), 2.5, 2.5);
  // Three drive bays.
  p.setPen(QPen(QColor(40, 44, 54), 1));
  for (int bay = 0; bay < 3; ++bay)
    p.drawLine(QPointF(10, 8.5 + bay * 4), QPointF(22, 8.5 + bay * 4));
  QRadialGradient glow(QPointF(16, 23), 5);
  glow.setColorAt(0.0, light.lighter(170));
  glow.setColorAt(0.6, light);
  glow.setColorAt(1.0, light.darker(220));
  p.setPen(QPen(QColor(20, 20, 24), 1));
  p.setBrush(glow);
  p.drawEllipse(QPointF(16, 23), 3.6, 3.6);
  return image;
}

}  // namespace

bool MakeTournamentPictures() {
  return Save("GTourOn", ServerSign(QColor(40, 190, 60))) &&
         Save("GTourOff", ServerSign(QColor(215, 36, 30)));
}

}  // namespace pictures
