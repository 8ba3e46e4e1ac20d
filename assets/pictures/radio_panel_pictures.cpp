// The radio panel of the menu screen: the shelf "GPolkaNw", the radio set "GRadioA" and the
// status pictures laid over it, "GRadioB" (no radio), "GRadioR" (off) and "GRadioG" (on).
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "painting.h"

namespace pictures {
namespace {

QImage Shelf() {
  QImage image = Blank(220, 54);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient wood(0, 0, 0, 20);
  wood.setColorAt(0, QColor(170, 110, 60));
  wood.setColorAt(1, QColor(110, 65, 30));
  p.setPen(QPen(QColor(70, 40, 20), 1));
  p.setBrush(wood);
  p.drawRoundedRect(QRectF(2, 2, 216, 16), 3, 3);
  // Two brackets under the board.
  p.setBrush(QColor(90, 55, 25));
  for (const double x : {30.0, 180.0}) {
    p.drawPolygon(QPolygonF{{x, 18}, {x + 10, 18}, {x + 10, 50}});
  }
  return image;
}

// The set: a wooden cabinet with a speaker cloth, a dial window and two knobs.
QImage RadioSet() {
  QImage image = Blank(146, 66);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient wood(0, 0, 0, 66);
  wood.setColorAt(0, QColor(150, 80, 40));
  wood.setColorAt(1, QColor(90, 45, 20));
  p.setPen(QPen(QColor(50, 25, 10), 1.5));
  p.setBrush(wood);
  p.drawRoundedRect(QRectF(1, 1, 144, 64), 10, 10);
  p.setBrush(QColor(200, 185, 150));
  p.setPen(QPen(QColor(80, 60, 40), 1));
  p.drawRoundedRect(QRectF(10, 10, 60, 46), 6, 6);
  p.setPen(QPen(QColor(150, 130, 100), 1));
  for (int y = 14; y < 54; y += 4) p.drawLine(QPointF(12, y), QPointF(68, y));
  p.setPen(QPen(QColor(40, 30, 20), 1));
  p.setBrush(QColor(240, 225, 170));
  p.drawRect(QRectF(78, 10, 58, 20));
  p.setPen(QPen(QColor(90, 70, 50), 0.8));
  for (int i = 0; i < 9; ++i) p.drawLine(QPointF(82 + i * 6.2, 12), QPointF(82 + i * 6.2, 18));
  QRadialGradient knob(QPointF(88, 44), 10);
  knob.setColorAt(0, QColor(230, 220, 200));
  knob.setColorAt(1, QColor(120, 110, 90));
  p.setBrush(knob);
  p.drawEllipse(QPointF(90, 46), 8, 8);
  p.drawEllipse(QPointF(124, 46), 8, 8);
  return image;
}

// A lamp between the knobs and the dial's needle in the status's colour.
QImage Status(const QColor& lamp, bool tuned) {
  QImage image = Blank(146, 66);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(QPointF(107, 46), 7);
  glow.setColorAt(0, lamp.lighter(170));
  glow.setColorAt(1, lamp);
  p.setPen(QPen(QColor(30, 30, 30), 0.8));
  p.setBrush(glow);
  p.drawEllipse(QPointF(107, 46), 4.5, 4.5);
  p.setPen(QPen(tuned ? QColor(200, 20, 20) : QColor(90, 90, 90), 1.6));
  const double x = tuned ? 112 : 84;
  p.drawLine(QPointF(x, 11), QPointF(x, 29));
  return image;
}

}  // namespace

bool MakeRadioPanelPictures() {
  return Save("GPolkaNw", Shelf()) && Save("GRadioA", RadioSet()) &&
         Save("GRadioB", Status(QColor(90, 90, 90), false)) &&
         Save("GRadioR", Status(QColor(210, 40, 40), false)) &&
         Save("GRadioG", Status(QColor(50, 210, 70), true));
}

}  // namespace pictures
