// The table backgrounds of VelBackG03: ten kinds of cloth, wood and pattern, each in the
// seven colours of the options (green, red, orange, yellow, light blue, dark blue, violet),
// at 760 x 500 and, with "B", at 1520 x 1000. Kind 2 in green is the program's own.
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "card_library.h"
#include "painting.h"

namespace cards {
namespace {

// Indexed in step with kVariantColours: variant 0 to 6 picks both the name part and the colour.
const char* const kVariantParts[] = {"Gr", "Re", "Or", "Ye", "B1", "B2", "Fi"};
// Table colours: deep enough that cards and white text stand out on every one.
const QColor kVariantColours[] = {QColor(30, 92, 62),   QColor(120, 30, 34),  QColor(150, 78, 24),
                                  QColor(140, 118, 30), QColor(40, 110, 150), QColor(24, 44, 100),
                                  QColor(84, 40, 110)};

// The gradient is centred and reaches 0.62 of the width (471 pixels at 760). The centre is
// brightened slightly, it is untouched from 0.6 of that radius, and it darkens to alpha 90 at the
// rim.
void Vignette(QImage& image) {
  QPainter p(&image);
  QRadialGradient light(image.width() / 2.0, image.height() / 2.0, image.width() * 0.62);
  light.setColorAt(0.0, QColor(255, 255, 255, 22));
  light.setColorAt(0.6, QColor(0, 0, 0, 0));
  light.setColorAt(1.0, QColor(0, 0, 0, 90));
  p.fillRect(image.rect(), light);
}

QImage DrawBackground(int kind, const QColor& c, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // k scales every length from the 760-wide design: 1 for the small image and 2 for the 1520-wide
  // "B" one, so both show the same pattern.
  const double k = width / 760.0;
  // The seed 37 + kind makes each kind's felt repeatable and different from the others. Kind 2
  // also passes 5 where the other kinds pass 3.
  pictures::Felt(image, c, kind == 2 ? 5 : 3, 37u + static_cast<unsigned>(kind));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor light = c.lighter(125), dark = c.darker(125);
  switch (kind) {
    case 1:  // woven cloth: fine crossing threads
      for (double x = 0; x < width; x += 3 * k) {
        // The column index x / (3k) alternates the thread colour: even columns are dark and odd
        // ones light.
        p.setPen(QPen(static_cast<int>(x / (3 * k)) % 2 ? light : dark, 0.6 * k));
        p.drawLine(QPointF(x, 0), QPointF(x, height));
      }
      for (double y = 0; y < height; y += 3 * k) {
        p.setPen(QPen(QColor(0, 0, 0, 30), 0.6 * k));
        p.drawLine(QPointF(0, y), QPointF(width, y));
      }
      break;
    case 2:  // plain felt
      break;
    case 3:  // quilted: stitched diamonds
      p.setPen(QPen(dark, 1.2 * k, Qt::DashLine));
      // The lines slope one pixel across for each pixel down. Starting at -height and running to
      // width + height lets lines that begin outside the image still cross it.
      for (double d = -height; d < width + height; d += 40 * k) {
        p.drawLine(QPointF(d, 0), QPointF(d + height, height));
        p.drawLine(QPointF(d, 0), QPointF(d - height, height));
      }
      break;
    case 4:  // waves
      // The loop runs 20k past the bottom so that the last wave still covers the edge. Each 40k
      // step along a row is one crest of 7k and one trough.
      for (double y = 0; y < height + 20 * k; y += 18 * k) {
        QPainterPath wave;
        wave.moveTo(0, y);
        for (double x = 0; x < width; x += 40 * k) {
          wave.quadTo(x + 10 * k, y - 7 * k, x + 20 * k, y);
          wave.quadTo(x + 30 * k, y + 7 * k, x + 40 * k, y);
        }
        p.strokePath(wave, QPen(light, 1.5 * k));
      }
      break;
    case 5: {  // polka dots
      p.setPen(Qt::NoPen);
      p.setBrush(light);
      int row = 0;
      for (double y = 12 * k; y < height; y += 24 * k, ++row) {
        // Odd rows start 12k further right, which staggers the dots in a diamond grid.
        for (double x = (row % 2 ? 24 : 12) * k; x < width; x += 24 * k) {
          p.drawEllipse(QPointF(x, y), 4 * k, 4 * k);
        }
      }
      break;
    }
    case 6:  // diagonal stripes
      p.setPen(Qt::NoPen);
      p.setBrush(dark);
      // Each band leans height to the right, so it starts at -height to fill the left corner.
      // Bands are 14k wide and repeat every 36k.
      for (double x = -height; x < width; x += 36 * k) {
        QPainterPath band;
        band.moveTo(x, height);
        band.lineTo(x + height, 0);
        band.lineTo(x + height + 14 * k, 0);
        band.lineTo(x + 14 * k, height);
        band.closeSubpath();
        p.drawPath(band);
      }
      break;
    case 7: {  // rosettes
      p.setPen(QPen(light, 1.2 * k));
      p.setBrush(Qt::NoBrush);
      int row = 0;
      // Rows and columns run 40k past the edges so that rosettes cut by the border are still
      // drawn. Each rosette has eight petals 45 degrees apart.
      for (double y = 0; y < height + 40 * k; y += 40 * k, ++row) {
        for (double x = (row % 2 ? 40 : 0) * k; x < width + 40 * k; x += 80 * k) {
          for (int petal = 0; petal < 8; ++petal) {
            // Saving and restoring keeps each translate and rotate from adding up across petals.
            p.save();
            p.translate(x, y);
            p.rotate(45.0 * petal);
            p.drawEllipse(QRectF(-4 * k, -16 * k, 8 * k, 14 * k));
            p.restore();
          }
        }
      }
      break;
    }
    case 8: {  // wooden planks with grain
      const double plank = 50 * k;
      for (double y = 0; y < height; y += plank) {
        p.setPen(QPen(c.darker(170), 2 * k));
        p.drawLine(QPointF(0, y), QPointF(width, y));
        for (int line = 1; line < 8; ++line) {
          QPainterPath grain;
          const double base = y + plank * line / 8.0;
          grain.moveTo(0, base);
          for (double x = 0; x < width; x += 60 * k) {
            // The phase mixes in line and y, so that neighbouring grain lines and planks bend
            // differently.
            const double bend = std::sin((x + line * 37 + y) * 0.013 / k) * 2.5 * k;
            grain.quadTo(x + 30 * k, base + bend, x + 60 * k, base);
          }
          p.strokePath(grain, QPen(line % 2 ? dark : light, 0.7 * k));
        }
      }
      break;
    }
    case 9: {  // marble: veins from layered sines
      for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
          // The marble works in unscaled coordinates u and v, so both sizes show the same veins.
          const double u = x / k, v = y / k;
          const double t =
              std::sin(u * 0.02 + 3 * std::sin(v * 0.013) + 1.5 * std::sin((u + v) * 0.007));
          // The vein reaches its peak of 45 only where t is near 0. At |t| = 0.5, 0.5^8 × 45 is
          // about 0.18, which truncates to 0, so the veins stay thin.
          const double vein = std::pow(1.0 - std::abs(t), 8.0) * 45.0;
          const QColor base(line[x]);
          line[x] = qRgb(std::min(255, base.red() + static_cast<int>(vein)),
                         std::min(255, base.green() + static_cast<int>(vein)),
                         std::min(255, base.blue() + static_cast<int>(vein)));
        }
      }
      break;
    }
    default: {  // hexagons
      p.setPen(QPen(dark, 1.5 * k));
      p.setBrush(Qt::NoBrush);
      // r is the corner radius and w = √3·r is the width across the flats (38.1 when k is 1). Rows
      // 1.5r apart, with odd rows shifted by w/2, interlock the cells.
      const double r = 22 * k, w = std::sqrt(3.0) * r;
      int row = 0;
      for (double y = 0; y < height + r; y += 1.5 * r, ++row) {
        for (double x = (row % 2 ? w / 2 : 0); x < width + w; x += w) {
          QPainterPath hex;
          for (int i = 0; i < 6; ++i) {
            // Corners at 30 + 60i degrees give hexagons with a point at the top and bottom.
            const double a = (60.0 * i + 30.0) * 3.14159265358979 / 180.0;
            const QPointF at(x + r * std::cos(a), y + r * std::sin(a));
            if (i == 0) {
              hex.moveTo(at);
            } else {
              hex.lineTo(at);
            }
          }
          hex.closeSubpath();
          p.drawPath(hex);
        }
      }
      break;
    }
  }
  // The painter is closed before Vignette opens its own painter on the same image.
  p.end();
  Vignette(image);
  return image;
}

}  // namespace

// Ten kinds in seven colours, less one, give 69 names, each written at two sizes: 138 JPEGs. For
// example, kind 3 in red gives "Fon03Re" and "Fon03ReB". The function returns false at the first
// save that fails.
bool MakeBackgrounds() {
  for (int kind = 1; kind <= 10; ++kind) {
    for (int variant = 0; variant < 7; ++variant) {
      if (kind == 2 && variant == 0) continue;  // the program's own "FonG"
      const QString name =
          QString("Fon%1%2").arg(kind, 2, 10, QChar('0')).arg(kVariantParts[variant]);
      const QColor colour = kVariantColours[variant];
      // Because of the short-circuit, the large image is neither drawn nor saved once the small
      // one fails.
      if (!SaveJpeg(name, DrawBackground(kind, colour, 760, 500)) ||
          !SaveJpeg(name + "B", DrawBackground(kind, colour, 1520, 1000))) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace cards
