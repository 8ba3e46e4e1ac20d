// The tournament's pictures: the lobby's server sign, a small tower of the relay with its
// light green while the tournament's server runs and red when it is off; and the portrait of
// a player without a photo, a man's or a woman's silhouette on a plain ground.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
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

QImage NoPhoto(bool woman) {
  QImage image(200, 250, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 0, 250);
  ground.setColorAt(0.0, woman ? QColor(246, 226, 232) : QColor(222, 232, 246));
  ground.setColorAt(1.0, woman ? QColor(214, 176, 192) : QColor(168, 188, 216));
  p.fillRect(image.rect(), ground);
  const QColor figure = woman ? QColor(150, 92, 116) : QColor(82, 104, 140);
  p.setPen(Qt::NoPen);
  p.setBrush(figure);
  if (woman) {
    // Hair falling to the shoulders behind the head.
    QPainterPath hair;
    hair.addRoundedRect(QRectF(52, 52, 96, 118), 46, 46);
    p.drawPath(hair);
  }
  p.setBrush(figure.lighter(125));
  p.drawEllipse(QRectF(64, 58, 72, 84));
  p.setBrush(figure);
  QPainterPath shoulders;
  shoulders.moveTo(20, 250);
  shoulders.cubicTo(24, 182, 70, 160, 100, 160);
  shoulders.cubicTo(130, 160, 176, 182, 180, 250);
  shoulders.closeSubpath();
  p.drawPath(shoulders);
  return image;
}

}  // namespace

bool MakeTournamentPictures() {
  return Save("GTourOn", ServerSign(QColor(40, 190, 60))) &&
         Save("GTourOff", ServerSign(QColor(215, 36, 30))) && Save("GAcNoM", NoPhoto(false)) &&
         Save("GAcNoF", NoPhoto(true));
}

}  // namespace pictures
