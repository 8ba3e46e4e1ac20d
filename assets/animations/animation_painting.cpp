/*
 * Shared drawing helpers for the animation frames. They include timing curves that turn a frame
 * index into a 0..1 progress value and shape it, blank and framed canvases, and a gold gradient
 * brush. They also include painters for a sparkle, a cup, half a laurel wreath, a small card and a
 * suit sign. Each painter that takes a QPainter wraps its work in save and restore, so the
 * caller's pen, brush, transform and hints come back unchanged. Each sizes its shapes from the
 * position and size arguments it is given.
 */
#include "animation_painting.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "painting.h"

namespace animations {

using std::numbers::pi;

// Smoothstep, 3t² − 2t³ on t clamped to 0..1, is flat at both ends, so motion starts and stops
// gently: 0.25 gives 0.156 and 0.5 gives 0.5.
double Smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Cubic ease-out on clamped t is fast at first and flat at the end: 0.5 gives 1 − 0.125 = 0.875.
double EaseOut(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return 1 - (1 - t) * (1 - t) * (1 - t);
}

// Maps frame i of n so that the first frame is 0 and the last exactly 1; for example, i = 3 of n =
// 7 gives 0.5. An n of 0 or 1 gives 1 rather than dividing by zero.
double Progress(int i, int n) { return n <= 1 ? 1.0 : static_cast<double>(i) / (n - 1); }

QImage FramedPanel(int width, int height, const QColor& top, const QColor& bottom) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 0, height);
  ground.setColorAt(0, top);
  ground.setColorAt(1, bottom);
  p.fillRect(image.rect(), ground);
  // White highlight centred a third of the way down, with alpha 34 fading to 0 at 0.6 of the
  // longer side, which is 45 px for a 60 x 75 panel.
  QRadialGradient light(width / 2.0, height * 0.3, std::max(width, height) * 0.6);
  light.setColorAt(0, QColor(255, 255, 255, 34));
  light.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(image.rect(), light);
  // Dark outer line, gold band, dark inner line: a picture frame.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(60, 40, 12), 1));
  // The outer 1 px pen at 0.5 fills pixel ring 0, the 2 px gold pen centred at 2 fills rings 1 and
  // 2, and the inner pen at 3.5 fills ring 3. The half-pixel offsets keep each line on whole
  // pixels under antialiasing.
  p.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
  p.setPen(QPen(GoldBrush(QRectF(0, 0, width, height)), 2));
  p.drawRect(QRectF(2, 2, width - 4, height - 4));
  p.setPen(QPen(QColor(0, 0, 0, 110), 1));
  p.drawRect(QRectF(3.5, 3.5, width - 7, height - 7));
  return image;
}

// QImage's constructor leaves the pixel data uninitialised, so the transparent fill is what makes
// the canvas empty.
QImage Clear(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// The gradient runs down r, from light through mid gold at 45% to dark, in the painter's logical
// coordinates. Callers therefore pass the rectangle they draw in after any translate or rotate, as
// PaintLaurel does for each leaf.
QBrush GoldBrush(const QRectF& r) {
  QLinearGradient gold(r.topLeft(), r.bottomLeft());
  gold.setColorAt(0.0, kGoldLight);
  gold.setColorAt(0.45, kGold);
  gold.setColorAt(1.0, kGoldDark);
  return gold;
}

// Converts the rotation from degrees to radians for pictures::StarPath and fixes its fourth
// argument at 5.
QPainterPath StarPath(QPointF centre, double outer, double inner, double rotationDegrees) {
  return pictures::StarPath(centre, outer, inner, 5, rotationDegrees * pi / 180);
}

void PaintSparkle(QPainter& p, QPointF c, double radius, double strength) {
  strength = std::clamp(strength, 0.0, 1.0);
  // Strength above 1 draws at full strength. Zero strength or a non-positive radius draws nothing
  // and skips the save.
  if (strength <= 0 || radius <= 0) return;
  p.save();
  p.setPen(Qt::NoPen);
  QRadialGradient glow(c, radius);
  glow.setColorAt(0, QColor(255, 250, 220, static_cast<int>(170 * strength)));
  glow.setColorAt(1, QColor(255, 240, 180, 0));
  p.setBrush(glow);
  p.drawEllipse(c, radius, radius);
  // Four thin points, long across and short along the diagonals.
  QPainterPath rays;
  const double w = radius * 0.16;
  // Four thin triangles point right, down, left and up (y grows downward). Each runs from a base w
  // either side of the centre out to a tip at radius; radius 10 gives w = 1.6.
  for (int i = 0; i < 4; ++i) {
    const double a = i * pi / 2;
    const QPointF tip(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
    const QPointF l(c.x() + w * std::cos(a + pi / 2), c.y() + w * std::sin(a + pi / 2));
    const QPointF r(c.x() + w * std::cos(a - pi / 2), c.y() + w * std::sin(a - pi / 2));
    rays.moveTo(l);
    rays.lineTo(tip);
    rays.lineTo(r);
    rays.closeSubpath();
  }
  p.setBrush(QColor(255, 252, 235, static_cast<int>(255 * strength)));
  // The triangles overlap at the centre, where a painter path's default odd-even fill would cut
  // holes, so simplified() merges them into one outline first.
  p.drawPath(rays.simplified());
  p.drawEllipse(c, w * 1.3, w * 1.3);
  p.restore();
}

// foot is the bottom centre and h the full height. Every part sits at a fraction of h below the
// top y = foot.y − h, and the plinth ends exactly on foot. For h = 100 at foot (50, 190), the rim
// lies at y 94 and the bowl bottoms out at 150.
void PaintCup(QPainter& p, QPointF foot, double h) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double x = foot.x(), y = foot.y() - h;  // top centre
  const QRectF whole(x - h * 0.45, y, h * 0.9, h);
  const QBrush gold = GoldBrush(whole);
  // The outline pen is never thinner than 0.8 px and grows as h/60 above h = 48.
  const QPen edge(kGoldDark.darker(150), std::max(0.8, h / 60));
  p.setPen(edge);
  p.setBrush(gold);
  // Handles: two rings beside the bowl.
  QPen handle(gold, h * 0.07);
  for (int side : {-1, 1}) {
    // Each half-ring is stroked twice, first with a dark 0.1 h pen and then with the gold 0.07 h
    // pen, leaving a dark rim 0.015 h wide on each side. Angles are in sixteenths of a degree:
    // starting at 90° or −90° and sweeping 180° counter-clockwise shows only the outer half. The
    // handles come first so the bowl covers their inner ends.
    p.setPen(QPen(kGoldDark.darker(150), h * 0.1));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(x + side * h * 0.26 - h * 0.13, y + h * 0.08, h * 0.26, h * 0.3);
    p.drawArc(ring, side < 0 ? 90 * 16 : -90 * 16, 180 * 16);
    p.setPen(handle);
    p.drawArc(ring, side < 0 ? 90 * 16 : -90 * 16, 180 * 16);
  }
  // The bowl: wide at the rim, round below.
  QPainterPath bowl;
  bowl.moveTo(x - h * 0.3, y + h * 0.04);
  bowl.lineTo(x + h * 0.3, y + h * 0.04);
  bowl.cubicTo(x + h * 0.3, y + h * 0.42, x + h * 0.16, y + h * 0.56, x + h * 0.05, y + h * 0.6);
  bowl.lineTo(x - h * 0.05, y + h * 0.6);
  bowl.cubicTo(x - h * 0.16, y + h * 0.56, x - h * 0.3, y + h * 0.42, x - h * 0.3, y + h * 0.04);
  // The handle loop left a gold pen and no brush, so both are set back before the bowl.
  p.setPen(edge);
  p.setBrush(gold);
  p.drawPath(bowl);
  // Stem, knot and foot.
  p.drawRect(QRectF(x - h * 0.045, y + h * 0.6, h * 0.09, h * 0.2));
  p.drawEllipse(QPointF(x, y + h * 0.7), h * 0.08, h * 0.045);
  QPainterPath base;
  base.moveTo(x - h * 0.1, y + h * 0.8);
  base.lineTo(x + h * 0.1, y + h * 0.8);
  base.lineTo(x + h * 0.22, y + h * 0.92);
  base.lineTo(x - h * 0.22, y + h * 0.92);
  base.closeSubpath();
  p.drawPath(base);
  p.drawRect(QRectF(x - h * 0.25, y + h * 0.92, h * 0.5, h * 0.08));
  // The opening's far edge and a shine down the bowl.
  p.setBrush(kGoldDark);
  p.drawEllipse(QPointF(x, y + h * 0.05), h * 0.3, h * 0.04);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 240, 150));
  QPainterPath shine;
  shine.moveTo(x - h * 0.2, y + h * 0.12);
  shine.cubicTo(x - h * 0.2, y + h * 0.32, x - h * 0.13, y + h * 0.44, x - h * 0.06, y + h * 0.5);
  shine.cubicTo(x - h * 0.1, y + h * 0.4, x - h * 0.13, y + h * 0.3, x - h * 0.13, y + h * 0.12);
  shine.closeSubpath();
  p.drawPath(shine);
  p.restore();
}

// stem is the lowest point of a circle whose diameter is height. Side +1 runs the arc up the right
// and −1 mirrors it up the left. grown in 0..1 is counted in 7 leaves.
void PaintLaurel(QPainter& p, QPointF stem, double height, int side, double grown) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // One half of a wreath: an arc from the bottom of a circle round its side to near the top.
  const double radius = height / 2;
  const QPointF centre(stem.x(), stem.y() - radius);
  // At t = 0 the angle is 90°, straight below the centre, which is the stem point. At t = 1 and
  // side +1 it is −70°, above the centre on the right.
  const auto along = [&](double t) {
    const double a = (90 - side * 160 * t) * pi / 180;
    return QPointF(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
  };
  const int leaves = 7;
  const double shown = std::clamp(grown, 0.0, 1.0) * leaves;
  QPainterPath branch;
  branch.moveTo(along(0));
  // Twenty segments span the grown fraction of the arc, so the branch lengthens smoothly with
  // grown.
  for (int i = 1; i <= 20; ++i) {
    const double t = std::min(1.0, shown / leaves) * i / 20.0;
    branch.lineTo(along(t));
  }
  p.setPen(QPen(kGoldDark, std::max(1.0, height / 45), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  if (shown > 0) p.drawPath(branch);
  for (int i = 0; i < leaves; ++i) {
    // Leaves grow one after another: grown 0.5 gives shown 3.5, so leaves 0–2 are full, leaf 3 is
    // half size and the loop stops at leaf 4.
    const double size = std::clamp(shown - i, 0.0, 1.0);
    if (size <= 0) break;
    const double t = (i + 0.7) / leaves;
    const QPointF at = along(t);
    // The heading comes from a point 0.02 further along the arc, and each pair of leaves turns
    // ±38° from it.
    const QPointF ahead = along(std::min(1.0, t + 0.02));
    const double angle = std::atan2(ahead.y() - at.y(), ahead.x() - at.x()) * 180 / pi;
    for (int pair : {-1, 1}) {
      p.save();
      p.translate(at);
      p.rotate(angle + pair * 38);
      // The leaf is a lens of two quadratic curves, 0.17 × height long and 0.065 × height wide at
      // full size, along the rotated x-axis.
      const double len = height * 0.17 * size, wide = height * 0.065 * size;
      QPainterPath leaf;
      leaf.moveTo(0, 0);
      leaf.quadTo(len * 0.5, -wide, len, 0);
      leaf.quadTo(len * 0.5, wide, 0, 0);
      p.setPen(QPen(kGoldDark.darker(130), std::max(0.6, height / 120)));
      p.setBrush(GoldBrush(QRectF(0, -wide, len, 2 * wide)));
      p.drawPath(leaf);
      p.restore();
    }
  }
  p.restore();
}

// For width 20 the middle pip is 11.2 wide and the corner pip 4.4, or 6 with no middle pip; the
// corner pip is inset 0.08 and 0.1 of the width.
void PaintMiniCard(QPainter& p, QPointF centre, QSizeF size, int suit, double rotationDegrees,
                   bool middlePip) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(centre);
  p.rotate(rotationDegrees);
  const QRectF card(-size.width() / 2, -size.height() / 2, size.width(), size.height());
  p.setPen(QPen(QColor(70, 60, 40), std::max(0.8, size.width() / 30)));
  p.setBrush(kIvory);
  p.drawPath(pictures::RoundedRect(card, size.width() * 0.12));
  p.setPen(Qt::NoPen);
  p.setBrush(pictures::SuitColour(suit));
  if (middlePip) {
    const double pip = size.width() * 0.56;
    p.drawPath(pictures::SuitPath(suit, QRectF(-pip / 2, -pip / 2, pip, pip)));
  }
  const double corner = size.width() * (middlePip ? 0.22 : 0.3);
  p.drawPath(pictures::SuitPath(suit, QRectF(card.left() + size.width() * 0.08,
                                             card.top() + size.width() * 0.1, corner, corner)));
  p.restore();
}

// scaleX squeezes the suit about its centre while leaving its height alone. Suits up to 2 are red
// and the rest near-black, which needs lighter(260) rather than 130 for its gradient to show. The
// gold outline is at least 1.2 px.
void PaintSuit(QPainter& p, QPointF centre, double size, int suit, double scaleX) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(centre);
  p.scale(scaleX, 1.0);
  const QRectF box(-size / 2, -size / 2, size, size);
  const QPainterPath path = pictures::SuitPath(suit, box);
  QLinearGradient fill(box.topLeft(), box.bottomRight());
  const QColor colour = suit <= 2 ? QColor(214, 36, 40) : QColor(26, 26, 32);
  fill.setColorAt(0, colour.lighter(suit <= 2 ? 130 : 260));
  fill.setColorAt(1, colour);
  p.setPen(QPen(GoldBrush(box), std::max(1.2, size / 18)));
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

}  // namespace animations
