// The account dialog's pictures: the star of the account's state and the frame of a
// member's photo.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "painting.h"

namespace pictures {
namespace {

// A five-pointed star of 48 x 48 with a dark rim and a glossy face.
QImage Star(const QColor& colour) {
  QImage image = Blank(48, 48);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(24, 25.5);
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const double radius = i % 2 == 0 ? 22.0 : 9.5;
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const QPointF point = c + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    if (i == 0) {
      star.moveTo(point);
    } else {
      star.lineTo(point);
    }
  }
  star.closeSubpath();
  QRadialGradient face(c + QPointF(-4, -6), 24);
  face.setColorAt(0, colour.lighter(170));
  face.setColorAt(0.5, colour);
  face.setColorAt(1, colour.darker(180));
  p.setPen(QPen(colour.darker(260), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(face);
  p.drawPath(star);
  return image;
}

// A gilded frame of 240 x 290 around the 200 x 250 photo that stands at (20, 20).
QImage PhotoFrame() {
  QImage image = Blank(240, 290);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gold(0, 0, 240, 290);
  gold.setColorAt(0, QColor(246, 214, 120));
  gold.setColorAt(0.45, QColor(170, 122, 40));
  gold.setColorAt(0.55, QColor(226, 186, 92));
  gold.setColorAt(1, QColor(120, 80, 24));
  p.setPen(QPen(QColor(70, 44, 10), 2));
  p.setBrush(gold);
  p.drawRoundedRect(QRectF(1, 1, 238, 288), 10, 10);
  p.setPen(QPen(QColor(90, 58, 16), 2));
  p.setBrush(QColor(232, 226, 206));
  p.drawRect(QRectF(18, 18, 204, 254));
  // A silhouette stands in until the member's photo is drawn over it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(196, 188, 166));
  p.drawEllipse(QPointF(120, 110), 42, 48);
  p.drawRoundedRect(QRectF(48, 170, 144, 100), 60, 50);
  return image;
}

// The plaque of 128 x 64 the award's number stands on, beside the coin.
QImage AwardPlaque() {
  QImage image = Blank(128, 64);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 0, 64);
  ground.setColorAt(0, QColor(70, 40, 110));
  ground.setColorAt(1, QColor(30, 14, 54));
  p.setPen(QPen(QColor(226, 186, 92), 3));
  p.setBrush(ground);
  p.drawRoundedRect(QRectF(2, 2, 124, 60), 14, 14);
  return image;
}

}  // namespace

bool MakeAccountPictures() {
  return Save("StarR0", Star(QColor(214, 36, 30))) && Save("StarY0", Star(QColor(236, 190, 20))) &&
         Save("StarG0", Star(QColor(40, 176, 60))) && Save("GAcFrame", PhotoFrame()) &&
         Save("GVelsT128", AwardPlaque());
}

}  // namespace pictures
