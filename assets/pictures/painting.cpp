/*
 * Shared drawing helpers for the picture generator: a file-local output directory, transparent
 * canvases, suit outlines fitted to any rectangle, seeded felt noise, star paths and the card body
 * that the backs are painted on. Save builds every path from the directory last given to
 * SetOutputDir, so main has to call that before any Make function. The other helpers keep no state
 * and can be called in any order.
 */
#include "painting.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace pictures {
namespace {
// Written only by SetOutputDir and read by each Save.
QString outputDir;
}

void SetOutputDir(const QString& dir) { outputDir = dir; }

// The PNG goes to name.png.tmp first, so a failed encode leaves any older name.png untouched. The
// old target is removed before the rename because QFile::rename does not overwrite an existing
// file.
bool Save(const QString& name, const QImage& image) {
  const QString target = QDir(outputDir).filePath(name + ".png");
  const QString temporary = target + ".tmp";
  if (!image.save(temporary, "PNG")) return false;
  QFile::remove(target);
  return QFile::rename(temporary, target);
}

// Premultiplied ARGB lets QPainter blend into the image directly. The transparent fill is needed
// because a new QImage's pixels are uninitialised.
QImage Blank(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// Every point is a fraction of r, taken through at(). For r = (0, 0, 20, 20), the heart's bottom
// tip at(0.5, 0.98) is (10, 19.6). A suit outside 1..4 yields an empty path.
QPainterPath SuitPath(int suit, const QRectF& r) {
  QPainterPath path;
  const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
  auto at = [&](double fx, double fy) { return QPointF(x + fx * w, y + fy * h); };
  switch (suit) {
    case 1:  // heart
      path.moveTo(at(0.5, 0.98));
      path.cubicTo(at(0.38, 0.78), at(0.02, 0.6), at(0.02, 0.32));
      path.cubicTo(at(0.02, 0.1), at(0.2, 0.02), at(0.3, 0.02));
      path.cubicTo(at(0.42, 0.02), at(0.5, 0.12), at(0.5, 0.22));
      path.cubicTo(at(0.5, 0.12), at(0.58, 0.02), at(0.7, 0.02));
      path.cubicTo(at(0.8, 0.02), at(0.98, 0.1), at(0.98, 0.32));
      path.cubicTo(at(0.98, 0.6), at(0.62, 0.78), at(0.5, 0.98));
      break;
    case 2:  // diamond
      path.moveTo(at(0.5, 0.0));
      path.quadTo(at(0.68, 0.28), at(0.9, 0.5));
      path.quadTo(at(0.68, 0.72), at(0.5, 1.0));
      path.quadTo(at(0.32, 0.72), at(0.1, 0.5));
      path.quadTo(at(0.32, 0.28), at(0.5, 0.0));
      break;
    case 3: {  // club
      // Three leaves of diameter 0.47 of the box: one centred at the top, and two lower ones
      // touching the left (0.04) and right (0.96) sides. A block joins them in the middle.
      const double rr = 0.235;
      path.addEllipse(QRectF(at(0.5 - rr, 0.02), QSizeF(2 * rr * w, 2 * rr * h)));
      path.addEllipse(QRectF(at(0.04, 0.36), QSizeF(2 * rr * w, 2 * rr * h)));
      path.addEllipse(QRectF(at(0.96 - 2 * rr, 0.36), QSizeF(2 * rr * w, 2 * rr * h)));
      path.addRect(QRectF(at(0.4, 0.35), at(0.6, 0.62)));
      // The leaves and the centre overlap: under the odd-even rule the union has holes.
      path.setFillRule(Qt::WindingFill);
      QPainterPath stem;
      stem.moveTo(at(0.46, 0.55));
      stem.quadTo(at(0.44, 0.88), at(0.26, 0.98));
      stem.lineTo(at(0.74, 0.98));
      stem.quadTo(at(0.56, 0.88), at(0.54, 0.55));
      stem.closeSubpath();
      path = path.united(stem);
      break;
    }
    case 4: {  // spade
      path.moveTo(at(0.5, 0.0));
      path.cubicTo(at(0.62, 0.2), at(0.98, 0.36), at(0.98, 0.6));
      path.cubicTo(at(0.98, 0.78), at(0.82, 0.84), at(0.72, 0.84));
      path.cubicTo(at(0.6, 0.84), at(0.53, 0.76), at(0.52, 0.7));
      path.quadTo(at(0.54, 0.9), at(0.72, 0.99));
      path.lineTo(at(0.28, 0.99));
      path.quadTo(at(0.46, 0.9), at(0.48, 0.7));
      path.cubicTo(at(0.47, 0.76), at(0.4, 0.84), at(0.28, 0.84));
      path.cubicTo(at(0.18, 0.84), at(0.02, 0.78), at(0.02, 0.6));
      path.cubicTo(at(0.02, 0.36), at(0.38, 0.2), at(0.5, 0.0));
      break;
    }
    default:
      break;
  }
  // Winding fill followed by simplified() merges overlapping subpaths into one outline, so a
  // stroke runs only around the outside and not across the overlaps.
  path.setFillRule(Qt::WindingFill);
  return path.simplified();
}

// Suits 1 and 2 are red; every other value, 3, 4 or out of range, is near-black.
QColor SuitColour(int suit) { return suit <= 2 ? QColor(200, 24, 32) : QColor(20, 20, 24); }

QPainterPath RoundedRect(const QRectF& rect, double radius) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

// Overwrites every pixel and assumes 32-bit pixels, because each scan line is read as QRgb. Each
// pixel takes a linear congruential step, and its upper bits modulo 2 * grain + 1, minus grain,
// give an offset; grain 5 gives -5..5. All three channels get the same offset, so only the
// brightness varies. The same seed always gives the same image.
void Felt(QImage& image, const QColor& base, int grain, unsigned seed) {
  unsigned state = seed;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      state = state * 1103515245u + 12345u;
      const int d = static_cast<int>((state >> 16) % static_cast<unsigned>(2 * grain + 1)) - grain;
      line[x] = qRgb(std::clamp(base.red() + d, 0, 255), std::clamp(base.green() + d, 0, 255),
                     std::clamp(base.blue() + d, 0, 255));
    }
  }
}

// Builds 2 * points vertices pi / points apart, alternating between the outer and inner radius.
// The first vertex is at turn - pi / 2, which points straight up when turn is 0 because y grows
// downwards. Five points gives vertices 36 degrees apart.
QPainterPath StarPath(QPointF centre, double outer, double inner, int points, double turn) {
  QPainterPath path;
  for (int i = 0; i < 2 * points; ++i) {
    const double a = turn - std::numbers::pi / 2 + i * std::numbers::pi / points;
    const double r = i % 2 == 0 ? outer : inner;
    const QPointF at(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    if (i == 0) {
      path.moveTo(at);
    } else {
      path.lineTo(at);
    }
  }
  path.closeSubpath();
  return path;
}

// The half-pixel inset puts the 1-pixel edge on whole pixels. For width 71 and k 1, the card spans
// 0.5..70.5 and the returned area spans 4.5..66.5.
QRectF PaintCardBody(QPainter& p, int width, int height, double k) {
  const QRectF card(0.5, 0.5, width - 1.0, height - 1.0);
  p.setPen(QPen(QColor(40, 40, 40), 1.0));
  p.setBrush(QColor(250, 248, 240));
  p.drawPath(RoundedRect(card, 4.0 * k));
  return card.adjusted(4 * k, 4 * k, -4 * k, -4 * k);
}

}  // namespace pictures
