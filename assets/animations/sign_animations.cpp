// The menu's signs of something unseen: a flashing beacon, blue for the news, red for the
// chat. The first frame is the beacon at rest, as the sign stands while there is nothing new.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "animation_painting.h"
#include "animations.h"

namespace animations {
namespace {

constexpr int kWidth = 30, kHeight = 33, kFrames = 12;

// light: 0 at rest, up to 1 when the beam faces the viewer; beam: where the beam points,
// 0..1 of a turn.
void PaintBeacon(QPainter& p, const QColor& colour, double light, double beam) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // The base.
  QLinearGradient base(0, 25, 0, 33);
  base.setColorAt(0, QColor(120, 120, 130));
  base.setColorAt(1, QColor(40, 40, 48));
  p.setBrush(base);
  p.drawRoundedRect(QRectF(3, 25, 24, 7), 2, 2);
  // The glow around the dome while it flashes.
  if (light > 0.05) {
    QRadialGradient glow(QPointF(15, 15), 15);
    QColor inner = colour.lighter(150);
    inner.setAlphaF(0.85 * light);
    QColor outer = colour;
    outer.setAlpha(0);
    glow.setColorAt(0, inner);
    glow.setColorAt(1, outer);
    p.setBrush(glow);
    p.drawEllipse(QPointF(15, 15), 15, 15);
  }
  // The dome.
  QLinearGradient dome(6, 0, 24, 0);
  const QColor lit = colour.lighter(100 + static_cast<int>(80 * light));
  dome.setColorAt(0, colour.darker(160));
  dome.setColorAt(0.5, lit);
  dome.setColorAt(1, colour.darker(160));
  p.setBrush(dome);
  QPainterPath shape;
  shape.moveTo(6, 26);
  shape.lineTo(6, 14);
  shape.arcTo(QRectF(6, 5, 18, 18), 180, -180);
  shape.lineTo(24, 26);
  shape.closeSubpath();
  p.drawPath(shape);
  // The turning lamp inside: a bright band across the dome.
  const double x = 15 + 7 * std::sin(2 * std::numbers::pi * beam);
  QRadialGradient lamp(QPointF(x, 16), 6);
  lamp.setColorAt(0, QColor(255, 255, 255, static_cast<int>(60 + 190 * light)));
  lamp.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(lamp);
  p.drawPath(shape);
  p.setBrush(QColor(255, 255, 255, 140));
  p.drawEllipse(QRectF(10, 9, 4, 6));
}

std::vector<Frame> Beacon(const QColor& colour) {
  std::vector<Frame> frames;
  for (int i = 0; i < kFrames; ++i) {
    const double beam = static_cast<double>(i) / kFrames;
    // Frame 0 is dark; the flash peaks half-way round.
    const double light = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * beam);
    QImage image = Clear(kWidth, kHeight);
    QPainter p(&image);
    PaintBeacon(p, colour, light, beam);
    frames.push_back({image, 70});
  }
  return frames;
}

}  // namespace

std::vector<Frame> NewsSign() { return Beacon(QColor(30, 90, 230)); }
std::vector<Frame> ChatSign() { return Beacon(QColor(225, 30, 30)); }

}  // namespace animations
