/*
 * Draws the calendar's holiday icons, each on a 54 x 70 canvas. HolidayIcon looks a picture name
 * up in a table that Drawings builds once. Each entry paints straight onto the given painter in
 * fixed pixel coordinates: either a named painter such as Fir or Pumpkin, or a lambda that passes
 * arguments to shared pieces like WavingFlag, Stripes, Egg, Cross, BigText and Tulip. Flag entries
 * hand a cloth painter to WavingFlag, which renders it flat and redraws it column by column along
 * a wave. A name absent from the table yields a null image.
 */
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <map>

#include "calendar_painting.h"
#include "painting.h"

namespace calendar_pictures {
namespace {

constexpr double kPi = 3.14159265358979;

// Used for the Spectacles heart, the love icon and Shamrock's three leaves.
QPainterPath Heart(const QRectF& rect) { return pictures::SuitPath(1, rect); }

// Sets a round-capped, round-joined pen and leaves the brush as it was.
void Outline(QPainter& p, const QColor& colour, double width = 1.0) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A flag on a pole, its cloth waving a little; paint fills the cloth's rectangle.
void WavingFlag(QPainter& p, const std::function<void(QPainter&, const QRectF&)>& paint) {
  // The pole spans y 8 to 64 with a gold knob on top, and the cloth hangs from x 8.5, just right
  // of it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 90, 50));
  p.drawRect(QRectF(6, 8, 2.5, 56));
  p.setBrush(QColor(212, 170, 60));
  p.drawEllipse(QPointF(7.25, 7), 2.6, 2.6);
  const QRectF cloth(8.5, 10, 42, 28);
  // The cloth is painted at four times its 42 x 28 size, so each 1 px column cut from it later
  // still carries 4 source pixels.
  QImage flat(static_cast<int>(cloth.width()) * 4, static_cast<int>(cloth.height()) * 4,
              QImage::Format_ARGB32_Premultiplied);
  flat.fill(Qt::transparent);
  {
    QPainter f(&flat);
    f.setRenderHint(QPainter::Antialiasing);
    f.scale(4, 4);
    paint(f, QRectF(0, 0, cloth.width(), cloth.height()));
  }
  // Columns of the cloth shifted up and down along a gentle wave.
  const int columns = static_cast<int>(cloth.width());
  for (int c = 0; c < columns; ++c) {
    // One full sine wave across the width. At c = 0 there is no shift and no dimming; near c = 10
    // the column drops about 2 px; at c = 21 it is level again and darkest, with 20% black laid
    // over it.
    const double shift = 2.0 * std::sin(c / cloth.width() * 2 * kPi);
    const double shade = 0.9 + 0.1 * std::cos(c / cloth.width() * 2 * kPi);
    p.setOpacity(1.0);
    // Each column is drawn 1.2 px wide from a 4.8 px source slice, overlapping its neighbour by
    // 0.2 px so no seams open between shifted columns.
    p.drawImage(QRectF(cloth.x() + c, cloth.y() + shift, 1.2, cloth.height()), flat,
                QRectF(c * 4, 0, 4.8, flat.height()));
    p.setOpacity(1.0 - shade);
    p.fillRect(QRectF(cloth.x() + c, cloth.y() + shift, 1.2, cloth.height()), Qt::black);
  }
  // Resetting the opacity keeps the last column's dimming from fading whatever is drawn next.
  p.setOpacity(1.0);
}

// Draws equal bands in list order, left to right or top to bottom, each 0.5 px longer than its
// share so antialiased fractional edges leave no gap. On a 28-high cloth, three horizontal bands
// start at 0, 9.33 and 18.67 and are 9.83 tall.
void Stripes(QPainter& p, const QRectF& r, std::initializer_list<QColor> colours, bool vertical) {
  const int n = static_cast<int>(colours.size());
  int i = 0;
  for (const QColor& c : colours) {
    const QRectF band =
        vertical ? QRectF(r.x() + r.width() * i / n, r.y(), r.width() / n + 0.5, r.height())
                 : QRectF(r.x(), r.y() + r.height() * i / n, r.width(), r.height() / n + 0.5);
    p.fillRect(band, c);
    ++i;
  }
}

// Seven alternating bands, the first red, each 0.3 px taller than its share. On top goes a blue
// canton 0.45 of the width and four bands tall, holding a 3 x 4 grid of stars spaced 4.8 across
// and 5.3 down.
void UsaCloth(QPainter& p, const QRectF& r) {
  for (int i = 0; i < 7; ++i) {
    p.fillRect(QRectF(r.x(), r.y() + r.height() * i / 7, r.width(), r.height() / 7 + 0.3),
               i % 2 == 0 ? QColor(190, 30, 45) : Qt::white);
  }
  const QRectF canton(r.x(), r.y(), r.width() * 0.45, r.height() * 4 / 7);
  p.fillRect(canton, QColor(40, 50, 120));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) {
      p.drawPath(pictures::StarPath(
          QPointF(canton.x() + 2.5 + col * 4.8, canton.y() + 3 + row * 5.3), 1.6, 0.7, 5));
    }
  }
}

// The three cones are each 20 tall, with tops 13 apart and half-widths growing by 6. The last
// spans y 36 to 56, where the trunk begins.
void Fir(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 70, 30));
  p.drawRect(QRectF(24, 56, 6, 8));
  QLinearGradient green(0, 8, 0, 58);
  green.setColorAt(0, QColor(60, 150, 60));
  green.setColorAt(1, QColor(20, 90, 40));
  p.setBrush(green);
  for (int tier = 0; tier < 3; ++tier) {
    const double top = 10 + tier * 13;
    const double half = 10 + tier * 6;
    QPolygonF cone;
    cone << QPointF(27, top) << QPointF(27 + half, top + 20) << QPointF(27 - half, top + 20);
    p.drawPolygon(cone);
  }
  p.setBrush(QColor(250, 210, 60));
  p.drawPath(pictures::StarPath(QPointF(27, 9), 6, 2.6, 5));
  const QColor balls[] = {{220, 40, 40}, {60, 110, 220}, {240, 190, 40}, {220, 40, 160}};
  const QPointF at[] = {{22, 28}, {32, 36}, {20, 46}, {35, 51}, {27, 42}, {15, 55}, {40, 56}};
  // Seven baubles take the four colours in turn, so the fifth repeats the first.
  int i = 0;
  for (const QPointF& a : at) {
    p.setBrush(balls[i++ % 4]);
    p.drawEllipse(a, 2.2, 2.2);
  }
}

// Two cubics with control points on r's corners close an oval inside r. The highlight is offset up
// and left by a fifth of the size.
void Egg(QPainter& p, const QRectF& r, const QColor& base, const QColor& band) {
  QPainterPath egg;
  egg.moveTo(r.center().x(), r.top());
  egg.cubicTo(r.right(), r.top(), r.right(), r.bottom(), r.center().x(), r.bottom());
  egg.cubicTo(r.left(), r.bottom(), r.left(), r.top(), r.center().x(), r.top());
  QRadialGradient shade(r.center() - QPointF(r.width() / 5, r.height() / 5), r.height() * 0.7);
  shade.setColorAt(0, base.lighter(150));
  shade.setColorAt(1, base);
  p.setPen(QPen(base.darker(150), 0.8));
  p.setBrush(shade);
  p.drawPath(egg);
  p.save();
  // The bands are clipped to the egg so their straight ends stay inside it; restore drops the clip
  // afterwards.
  p.setClipPath(egg);
  p.setPen(QPen(band, 2.2));
  const double y = r.center().y();
  QPainterPath wave;
  wave.moveTo(r.left(), y);
  // The wave is sampled every pixel across r, with amplitude 2 px and period 6π (about 18.8 px).
  // Two thin lines sit 7 px above and below it.
  for (double x = r.left(); x <= r.right(); x += 1) {
    wave.lineTo(x, y + 2 * std::sin((x - r.left()) / 3));
  }
  p.setBrush(Qt::NoBrush);
  p.drawPath(wave);
  p.setPen(QPen(band, 1.2));
  p.drawLine(QPointF(r.left(), y - 7), QPointF(r.right(), y - 7));
  p.drawLine(QPointF(r.left(), y + 7), QPointF(r.right(), y + 7));
  p.restore();
}

// orthodox adds a short upper bar and a slanted foot to the plain upright and crossbar.
void Cross(QPainter& p, bool orthodox) {
  QLinearGradient gold(0, 0, 54, 70);
  gold.setColorAt(0, QColor(255, 230, 140));
  gold.setColorAt(1, QColor(190, 140, 40));
  p.setBrush(gold);
  Outline(p, QColor(130, 90, 20), 0.8);
  QPainterPath cross;
  cross.addRect(QRectF(24, 6, 6, 58));
  cross.addRect(QRectF(11, 22, 32, 6));
  if (orthodox) {
    cross.addRect(QRectF(18, 13, 18, 4));
    QPainterPath foot;
    foot.moveTo(15, 50);
    foot.lineTo(39, 42);
    foot.lineTo(39, 46);
    foot.lineTo(15, 54);
    foot.closeSubpath();
    cross.addPath(foot);
  }
  // The bars overlap. simplified() unites them, so the odd-even fill leaves no hole at the
  // crossing and the outline does not run through it.
  p.drawPath(cross.simplified());
  // Rays behind the cross's heart.
  p.setPen(QPen(QColor(240, 200, 80, 150), 1));
  // Twelve rays, one every 30°, run from radius 7 to 11 around (27, 25), the centre of the
  // crossing: the upright spans x 24–30 and the bar y 22–28.
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    p.drawLine(QPointF(27 + 7 * std::cos(a), 25 + 7 * std::sin(a)),
               QPointF(27 + 11 * std::cos(a), 25 + 11 * std::sin(a)));
  }
}

void Order(QPainter& p) {
  // A round medal of gold rays with a red star, hanging from a ribbon.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(180, 20, 30));
  p.drawRect(QRectF(20, 4, 14, 14));
  p.setBrush(QColor(240, 200, 60));
  p.drawRect(QRectF(25, 4, 4, 14));
  QRadialGradient gold(QPointF(24, 36), 22);
  gold.setColorAt(0, QColor(255, 236, 150));
  gold.setColorAt(1, QColor(190, 140, 40));
  p.setBrush(gold);
  // The gold disc is drawn with no outline, since Outline is set only afterwards for the red star;
  // it passes 16 as StarPath's fourth argument.
  p.drawPath(pictures::StarPath(QPointF(27, 40), 24, 14, 16));
  QRadialGradient red(QPointF(25, 37), 14);
  red.setColorAt(0, QColor(240, 70, 60));
  red.setColorAt(1, QColor(160, 10, 20));
  p.setBrush(red);
  Outline(p, QColor(120, 80, 20), 0.8);
  p.drawPath(pictures::StarPath(QPointF(27, 40), 15, 6, 5));
}

void Ribbon(QPainter& p) {
  // A ribbon of three black and two orange stripes, looped.
  QPainterPath loop;
  loop.moveTo(27, 30);
  loop.cubicTo(5, 5, 0, 30, 27, 30);
  loop.cubicTo(54, 30, 49, 5, 27, 30);
  QPainterPath tails;
  tails.moveTo(27, 30);
  tails.lineTo(12, 64);
  tails.moveTo(27, 30);
  tails.lineTo(42, 64);
  for (const QPainterPath& path : {loop, tails}) {
    p.setBrush(Qt::NoBrush);
    // Three strokes on the same path: 10 px black, then 6 px orange leaving 2 px black on each
    // side, then 2 px black down the middle, splitting the orange into two 2 px stripes. The loop
    // is stroked before the tails, so the tails lie over it.
    p.setPen(QPen(QColor(20, 20, 20), 10, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(240, 130, 20), 6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(20, 20, 20), 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);
  }
}

// The text is first drawn one pixel right and down in a darker shade, then in its colour on top,
// which gives a drop shadow.
void BigText(QPainter& p, const QRectF& r, const QString& text, const QColor& colour, int pixels) {
  QFont font("DejaVu Serif");
  font.setPixelSize(pixels);
  font.setBold(true);
  p.setFont(font);
  p.setPen(colour.darker(170));
  p.drawText(r.translated(1, 1), Qt::AlignCenter, text);
  p.setPen(colour);
  p.drawText(r, Qt::AlignCenter, text);
}

// base is the stem's foot and height its length. The leaf is an ellipse left of the stem, 45% of
// the way up. The bloom sits on the stem top: three points in a zigzag, closed by a cubic curving
// below them.
void Tulip(QPainter& p, QPointF base, double height, const QColor& colour) {
  p.setPen(QPen(QColor(50, 130, 50), 1.6));
  p.drawLine(base, base - QPointF(0, height));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 150, 60));
  p.drawEllipse(QRectF(base.x() - 6, base.y() - height * 0.45, 6, 3));
  const QPointF top = base - QPointF(0, height);
  QPainterPath bloom;
  bloom.moveTo(top + QPointF(-5, -8));
  bloom.lineTo(top + QPointF(-2, -4));
  bloom.lineTo(top + QPointF(0, -9));
  bloom.lineTo(top + QPointF(2, -4));
  bloom.lineTo(top + QPointF(5, -8));
  bloom.cubicTo(top + QPointF(6, 0), top + QPointF(-6, 0), top + QPointF(-5, -8));
  p.setBrush(colour);
  p.drawPath(bloom);
}

void Face(QPainter& p) {
  QRadialGradient yellow(QPointF(23, 30), 24);
  yellow.setColorAt(0, QColor(255, 240, 120));
  yellow.setColorAt(1, QColor(240, 180, 30));
  p.setBrush(yellow);
  Outline(p, QColor(170, 110, 20), 1);
  p.drawEllipse(QRectF(6, 16, 42, 42));
  // A jester's cap of two coloured points with bells.
  p.setBrush(QColor(200, 40, 60));
  p.drawPolygon(QPolygonF{{10, 24}, {27, 16}, {4, 6}});
  p.setBrush(QColor(40, 120, 200));
  p.drawPolygon(QPolygonF{{44, 24}, {27, 16}, {50, 6}});
  p.setBrush(QColor(250, 220, 60));
  p.drawEllipse(QPointF(4, 6), 2.5, 2.5);
  p.drawEllipse(QPointF(50, 6), 2.5, 2.5);
  p.setBrush(QColor(60, 40, 20));
  p.drawEllipse(QPointF(20, 33), 2.5, 3.5);
  p.drawEllipse(QPointF(34, 33), 2.5, 3.5);
  p.setBrush(QColor(160, 30, 40));
  QPainterPath mouth;
  mouth.moveTo(16, 42);
  mouth.cubicTo(20, 54, 34, 54, 38, 42);
  mouth.closeSubpath();
  p.drawPath(mouth);
}

void Balloons(QPainter& p) {
  const struct {
    QPointF at;
    QColor colour;
  } balloons[] = {
      {{17, 20}, {230, 60, 60}}, {{36, 17}, {60, 140, 230}}, {{27, 32}, {250, 200, 40}}};
  p.setPen(QPen(QColor(90, 90, 90), 0.8));
  // Strings go first so each balloon hides its string's top end, which starts 11 px below the
  // centre at the bottom of the ellipse; all strings meet at (27, 64).
  for (const auto& b : balloons) p.drawLine(b.at + QPointF(0, 11), QPointF(27, 64));
  for (const auto& b : balloons) {
    QRadialGradient shine(b.at - QPointF(3, 4), 12);
    shine.setColorAt(0, b.colour.lighter(160));
    shine.setColorAt(1, b.colour);
    p.setBrush(shine);
    p.setPen(QPen(b.colour.darker(140), 0.8));
    p.drawEllipse(b.at, 9, 11);
  }
}

void Notes(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 90));
  p.save();
  p.translate(15, 52);
  // Both heads are tilted −20° about their own centres, with stems rising from their right side
  // and a slanted beam joining the stem tops.
  p.rotate(-20);
  p.drawEllipse(QRectF(-6, -4, 12, 8));
  p.restore();
  p.save();
  p.translate(39, 46);
  p.rotate(-20);
  p.drawEllipse(QRectF(-6, -4, 12, 8));
  p.restore();
  p.setPen(QPen(QColor(40, 40, 90), 2.5));
  p.drawLine(QPointF(20, 50), QPointF(20, 14));
  p.drawLine(QPointF(44, 44), QPointF(44, 8));
  p.setPen(Qt::NoPen);
  QPainterPath beam;
  beam.moveTo(19, 14);
  beam.lineTo(45.2, 8);
  beam.lineTo(45.2, 15);
  beam.lineTo(19, 21);
  beam.closeSubpath();
  p.drawPath(beam);
}

void Fireworks(QPainter& p) {
  const struct {
    QPointF at;
    double r;
    QColor colour;
  } bursts[] = {{{18, 20}, 14, {240, 60, 60}},
                {{38, 32}, 13, {80, 140, 250}},
                {{20, 48}, 11, {250, 220, 80}}};
  // Each burst has 12 rays, 30° apart, running from 0.3 r to r around a white dot; for r = 14 that
  // is 4.2 to 14.
  for (const auto& b : bursts) {
    p.setPen(QPen(b.colour, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
      const double a = i * kPi / 6;
      p.drawLine(b.at + QPointF(b.r * 0.3 * std::cos(a), b.r * 0.3 * std::sin(a)),
                 b.at + QPointF(b.r * std::cos(a), b.r * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(b.at, 1.5, 1.5);
  }
}

void Book(QPainter& p) {
  p.setPen(QPen(QColor(60, 40, 20), 1));
  p.setBrush(QColor(150, 40, 40));
  p.drawRoundedRect(QRectF(3, 24, 48, 32), 2, 2);
  p.setBrush(QColor(252, 250, 240));
  QPainterPath left;
  left.moveTo(27, 26);
  left.cubicTo(20, 20, 10, 20, 5, 23);
  left.lineTo(5, 52);
  left.cubicTo(10, 49, 20, 49, 27, 54);
  left.closeSubpath();
  QPainterPath right;
  right.moveTo(27, 26);
  right.cubicTo(34, 20, 44, 20, 49, 23);
  right.lineTo(49, 52);
  right.cubicTo(44, 49, 34, 49, 27, 54);
  right.closeSubpath();
  p.drawPath(left);
  p.drawPath(right);
  p.setPen(QPen(QColor(150, 150, 160), 0.7));
  for (int i = 0; i < 5; ++i) {
    p.drawLine(QPointF(9, 29 + i * 4.5), QPointF(23, 29 + i * 4.5));
    p.drawLine(QPointF(31, 29 + i * 4.5), QPointF(45, 29 + i * 4.5));
  }
  // A school bell above.
  p.setPen(QPen(QColor(130, 90, 20), 0.8));
  p.setBrush(QColor(230, 180, 60));
  QPainterPath bell;
  bell.moveTo(20, 19);
  bell.cubicTo(21, 6, 33, 6, 34, 19);
  bell.closeSubpath();
  p.drawPath(bell);
  p.drawEllipse(QPointF(27, 20), 2, 2);
}

// White body and wing, an eye, then a twig from the beak at (5, 39) with three leaves; the middle
// one is shifted 5 px left.
void Dove(QPainter& p) {
  p.setPen(QPen(QColor(110, 120, 140), 1));
  p.setBrush(Qt::white);
  QPainterPath body;
  body.moveTo(6, 38);
  body.cubicTo(14, 30, 30, 30, 40, 34);
  body.lineTo(50, 30);
  body.lineTo(44, 38);
  body.cubicTo(36, 48, 18, 48, 6, 38);
  p.drawPath(body);
  QPainterPath wing;
  wing.moveTo(18, 36);
  wing.cubicTo(14, 18, 24, 8, 38, 6);
  wing.cubicTo(34, 18, 32, 28, 30, 36);
  wing.closeSubpath();
  p.drawPath(wing);
  p.setBrush(QColor(40, 40, 40));
  p.drawEllipse(QPointF(12, 36), 1.2, 1.2);
  // An olive twig in the beak.
  p.setPen(QPen(QColor(70, 110, 40), 1.2));
  p.drawLine(QPointF(5, 39), QPointF(2, 52));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 150, 60));
  for (int i = 0; i < 3; ++i) p.drawEllipse(QRectF(3.5 - (i % 2) * 5, 42 + i * 3.5, 5, 2.4));
}

// A monitor on a stand with two lines of green text on its dark screen, one centred and one
// left-aligned.
void Screen(QPainter& p) {
  p.setPen(QPen(QColor(60, 60, 70), 1));
  p.setBrush(QColor(170, 170, 180));
  p.drawRoundedRect(QRectF(3, 10, 48, 36), 3, 3);
  p.setBrush(QColor(20, 40, 30));
  p.drawRect(QRectF(7, 14, 40, 28));
  p.setBrush(QColor(150, 150, 160));
  p.drawRect(QRectF(22, 46, 10, 8));
  p.drawRoundedRect(QRectF(12, 54, 30, 5), 2, 2);
  QFont font("DejaVu Sans Mono");
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(90, 240, 120));
  p.drawText(QRectF(7, 15, 40, 13), Qt::AlignCenter, "{256}");
  p.drawText(QRectF(7, 28, 40, 13), Qt::AlignLeft | Qt::AlignVCenter, " >_");
}

void Spectacles(QPainter& p) {
  // A cup of tea and a pair of glasses.
  p.setPen(QPen(QColor(90, 60, 40), 1));
  p.setBrush(QColor(240, 240, 250));
  // Angles are in sixteenths of a degree. This chord is the lower half of a circle, closed by the
  // line through its centre at y 41. The handle is the right half of a small circle, and the
  // middle of the three steam arcs sits 3 px lower.
  p.drawChord(QRectF(8, 26, 30, 30), 180 * 16, 180 * 16);
  p.drawLine(QPointF(8, 41), QPointF(38, 41));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(240, 240, 250), 3));
  p.drawArc(QRectF(33, 41, 10, 10), 90 * 16, -180 * 16);
  p.setPen(QPen(QColor(200, 200, 210), 0.8));
  for (int i = 0; i < 3; ++i) {
    p.drawArc(QRectF(14 + i * 7, 28 + (i % 2) * 3, 6, 10), 90 * 16, 120 * 16);
  }
  p.setPen(QPen(QColor(60, 50, 40), 1.8));
  // Two lens ellipses joined by a short bridge arc.
  p.drawEllipse(QRectF(6, 58, 15, 9));
  p.drawEllipse(QRectF(28, 58, 15, 9));
  p.drawArc(QRectF(21, 59, 7, 5), 20 * 16, 140 * 16);
  p.setPen(QPen(QColor(220, 60, 80), 1));
  p.setBrush(QColor(220, 60, 80));
  p.drawPath(Heart(QRectF(36, 8, 14, 13)));
}

// A framed board on two splayed legs, with two lines of chalk text and an apple at the lower
// right.
void Board(QPainter& p) {
  p.setPen(QPen(QColor(120, 80, 40), 2.5));
  p.setBrush(QColor(40, 80, 60));
  p.drawRect(QRectF(4, 10, 46, 34));
  p.setPen(QPen(QColor(120, 80, 40), 2));
  p.drawLine(QPointF(14, 44), QPointF(9, 64));
  p.drawLine(QPointF(40, 44), QPointF(45, 64));
  QFont font("DejaVu Serif");
  font.setPixelSize(13);
  p.setFont(font);
  p.setPen(QColor(240, 240, 230));
  p.drawText(QRectF(4, 12, 46, 16), Qt::AlignCenter, "A B C");
  p.drawText(QRectF(4, 26, 46, 16), Qt::AlignCenter, "2+2=4");
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(210, 40, 40));
  p.drawEllipse(QRectF(30, 48, 14, 13));
  p.setPen(QPen(QColor(90, 60, 30), 1.2));
  p.drawLine(QPointF(37, 49), QPointF(38, 45));
}

void Pumpkin(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 110, 40));
  p.drawRect(QRectF(25, 14, 5, 8));
  QRadialGradient orange(QPointF(22, 34), 26);
  orange.setColorAt(0, QColor(255, 170, 50));
  orange.setColorAt(1, QColor(210, 100, 10));
  p.setBrush(orange);
  Outline(p, QColor(150, 70, 10), 0.8);
  // Three overlapping ellipses; the middle one is drawn last so it lies in front. The eyes and the
  // jagged mouth are dark polygons over them.
  p.drawEllipse(QRectF(4, 20, 30, 36));
  p.drawEllipse(QRectF(20, 20, 30, 36));
  p.drawEllipse(QRectF(13, 19, 28, 38));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 30, 0));
  p.drawPolygon(QPolygonF{{15, 32}, {22, 32}, {18.5, 26}});
  p.drawPolygon(QPolygonF{{32, 32}, {39, 32}, {35.5, 26}});
  p.drawPolygon(QPolygonF{{12, 40}, {42, 40}, {38, 48}, {33, 45}, {27, 49}, {21, 45}, {16, 48}});
}

void Turkey(QPainter& p) {
  const QColor feathers[] = {{200, 70, 30}, {230, 150, 40}, {150, 60, 20}, {230, 190, 60}};
  // Seven feathers fan around (27, 42) from −75° to +75° in 25° steps, each an ellipse reaching 2
  // to 30 px above the pivot. They take the four colours in turn and come before the body, which
  // covers their bases.
  for (int i = 0; i < 7; ++i) {
    p.save();
    p.translate(27, 42);
    p.rotate(-75 + i * 25);
    p.setPen(QPen(QColor(90, 40, 10), 0.6));
    p.setBrush(feathers[i % 4]);
    p.drawEllipse(QRectF(-5, -30, 10, 28));
    p.restore();
  }
  p.setPen(QPen(QColor(70, 40, 20), 0.8));
  p.setBrush(QColor(120, 70, 30));
  p.drawEllipse(QRectF(16, 32, 22, 24));
  p.setBrush(QColor(150, 90, 40));
  p.drawEllipse(QRectF(21, 22, 12, 13));
  p.setBrush(QColor(240, 170, 30));
  p.drawPolygon(QPolygonF{{27, 28}, {31, 29.5}, {27, 31}});
  p.setBrush(QColor(220, 30, 30));
  p.drawEllipse(QRectF(25.5, 30, 3, 6));
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(25, 27), 1, 1);
  p.setPen(QPen(QColor(240, 170, 30), 1.5));
  p.drawLine(QPointF(23, 56), QPointF(22, 63));
  p.drawLine(QPointF(31, 56), QPointF(32, 63));
}

// The stem goes first so the leaves cover its top.
void Shamrock(QPainter& p) {
  p.setPen(QPen(QColor(30, 100, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath stem;
  stem.moveTo(27, 34);
  stem.cubicTo(28, 48, 32, 56, 38, 64);
  p.drawPath(stem);
  QLinearGradient green(0, 6, 0, 40);
  green.setColorAt(0, QColor(90, 190, 80));
  green.setColorAt(1, QColor(30, 120, 40));
  p.setBrush(green);
  p.setPen(QPen(QColor(20, 90, 30), 0.8));
  // Three heart leaves are turned 120° apart about (27, 34), each placed above the pivot before
  // rotation.
  for (int i = 0; i < 3; ++i) {
    p.save();
    p.translate(27, 34);
    p.rotate(i * 120);
    p.drawPath(Heart(QRectF(-9, -21, 18, 19)));
    p.restore();
  }
}

void CalendarSheet(QPainter& p) {
  p.setPen(QPen(QColor(90, 90, 100), 1));
  p.setBrush(QColor(252, 252, 248));
  p.drawRect(QRectF(5, 10, 44, 50));
  p.fillRect(QRectF(5.5, 10.5, 43, 10), QColor(40, 80, 160));
  QFont font("DejaVu Sans");
  font.setPixelSize(8);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(5, 10, 44, 10), Qt::AlignCenter, "1582");
  // October 1582 as a grid of days: the ten days the new calendar skipped are struck out,
  // its first day is red.
  for (int day = 1; day <= 31; ++day) {
    const int cell = day - 1;
    const QRectF box(7.5 + (cell % 7) * 5.8, 23 + (cell / 7) * 7, 4.6, 5.6);
    if (day >= 5 && day <= 14) {
      p.setPen(QPen(QColor(160, 160, 170), 0.8));
      p.drawLine(box.topLeft(), box.bottomRight());
      p.drawLine(box.topRight(), box.bottomLeft());
    } else {
      p.fillRect(box, day == 15 ? QColor(210, 30, 30) : QColor(120, 130, 150));
    }
  }
}

void Envelope(QPainter& p) {
  p.setPen(QPen(QColor(120, 100, 70), 1));
  p.setBrush(QColor(245, 235, 210));
  p.drawRect(QRectF(3, 20, 48, 32));
  // The flap lines meet at (27, 40), where the seal is drawn; the small outlined box at upper
  // right is the stamp.
  p.drawPolyline(QPolygonF{{3, 20}, {27, 40}, {51, 20}});
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(190, 40, 40));
  p.drawEllipse(QPointF(27, 40), 4.5, 4.5);
  p.setPen(QPen(QColor(60, 100, 170), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(39, 23, 9, 10));
  // The globe of the union's nations.
  p.setPen(QPen(QColor(40, 90, 160), 1.2));
  p.drawEllipse(QRectF(14, 2, 26, 16));
  p.drawLine(QPointF(27, 2), QPointF(27, 18));
  p.drawLine(QPointF(14, 10), QPointF(40, 10));
}

void Sputnik(QPainter& p) {
  p.setPen(QPen(QColor(150, 150, 160), 1.2));
  // Four antennas, 28 px long at 150° to 210°, trail to the left; the sine is subtracted because y
  // grows downward. The body is drawn afterwards over their roots.
  for (const double a : {150.0, 165.0, 195.0, 210.0}) {
    const double r = a * kPi / 180;
    p.drawLine(QPointF(30, 24), QPointF(30 + 28 * std::cos(r), 24 - 28 * std::sin(r)));
  }
  QRadialGradient metal(QPointF(26, 24), 16);
  metal.setColorAt(0, QColor(250, 250, 255));
  metal.setColorAt(1, QColor(120, 125, 140));
  p.setBrush(metal);
  p.setPen(QPen(QColor(80, 80, 90), 0.8));
  p.drawEllipse(QPointF(30, 24), 12, 12);
  // Its orbit around a small earth.
  p.setBrush(QColor(60, 120, 200));
  p.drawEllipse(QPointF(40, 56), 9, 9);
  p.setPen(QPen(QColor(120, 120, 140), 0.8, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(8, 42, 48, 26));
}

void Moon(QPainter& p) {
  QRadialGradient grey(QPointF(22, 28), 26);
  grey.setColorAt(0, QColor(235, 235, 230));
  grey.setColorAt(1, QColor(150, 150, 150));
  p.setBrush(grey);
  p.setPen(QPen(QColor(110, 110, 110), 0.8));
  p.drawEllipse(QRectF(4, 12, 46, 46));
  p.setBrush(QColor(170, 170, 170));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(18, 28), 5, 4);
  p.drawEllipse(QPointF(34, 42), 6, 5);
  p.drawEllipse(QPointF(24, 48), 3, 2.5);
  // A flag planted on it.
  p.setPen(QPen(QColor(70, 70, 70), 1.2));
  p.drawLine(QPointF(36, 26), QPointF(36, 8));
  // The flag is white with red bands along its top and bottom.
  p.fillRect(QRectF(36.5, 8, 12, 8), QColor(250, 250, 250));
  p.fillRect(QRectF(36.5, 8, 12, 2.6), QColor(200, 40, 40));
  p.fillRect(QRectF(36.5, 13.2, 12, 2.8), QColor(200, 40, 40));
}

void Candle(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 220, 80));
  // This star passes 8 as StarPath's fourth argument.
  p.drawPath(pictures::StarPath(QPointF(27, 13), 10, 3.5, 8));
  p.setBrush(QColor(250, 250, 240));
  p.setPen(QPen(QColor(200, 190, 170), 0.8));
  p.drawRect(QRectF(22, 36, 10, 24));
  p.setPen(QPen(QColor(60, 40, 20), 1));
  p.drawLine(QPointF(27, 36), QPointF(27, 33));
  QRadialGradient flame(QPointF(27, 30), 5);
  flame.setColorAt(0, QColor(255, 250, 200));
  flame.setColorAt(1, QColor(250, 150, 30));
  p.setPen(Qt::NoPen);
  p.setBrush(flame);
  p.drawEllipse(QRectF(24.5, 25, 5, 8));
  // Fir twigs at the candle's foot.
  p.setPen(QPen(QColor(30, 110, 50), 2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 7; ++i) {
    // Seven twigs fan from (27, 60) with x offsets −21 to 21 in 7 px steps. Each ends at y 66 −
    // 2·|i − 3|: 66 in the middle, 60 at the ends.
    p.drawLine(QPointF(27, 60), QPointF(27 + (i - 3) * 7, 66 - std::abs(i - 3) * 2));
  }
  p.setBrush(QColor(200, 30, 40));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(17, 60), 2.5, 2.5);
  p.drawEllipse(QPointF(37, 60), 2.5, 2.5);
}

using Drawing = std::function<void(QPainter&)>;

// A function-local static, built on the first call and shared after that. Keys must match picture
// names exactly, case included. Entries that need arguments wrap a shared painter in a lambda.
const std::map<QString, Drawing>& Drawings() {
  static const std::map<QString, Drawing> drawings = {
      {"R_NEWYEAR", Fir},
      {"R_USAFLAG", [](QPainter& p) { WavingFlag(p, UsaCloth); }},
      {"R_RUSFLAG",
       [](QPainter& p) {
         WavingFlag(p, [](QPainter& f, const QRectF& r) {
           Stripes(f, r, {Qt::white, QColor(30, 70, 170), QColor(210, 40, 40)}, false);
         });
       }},
      {"R_ISPFLAG",
       [](QPainter& p) {
         WavingFlag(p, [](QPainter& f, const QRectF& r) {
           f.fillRect(r, QColor(190, 20, 30));
           f.fillRect(QRectF(r.x(), r.y() + r.height() / 4, r.width(), r.height() / 2),
                      QColor(250, 195, 0));
         });
       }},
      {"R_FRAFLAG",
       [](QPainter& p) {
         WavingFlag(p, [](QPainter& f, const QRectF& r) {
           Stripes(f, r, {QColor(20, 40, 140), Qt::white, QColor(230, 40, 50)}, true);
         });
       }},
      {"R_DEUFLAG",
       [](QPainter& p) {
         WavingFlag(p, [](QPainter& f, const QRectF& r) {
           Stripes(f, r, {QColor(20, 20, 20), QColor(220, 0, 0), QColor(255, 204, 0)}, false);
         });
       }},
      {"R_ENGFLAG",
       [](QPainter& p) {
         WavingFlag(p, [](QPainter& f, const QRectF& r) {
           f.fillRect(r, Qt::white);
           // A centred cross, 6 px wide each way, over white.
           f.fillRect(QRectF(r.center().x() - 3, r.y(), 6, r.height()), QColor(205, 20, 40));
           f.fillRect(QRectF(r.x(), r.center().y() - 3, r.width(), 6), QColor(205, 20, 40));
         });
       }},
      {"R_RUSORDN", Order},
      {"R_RUSGEOR", Ribbon},
      {"R_8MARCH0",
       [](QPainter& p) {
         BigText(p, QRectF(0, 4, 54, 40), "8", QColor(230, 80, 140), 40);
         Tulip(p, QPointF(18, 66), 20, QColor(230, 50, 90));
         Tulip(p, QPointF(27, 66), 25, QColor(250, 190, 40));
         Tulip(p, QPointF(36, 66), 19, QColor(220, 60, 160));
       }},
      {"R_1April0", Face},
      {"R_1May000",
       [](QPainter& p) {
         BigText(p, QRectF(0, 4, 54, 40), "1", QColor(220, 40, 40), 40);
         Tulip(p, QPointF(14, 66), 20, QColor(220, 40, 40));
         Tulip(p, QPointF(40, 66), 20, QColor(220, 40, 40));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(250, 200, 60));
         p.drawPath(pictures::StarPath(QPointF(27, 55), 7, 3, 5));
       }},
      {"R_BABY000", Balloons},
      {"R_FRAMUS0", Notes},
      {"R_USA4JUL", Fireworks},
      {"R_RUSZNAN", Book},
      {"R_WAR0000", Dove},
      {"R_ALLPROG", Screen},
      {"R_OLD0000", Spectacles},
      {"R_TEACHER", Board},
      {"R_HALLO00", Pumpkin},
      {"R_USABLAG", Turkey},
      {"R_PASHA00",
       [](QPainter& p) {
         Egg(p, QRectF(6, 18, 26, 36), QColor(210, 40, 40), QColor(250, 220, 90));
         // The second egg is drawn later and overlaps the first egg's right side.
         Egg(p, QRectF(24, 24, 24, 34), QColor(60, 120, 210), Qt::white);
       }},
      {"R_PRAKRES", [](QPainter& p) { Cross(p, true); }},
      {"R_KATKRES", [](QPainter& p) { Cross(p, false); }},
      {"R_ROGDEST", Candle},
      {"R_LOVE000",
       [](QPainter& p) {
         QRadialGradient red(QPointF(20, 26), 26);
         red.setColorAt(0, QColor(255, 110, 120));
         red.setColorAt(1, QColor(200, 20, 40));
         p.setBrush(red);
         Outline(p, QColor(140, 10, 20), 1);
         p.drawPath(Heart(QRectF(5, 14, 44, 42)));
       }},
      {"R_PATRICK", Shamrock},
      {"R_CALENDR", CalendarSheet},
      {"R_POST000", Envelope},
      {"R_SPUTNIK", Sputnik},
      {"R_MOON000", Moon},
  };
  return drawings;
}

}  // namespace

QImage HolidayIcon(const QString& name) {
  const auto found = Drawings().find(name);
  // An unknown name returns a null image before any canvas is made.
  if (found == Drawings().end()) return {};
  QImage image = pictures::Blank(54, 70);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Smooth pixmap transforms matter for WavingFlag, which scales its enlarged cloth down column by
  // column.
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  found->second(p);
  return image;
}

}  // namespace calendar_pictures
