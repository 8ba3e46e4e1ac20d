/*
 * Draws the radio's country flags at 32 x 20, each by a drawing looked up by its code in a static
 * map. Flag makes a transparent image, runs the drawing on an antialiased painter, then adds a
 * faint border. An unknown code gets a null image. The drawings share helpers: Bands fills
 * weighted stripes, Disc and Star lay simple shapes, Crescent covers one disc with another, and
 * UnionJack fits its crosses into any rectangle. Disc leaves the pen off and its colour in the
 * brush, and some drawings rely on that for the shapes they draw next.
 */
#include "radio_flags.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <map>

#include "painting.h"

namespace radio_pictures {
namespace {

// The flag's size in pixels. Every drawing's coordinates lie in this box, and Flag truncates these
// to the image's size.
constexpr double kW = 32;
constexpr double kH = 20;
constexpr double kPi = 3.14159265358979;

// Weights, when given, need one per colour, since parts is indexed in step with colours. Without
// weights, each band gets an equal share. For example, BEL's {2, 1} horizontal gives a total of 3:
// the first band is 20·2/3 ≈ 13.33 px from y 0, and the second 6.67 px from 13.33. Vertical bands
// split the width, horizontal ones the height.
void Bands(QPainter& p, std::initializer_list<QColor> colours, bool vertical,
           std::initializer_list<double> weights = {}) {
  std::vector<double> parts(weights);
  if (parts.empty()) parts.assign(colours.size(), 1.0);
  double total = 0;
  for (const double part : parts) total += part;
  double at = 0;
  std::size_t i = 0;
  for (const QColor& colour : colours) {
    const double size = (vertical ? kW : kH) * parts[i++] / total;
    // The extra half pixel overlaps the next band so no antialiased seam shows between them. The
    // last band's overhang falls outside the image.
    p.fillRect(vertical ? QRectF(at, 0, size + 0.5, kH) : QRectF(0, at, kW, size + 0.5), colour);
    at += size;
  }
}

// The inner radius is always 0.4 of the outer one, whatever the number of points.
QPainterPath Star(QPointF centre, double outer, int points = 5) {
  return pictures::StarPath(centre, outer, outer * 0.4, points);
}

// Sets NoPen and the colour as brush and does not restore them. Drawings that follow see that
// painter state.
void Disc(QPainter& p, QPointF centre, double r, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(centre, r, r);
}

// Every width is taken from the rectangle's height, so the same code fits the whole flag or a
// canton. For h 20, the white diagonals are 4 px and the red ones about 1.67 px; the white cross
// is about 6.67 px and the red cross 4 px. The clip keeps the thick diagonal pens from spilling
// outside r, and restore drops the clip and pen again.
void UnionJack(QPainter& p, const QRectF& r) {
  p.fillRect(r, QColor(1, 33, 105));
  p.save();
  p.setClipRect(r);
  p.setPen(QPen(Qt::white, r.height() / 5));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.bottomLeft(), r.topRight());
  p.setPen(QPen(QColor(200, 16, 46), r.height() / 12));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.bottomLeft(), r.topRight());
  p.fillRect(QRectF(r.center().x() - r.height() / 6, r.y(), r.height() / 3, r.height()), Qt::white);
  p.fillRect(QRectF(r.x(), r.center().y() - r.height() / 6, r.width(), r.height() / 3), Qt::white);
  p.fillRect(QRectF(r.center().x() - r.height() / 10, r.y(), r.height() / 5, r.height()),
             QColor(200, 16, 46));
  p.fillRect(QRectF(r.x(), r.center().y() - r.height() / 10, r.width(), r.height() / 5),
             QColor(200, 16, 46));
  p.restore();
}

// A white disc is covered by a smaller disc in the ground colour, shifted right, leaving a
// crescent that opens to the right. The ground must match what lies beneath. For AZE, r 3 at x 15
// gives white from 12 to 18, covered from 13.65 to 18.45. That leaves a crescent 1.65 px thick on
// the left.
void Crescent(QPainter& p, QPointF centre, double r, const QColor& ground) {
  Disc(p, centre, r, Qt::white);
  Disc(p, centre + QPointF(r * 0.35, 0), r * 0.8, ground);
}

using Drawing = std::function<void(QPainter&)>;

// The map is built once, on the first call. The lambdas capture the colours by value, so they stay
// valid after this call's locals are gone. Later calls declare the colours but do not use them.
const std::map<QString, Drawing>& Flags() {
  const QColor red(213, 43, 30), white(Qt::white), blue(0, 57, 166), green(0, 122, 61),
      yellow(255, 205, 0);
  static const std::map<QString, Drawing> flags = {
      {"RUS",
       [=](QPainter& p) {
         Bands(p, {white, blue, red}, false);
       }},
      {"UA0",
       [=](QPainter& p) {
         Bands(p, {QColor(0, 87, 183), yellow}, false);
       }},
      {"BEL",
       [=](QPainter& p) {
         Bands(p, {QColor(200, 49, 59), QColor(77, 153, 70)}, false, {2, 1});
         p.fillRect(QRectF(0, 0, 5, kH), white);
         // y runs 0, 4 … 16: five red 3 x 2 marks inside the white hoist strip, which is 5 px
         // wide.
         for (int y = 0; y < 20; y += 4) p.fillRect(QRectF(1, y + 1, 3, 2), QColor(200, 49, 59));
       }},
      {"MOL",
       [=](QPainter& p) {
         Bands(p, {QColor(0, 70, 174), yellow, QColor(204, 9, 47)}, true);
         Disc(p, QPointF(16, 10), 3, QColor(176, 126, 60));
       }},
      {"EST",
       [=](QPainter& p) {
         Bands(p, {QColor(0, 114, 206), Qt::black, white}, false);
       }},
      {"LAT",
       [=](QPainter& p) {
         Bands(p, {QColor(158, 48, 57), white, QColor(158, 48, 57)}, false, {2, 1, 2});
       }},
      {"LIT",
       [=](QPainter& p) {
         Bands(p, {QColor(253, 185, 19), QColor(0, 106, 68), QColor(193, 39, 45)}, false);
       }},
      {"ARM",
       [=](QPainter& p) {
         Bands(p, {QColor(217, 0, 18), QColor(0, 51, 160), QColor(242, 168, 0)}, false);
       }},
      {"GEO",
       [=](QPainter& p) {
         p.fillRect(QRectF(0, 0, kW, kH), white);
         p.fillRect(QRectF(13.5, 0, 5, kH), red);
         p.fillRect(QRectF(0, 7.5, kW, 5), red);
         // Each of the four small crosses sits at the centre of one quarter of the flag. Each
         // cross is a 1.2 x 4 bar and a 4 x 1.2 bar.
         for (const QPointF c :
              {QPointF(6.5, 3.7), QPointF(25.5, 3.7), QPointF(6.5, 16.3), QPointF(25.5, 16.3)}) {
           p.fillRect(QRectF(c.x() - 0.6, c.y() - 2, 1.2, 4), red);
           p.fillRect(QRectF(c.x() - 2, c.y() - 0.6, 4, 1.2), red);
         }
       }},
      {"AZE",
       [=](QPainter& p) {
         Bands(p, {QColor(0, 181, 226), QColor(239, 51, 64), QColor(80, 158, 47)}, false);
         Crescent(p, QPointF(15, 10), 3, QColor(239, 51, 64));
         p.setBrush(white);
         // Only the brush is set here: the pen is still NoPen from Crescent's Disc calls.
         p.drawPath(Star(QPointF(19.5, 10), 1.6, 8));
       }},
      {"KZ0",
       [=](QPainter& p) {
         p.fillRect(QRectF(0, 0, kW, kH), QColor(0, 175, 202));
         Disc(p, QPointF(16, 9), 4, QColor(254, 197, 0));
         p.fillRect(QRectF(2, 1, 1.5, 18), QColor(254, 197, 0));
       }},
      {"UZ0",
       [=](QPainter& p) {
         Bands(p, {QColor(0, 153, 181), white, QColor(30, 181, 58)}, false);
         p.fillRect(QRectF(0, 6.3, kW, 0.8), red);
         p.fillRect(QRectF(0, 12.9, kW, 0.8), red);
         // The crescent's cover takes the top band's colour, so it blends into that band.
         Crescent(p, QPointF(5, 3.3), 2.2, QColor(0, 153, 181));
       }},
      {"USA",
       [=](QPainter& p) {
         // There are 13 stripes of about 1.54 px each, with 0.3 px of overlap. Even rows are red,
         // so the first and last stripes are red.
         for (int i = 0; i < 13; ++i) {
           p.fillRect(QRectF(0, i * kH / 13, kW, kH / 13 + 0.3),
                      i % 2 == 0 ? QColor(178, 34, 52) : white);
         }
         // The canton spans 7 stripes (7·20/13 ≈ 10.77 px tall) and is 13 px wide. It holds twelve
         // dots in 3 rows of 4.
         p.fillRect(QRectF(0, 0, 13, 7 * kH / 13), QColor(60, 59, 110));
         p.setPen(Qt::NoPen);
         p.setBrush(white);
         for (int row = 0; row < 3; ++row) {
           for (int col = 0; col < 4; ++col)
             p.drawEllipse(QPointF(2 + col * 3, 2 + row * 3.5), 0.7, 0.7);
         }
       }},
      {"CAN",
       [=](QPainter& p) {
         // Weights {1, 2, 1} across 32 px give bands of 8, 16 and 8 px.
         Bands(p, {red, white, red}, true, {1, 2, 1});
         p.setPen(Qt::NoPen);
         p.setBrush(red);
         p.drawPath(Star(QPointF(16, 10), 6, 7));
         p.fillRect(QRectF(15.5, 12, 1, 5), red);
       }},
      {"UK0", [=](QPainter& p) { UnionJack(p, QRectF(0, 0, kW, kH)); }},
      {"AUS",
       [=](QPainter& p) {
         p.fillRect(QRectF(0, 0, kW, kH), QColor(1, 33, 105));
         // The crosses go into the top-left quarter (16 x 10). UnionJack's clip keeps the
         // diagonals inside that quarter.
         UnionJack(p, QRectF(0, 0, kW / 2, kH / 2));
         p.setPen(Qt::NoPen);
         p.setBrush(white);
         p.drawPath(Star(QPointF(8, 15), 2.5, 7));
         for (const QPointF c :
              {QPointF(24, 4), QPointF(28, 9), QPointF(20, 10), QPointF(24, 17)}) {
           p.drawPath(Star(c, 1.4, 7));
         }
       }},
      {"DE0",
       [=](QPainter& p) {
         Bands(p, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false);
       }},
      {"FRA",
       [=](QPainter& p) {
         Bands(p, {QColor(0, 85, 164), white, QColor(239, 65, 53)}, true);
       }},
      {"ITA",
       [=](QPainter& p) {
         Bands(p, {QColor(0, 146, 70), white, QColor(206, 43, 55)}, true);
       }},
      {"NED",
       [=](QPainter& p) {
         Bands(p, {QColor(174, 28, 40), white, QColor(33, 70, 139)}, false);
       }},
      {"SWE",
       [=](QPainter& p) {
         p.fillRect(QRectF(0, 0, kW, kH), QColor(0, 106, 167));
         p.fillRect(QRectF(9, 0, 4, kH), QColor(254, 204, 0));
         p.fillRect(QRectF(0, 8, kW, 4), QColor(254, 204, 0));
       }},
      {"CZ0",
       [=](QPainter& p) {
         Bands(p, {white, QColor(215, 20, 26)}, false);
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(17, 69, 126));
         // The triangle reaches from the hoist's two corners to the flag's centre (16,10).
         p.drawPolygon(QPolygonF{{0, 0}, {16, 10}, {0, 20}});
       }},
      {"ESP",
       [=](QPainter& p) {
         Bands(p, {QColor(170, 21, 27), QColor(241, 191, 0), QColor(170, 21, 27)}, false,
               {1, 2, 1});
       }},
      {"BRA",
       [=](QPainter& p) {
         p.fillRect(QRectF(0, 0, kW, kH), QColor(0, 156, 59));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(255, 223, 0));
         // The rhombus's corners sit 2 px in from each edge.
         p.drawPolygon(QPolygonF{{16, 2}, {30, 10}, {16, 18}, {2, 10}});
         Disc(p, QPointF(16, 10), 4.5, QColor(0, 39, 118));
       }},
      {"IND",
       [=](QPainter& p) {
         Bands(p, {QColor(255, 153, 51), white, QColor(19, 136, 8)}, false);
         p.setPen(QPen(QColor(0, 0, 128), 0.8));
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(QPointF(16, 10), 2.6, 2.6);
       }},
      {"CHI",
       [=](QPainter& p) {
         p.fillRect(QRectF(0, 0, kW, kH), QColor(238, 28, 37));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(255, 255, 0));
         p.drawPath(Star(QPointF(6, 6), 3.5));
         for (const QPointF c :
              {QPointF(11, 2.5), QPointF(13, 4.5), QPointF(13, 7.5), QPointF(11, 9.5)}) {
           p.drawPath(Star(c, 1.1));
         }
       }},
      {"JAP",
       [=](QPainter& p) {
         p.fillRect(QRectF(0, 0, kW, kH), white);
         Disc(p, QPointF(16, 10), 6, QColor(188, 0, 45));
       }},
      {"SK0",
       [=](QPainter& p) {
         p.fillRect(QRectF(0, 0, kW, kH), white);
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(205, 46, 58));
         // Pie angles are in sixteenths of a degree: 0° to 180° is the upper half, in red, and
         // 180° to 360° the lower half, in blue.
         p.drawPie(QRectF(11, 5, 10, 10), 0, 180 * 16);
         p.setBrush(QColor(0, 71, 160));
         p.drawPie(QRectF(11, 5, 10, 10), 180 * 16, 180 * 16);
         p.setPen(QPen(Qt::black, 1.2));
         for (const QPointF c : {QPointF(5, 4), QPointF(27, 4), QPointF(5, 16), QPointF(27, 16)}) {
           // Both endpoints share one y, so each line is a horizontal bar 4 px long. The first
           // lies 1.2 px above the centre and the next 1.2 px below it.
           p.drawLine(c - QPointF(2, 1.2), c + QPointF(2, -1.2));
           p.drawLine(c - QPointF(2, -1.2), c + QPointF(2, 1.2));
         }
       }},
  };
  return flags;
}

}  // namespace

// A code with no drawing returns a null image. make_radio_pictures checks for this with isNull and
// stops.
QImage Flag(const QString& code) {
  const auto found = Flags().find(code);
  if (found == Flags().end()) return {};
  QImage image(static_cast<int>(kW), static_cast<int>(kH), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  found->second(p);
  // Half-pixel offsets put the 1 px line on pixel centres along the outermost row and column, so
  // the border is crisp. Its alpha of 90 keeps it faint over any flag colour.
  p.setPen(QPen(QColor(0, 0, 0, 90), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, kW - 1, kH - 1));
  return image;
}

}  // namespace radio_pictures
