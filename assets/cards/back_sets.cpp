// The twelve back sets of VelCards06B: each set a pattern of its own, each back of a set
// (one per weekday, or ten for the picture sets) its own colouring and variation of it.
// Names: back + set code + size ("" 71 x 96, "B" 146 x 198, "U" 126 x 198 for narrow
// decks); the turned backs lying sideways carry "R" after the back's name.
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <numbers>

#include "card_library.h"
#include "painting.h"

namespace cards {
namespace {

// One set of backs: its code, which goes into every file name, and its number of backs. backs
// bounds the index into kBackNames and kColours, so it must not exceed ten.
struct BackSet {
  const char* code;
  int backs;
};
const BackSet kSets[] = {{"Cl1", 7},  {"Cl2", 7},  {"Car", 7},  {"Cro", 7},
                         {"Che", 7},  {"Dia", 7},  {"Kni", 7},  {"Ani", 10},
                         {"Flo", 10}, {"Pla", 10}, {"Oth", 10}, {"Rus", 7}};
// Names of the backs by index within a set. The seven-back sets use only the first seven.
const char* const kBackNames[] = {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr",
                                  "Ob06Su", "Ob07Su", "Ob08XX", "Ob09XX", "Ob10XX"};
// One colour per back of a set.
const QColor kColours[] = {QColor(30, 60, 130), QColor(140, 30, 40),  QColor(30, 105, 60),
                           QColor(95, 45, 120), QColor(25, 100, 110), QColor(120, 80, 30),
                           QColor(55, 65, 80),  QColor(170, 70, 20),  QColor(40, 40, 40),
                           QColor(100, 120, 30)};
// The accent colour shared by every set for frames, stars, fringes and figures.
const QColor kGold(236, 218, 160);

constexpr double kPi = std::numbers::pi;

// Each petal is an ellipse from r to 0.2r above the centre, rotated by 360/petals degrees per
// step, for example 72 degrees for five petals. A heart disc of radius 0.28r covers the petal
// bases. The pen is left off and the brush left as heart; only the transform is saved and
// restored.
void Flower(QPainter& p, QPointF c, double r, int petals, const QColor& petal,
            const QColor& heart) {
  p.setPen(Qt::NoPen);
  p.setBrush(petal);
  for (int i = 0; i < petals; ++i) {
    p.save();
    p.translate(c);
    p.rotate(360.0 * i / petals);
    p.drawEllipse(QRectF(-r * 0.28, -r, r * 0.56, r * 0.8));
    p.restore();
  }
  p.setBrush(heart);
  p.drawEllipse(c, r * 0.28, r * 0.28);
}

// Simple animal figures drawn from ellipses and curves, about 2r across.
void Animal(QPainter& p, int kind, QPointF c, double r, const QColor& ink) {
  // kind 0 to 3 selects fish, bird, cat or butterfly; any other value, including the 4 that index
  // % 5 can give, draws a paw print. The pen is left off and the brush left as ink.
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  switch (kind) {
    case 0: {  // fish
      p.drawEllipse(QRectF(c.x() - r * 0.9, c.y() - r * 0.45, r * 1.5, r * 0.9));
      QPainterPath tail;
      tail.moveTo(c.x() + r * 0.45, c.y());
      tail.lineTo(c.x() + r, c.y() - r * 0.45);
      tail.lineTo(c.x() + r, c.y() + r * 0.45);
      tail.closeSubpath();
      p.drawPath(tail);
      break;
    }
    case 1: {  // bird in flight
      QPainterPath wings;
      wings.moveTo(c.x() - r, c.y() - r * 0.2);
      wings.quadTo(c.x() - r * 0.5, c.y() - r * 0.7, c.x(), c.y() + r * 0.1);
      wings.quadTo(c.x() + r * 0.5, c.y() - r * 0.7, c.x() + r, c.y() - r * 0.2);
      wings.quadTo(c.x() + r * 0.5, c.y() - r * 0.3, c.x(), c.y() + r * 0.4);
      wings.quadTo(c.x() - r * 0.5, c.y() - r * 0.3, c.x() - r, c.y() - r * 0.2);
      p.drawPath(wings);
      break;
    }
    case 2: {  // cat's head
      p.drawEllipse(c, r * 0.75, r * 0.65);
      QPainterPath ears;
      ears.moveTo(c.x() - r * 0.7, c.y() - r * 0.2);
      ears.lineTo(c.x() - r * 0.55, c.y() - r);
      ears.lineTo(c.x() - r * 0.15, c.y() - r * 0.55);
      ears.moveTo(c.x() + r * 0.7, c.y() - r * 0.2);
      ears.lineTo(c.x() + r * 0.55, c.y() - r);
      ears.lineTo(c.x() + r * 0.15, c.y() - r * 0.55);
      p.drawPath(ears);
      break;
    }
    case 3: {  // butterfly
      for (int side : {-1, 1}) {
        p.drawEllipse(QRectF(c.x() + (side < 0 ? -r : 0), c.y() - r * 0.8, r, r * 0.9));
        p.drawEllipse(QRectF(c.x() + (side < 0 ? -r * 0.75 : 0), c.y(), r * 0.75, r * 0.7));
      }
      break;
    }
    default: {  // paw print
      p.drawEllipse(QRectF(c.x() - r * 0.45, c.y() - r * 0.05, r * 0.9, r * 0.75));
      for (int toe = 0; toe < 4; ++toe) {
        // The toe angles run from 1.15π to about 1.85π in steps of 0.233π. Sine is negative there
        // and y grows downward, so the four toes sit in an arc above the pad.
        const double a = kPi * (1.15 + toe * 0.233);
        p.drawEllipse(QPointF(c.x() + r * 0.75 * std::cos(a), c.y() + r * 0.75 * std::sin(a)),
                      r * 0.19, r * 0.24);
      }
      break;
    }
  }
}

// The pattern of a set inside the panel; index chooses the back within the set.
void Pattern(QPainter& p, int set, int index, const QRectF& r, double k, const QColor& c) {
  // light and dark are derived from the back's colour, and the panel is filled with that colour
  // first. k is height/96, so every length here is given in pixels of the small 96-pixel card.
  const QColor light = c.lighter(160);
  const QColor dark = c.darker(140);
  const QPointF centre = r.center();
  p.fillRect(r, c);
  switch (set) {
    case 0: {  // Classical-1: lattice and a medallion with a star
      p.setPen(QPen(light, std::max(1.0, 0.8 * k)));
      // Lattice spacing is 6, 7 or 8 by index % 3. The lines start one panel height left of the
      // panel so the slanted lines still reach the left corners.
      const double step = (6.0 + index % 3) * k;
      for (double d = -r.height(); d < r.width() + r.height(); d += step) {
        p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d - r.height(), r.bottom()));
        p.drawLine(QPointF(r.left() + d - r.height(), r.top()), QPointF(r.left() + d, r.bottom()));
      }
      p.setPen(QPen(kGold, 1.4 * k));
      p.setBrush(dark);
      p.drawEllipse(centre, 17 * k, 23 * k);
      p.setPen(Qt::NoPen);
      p.setBrush(kGold);
      // The last argument cycles 5, 6, 7, 8 with index, so neighbouring weekdays get different
      // stars.
      p.drawPath(pictures::StarPath(centre, 12 * k, 5 * k, 5 + index % 4));
      break;
    }
    case 1: {  // Classical-2: fine hatching and a rosette in a double frame
      p.setPen(QPen(light, 0.6 * k));
      for (double y = r.top(); y < r.bottom(); y += 2.5 * k) p.drawLine(r.left(), y, r.right(), y);
      p.setPen(QPen(kGold, 1.0 * k));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r.adjusted(3 * k, 3 * k, -3 * k, -3 * k));
      p.drawRect(r.adjusted(5 * k, 5 * k, -5 * k, -5 * k));
      // Three to five rings, drawn largest first so each smaller disc lies on the previous one.
      // The colours alternate by parity; with five rings the outer radius is 25.
      const int rings = 3 + index % 3;
      for (int i = rings; i >= 1; --i) {
        p.setBrush(i % 2 ? dark : light);
        p.drawEllipse(centre, 5.0 * i * k, 5.0 * i * k);
      }
      break;
    }
    case 2: {  // Carpet: nested diamonds and fringed ends
      // Eight diamonds, from 95% of the panel down to one eighth of that, largest first. (i +
      // index) % 3 turns every third diamond gold, and the gold ones shift with the back.
      for (int i = 8; i >= 1; --i) {
        const double w = r.width() * i / 8.0 * 0.95, h = r.height() * i / 8.0 * 0.95;
        QPainterPath diamond;
        diamond.moveTo(centre.x(), centre.y() - h / 2);
        diamond.lineTo(centre.x() + w / 2, centre.y());
        diamond.lineTo(centre.x(), centre.y() + h / 2);
        diamond.lineTo(centre.x() - w / 2, centre.y());
        diamond.closeSubpath();
        p.setPen(QPen(kGold, 0.7 * k));
        p.setBrush((i + index) % 3 == 0 ? kGold.darker(110) : (i % 2 ? dark : c));
        p.drawPath(diamond);
      }
      p.setPen(QPen(kGold, 0.8 * k));
      for (double x = r.left() + 2 * k; x < r.right(); x += 3 * k) {
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.top() + 5 * k));
        p.drawLine(QPointF(x, r.bottom()), QPointF(x, r.bottom() - 5 * k));
      }
      break;
    }
    case 3: {  // Cross: rows of crosses
      // The step is 11, 10 or 9. Each arm is 0.32 step long and 0.1 step thick on each side of the
      // centre. Both loops run one step past the panel so crosses cut by the edge still show; odd
      // rows shift half a step and turn light.
      const double step = (11.0 - index % 3) * k;
      const double a = step * 0.32, b = step * 0.1;
      p.setPen(Qt::NoPen);
      int row = 0;
      for (double y = r.top(); y < r.bottom() + step; y += step, ++row) {
        for (double x = r.left() + (row % 2) * step / 2; x < r.right() + step; x += step) {
          p.setBrush(row % 2 ? light : kGold);
          p.drawRect(QRectF(x - a, y - b, 2 * a, 2 * b));
          p.drawRect(QRectF(x - b, y - a, 2 * b, 2 * a));
        }
      }
      break;
    }
    case 4: {  // Chess: a board of squares
      // The cell grows with index, from 6 to 12 over the seven backs. Partial squares at the right
      // and bottom are drawn whole and cut off by the panel clip.
      const double cell = (6.0 + index) * k;
      p.setPen(Qt::NoPen);
      p.setBrush(light);
      for (int row = 0; row * cell < r.height(); ++row) {
        for (int col = 0; col * cell < r.width(); ++col) {
          if ((row + col) % 2 == 0) {
            p.drawRect(QRectF(r.left() + col * cell, r.top() + row * cell, cell, cell));
          }
        }
      }
      break;
    }
    case 5: {  // Diamond: a tiling of lozenges in two shades
      // Lozenges are w wide and 1.4w tall, with rows h/2 apart and odd rows shifted w/2 so the
      // tips interlock. The ranges overshoot by one lozenge on every side so the edges are
      // covered.
      const double w = (10.0 + index % 4) * k, h = w * 1.4;
      int row = 0;
      for (double y = r.top() - h; y < r.bottom() + h; y += h / 2, ++row) {
        for (double x = r.left() - w + (row % 2) * w / 2; x < r.right() + w; x += w) {
          QPainterPath diamond;
          diamond.moveTo(x, y - h / 2);
          diamond.lineTo(x + w / 2, y);
          diamond.lineTo(x, y + h / 2);
          diamond.lineTo(x - w / 2, y);
          diamond.closeSubpath();
          p.setPen(QPen(kGold, 0.5 * k));
          p.setBrush(row % 2 ? light : dark);
          p.drawPath(diamond);
        }
      }
      break;
    }
    case 6: {  // Knightly: a shield with a chevron on a field of little crowns' dots
      p.setPen(Qt::NoPen);
      p.setBrush(light);
      for (double y = r.top() + 3 * k; y < r.bottom(); y += 6 * k) {
        for (double x = r.left() + 3 * k; x < r.right(); x += 6 * k)
          p.drawEllipse(QPointF(x, y), k, k);
      }
      QPainterPath shield;
      const double w = 36 * k, h = 46 * k;
      // top is the top centre of a 36 by 46 shield, which places the shield's middle on the
      // panel's centre.
      const QPointF top(centre.x(), centre.y() - h / 2);
      shield.moveTo(top.x() - w / 2, top.y());
      shield.lineTo(top.x() + w / 2, top.y());
      shield.lineTo(top.x() + w / 2, top.y() + h * 0.5);
      shield.quadTo(top.x() + w / 2, top.y() + h * 0.85, top.x(), top.y() + h);
      shield.quadTo(top.x() - w / 2, top.y() + h * 0.85, top.x() - w / 2, top.y() + h * 0.5);
      shield.closeSubpath();
      p.setPen(QPen(kGold, 1.5 * k));
      p.setBrush(dark);
      p.drawPath(shield);
      p.save();
      // Clipping to the shield keeps the 6-wide charge lines inside its outline. restore returns
      // to the panel clip set in DrawBack.
      p.setClipPath(shield);
      p.setPen(QPen(kGold, 6 * k));
      // lift is -6, 0 or +6 for index % 3 = 0, 1, 2. Even indices get a chevron and odd ones a
      // diagonal bend.
      const double lift = (index % 3 - 1) * 6 * k;
      if (index % 2 == 0) {  // chevron
        p.drawLine(QPointF(top.x() - w / 2, top.y() + h * 0.75 + lift),
                   QPointF(top.x(), top.y() + h * 0.35 + lift));
        p.drawLine(QPointF(top.x(), top.y() + h * 0.35 + lift),
                   QPointF(top.x() + w / 2, top.y() + h * 0.75 + lift));
      } else {  // bend
        p.drawLine(QPointF(top.x() - w / 2, top.y() + lift),
                   QPointF(top.x() + w / 2, top.y() + h + lift));
      }
      p.restore();
      break;
    }
    case 7: {  // Animals: one big figure or a pattern of small ones
      // Backs 0 to 4 show one large figure of radius 24. Backs 5 to 9 repeat the same five kinds
      // as a grid of small figures 16 apart, with odd rows offset half a step and drawn light.
      const int kind = index % 5;
      if (index < 5) {
        Animal(p, kind, centre, 24 * k, kGold);
      } else {
        int row = 0;
        for (double y = r.top() + 8 * k; y < r.bottom(); y += 16 * k, ++row) {
          for (double x = r.left() + (row % 2 ? 16 : 8) * k; x < r.right(); x += 16 * k) {
            Animal(p, kind, QPointF(x, y), 6 * k, row % 2 ? light : kGold);
          }
        }
      }
      break;
    }
    case 8: {  // Flowers
      // Five to eight petals by index % 4. The large figure is a smaller gold flower laid over a
      // larger light one.
      const int petals = 5 + index % 4;
      if (index < 5) {
        Flower(p, centre, 26 * k, petals, light, kGold);
        Flower(p, centre, 13 * k, petals, kGold, dark);
      } else {
        int row = 0;
        for (double y = r.top() + 7 * k; y < r.bottom(); y += 14 * k, ++row) {
          for (double x = r.left() + (row % 2 ? 14 : 7) * k; x < r.right(); x += 14 * k) {
            Flower(p, QPointF(x, y), 6 * k, petals, row % 2 ? kGold : light, dark);
          }
        }
      }
      break;
    }
    case 9: {  // Places: a landscape by day or by night
      // Backs 5 to 9 are night versions of backs 0 to 4, with a darker sky and a pale moon in
      // place of the sun. index % 5 picks the scene, and the ground line lies at 62% of the panel
      // height.
      const bool night = index >= 5;
      QLinearGradient sky(r.topLeft(), r.bottomLeft());
      sky.setColorAt(0, night ? QColor(15, 20, 55) : QColor(110, 170, 230));
      sky.setColorAt(1, night ? c.darker(150) : QColor(240, 220, 170));
      // The gradient covers the plain fill made at the start of Pattern.
      p.fillRect(r, sky);
      p.setPen(Qt::NoPen);
      p.setBrush(night ? QColor(240, 240, 210) : QColor(250, 200, 60));
      p.drawEllipse(QPointF(r.right() - 14 * k, r.top() + 14 * k), 7 * k, 7 * k);
      const double ground = r.top() + r.height() * 0.62;
      p.setBrush(night ? c.darker(200) : c);
      switch (index % 5) {
        case 0: {  // mountains
          QPainterPath peaks;
          peaks.moveTo(r.left(), r.bottom());
          for (int i = 0; i <= 6; ++i) {
            peaks.lineTo(r.left() + r.width() * i / 6.0, ground - (i % 2 ? 30 : 8) * k);
          }
          peaks.lineTo(r.right(), r.bottom());
          p.drawPath(peaks);
          break;
        }
        case 1:  // a town
          for (int i = 0; i < 7; ++i) {
            // Heights are 10 + (7i mod 19): 10, 17, 24, 12, 19, 26, 14. Each house is one seventh
            // of the width less k, which leaves a gap.
            const double h = (10 + (i * 7) % 19) * k;
            p.drawRect(QRectF(r.left() + r.width() * i / 7.0, ground - h, r.width() / 7.0 - k,
                              r.bottom() - ground + h));
          }
          break;
        case 2:  // the sea
          // One stroke every 5 units from the ground line down, each a chain of 8-unit S curves.
          // strokePath uses the given pen and ignores the brush.
          for (double y = ground; y < r.bottom(); y += 5 * k) {
            QPainterPath wave;
            wave.moveTo(r.left(), y);
            for (double x = r.left(); x < r.right(); x += 8 * k) {
              wave.quadTo(x + 2 * k, y - 3 * k, x + 4 * k, y);
              wave.quadTo(x + 6 * k, y + 3 * k, x + 8 * k, y);
            }
            p.strokePath(wave, QPen(night ? light.darker(150) : c, 1.2 * k));
          }
          break;
        case 3:  // pyramids in the desert
          p.setBrush(night ? QColor(90, 70, 40) : QColor(210, 170, 90));
          p.drawRect(QRectF(r.left(), ground, r.width(), r.bottom() - ground));
          for (int i = 0; i < 2; ++i) {
            QPainterPath pyramid;
            // Two pyramids at 30% and 70% of the width, with half-widths 24 and 16. Their bases
            // sit 4 below the ground line.
            const double x = r.left() + r.width() * (0.3 + 0.4 * i), h = (24 - 8 * i) * k;
            pyramid.moveTo(x - h, ground + 4 * k);
            pyramid.lineTo(x, ground + 4 * k - h);
            pyramid.lineTo(x + h, ground + 4 * k);
            pyramid.closeSubpath();
            p.setBrush(QColor(180, 140, 70).darker(night ? 180 : 100));
            p.drawPath(pyramid);
          }
          break;
        default:  // a forest of firs
          p.drawRect(QRectF(r.left(), ground, r.width(), r.bottom() - ground));
          for (int i = 0; i < 6; ++i) {
            QPainterPath fir;
            // Fir heights are 18 + (5i mod 9): 18, 23, 19, 24, 20, 25. They are spaced at the
            // middles of six equal columns.
            const double x = r.left() + r.width() * (i + 0.5) / 6.0, h = (18 + (i * 5) % 9) * k;
            fir.moveTo(x - 5 * k, ground + 2 * k);
            fir.lineTo(x, ground + 2 * k - h);
            fir.lineTo(x + 5 * k, ground + 2 * k);
            fir.closeSubpath();
            p.setBrush(QColor(20, 80, 40).darker(night ? 180 : 100));
            p.drawPath(fir);
          }
          break;
      }
      break;
    }
    case 10: {  // Other: stars, rings, spirals, moons, stripes
      p.setPen(Qt::NoPen);
      switch (index % 5) {
        case 0:
          for (double y = r.top() + 6 * k; y < r.bottom(); y += 12 * k) {
            for (double x = r.left() + 6 * k; x < r.right(); x += 12 * k) {
              p.setBrush(kGold);
              p.drawPath(pictures::StarPath(QPointF(x, y), 5 * k, 2 * k, 5));
            }
          }
          break;
        case 1:
          p.setBrush(Qt::NoBrush);
          // Radii grow past the panel's edges, and the panel clip cuts the outer rings.
          for (double rad = 3 * k; rad < r.height(); rad += 4 * k) {
            p.setPen(QPen(light, 1.2 * k));
            p.drawEllipse(centre, rad, rad);
          }
          break;
        case 2: {
          QPainterPath spiral;
          spiral.moveTo(centre);
          // The radius grows by 0.9 per radian, so six turns (12π) end near radius 34.
          for (double a = 0; a < 12 * kPi; a += 0.1) {
            spiral.lineTo(centre.x() + a * 0.9 * k * std::cos(a),
                          centre.y() + a * 0.9 * k * std::sin(a));
          }
          p.strokePath(spiral, QPen(kGold, 1.5 * k));
          break;
        }
        case 3:
          for (double y = r.top() + 8 * k; y < r.bottom(); y += 16 * k) {
            for (double x = r.left() + 8 * k; x < r.right(); x += 16 * k) {
              p.setBrush(kGold);
              p.drawEllipse(QPointF(x, y), 5 * k, 5 * k);
              // A disc in the ground colour, offset up and right, covers most of the gold disc and
              // leaves a crescent.
              p.setBrush(c);
              p.drawEllipse(QPointF(x + 2 * k, y - k), 4.5 * k, 4.5 * k);
            }
          }
          break;
        default:
          // Bands start one panel height left so their slant still covers the left edge.
          for (double x = r.left() - r.height(); x < r.right(); x += 8 * k) {
            QPainterPath band;
            band.moveTo(x, r.bottom());
            band.lineTo(x + r.height() * 0.5, r.top());
            band.lineTo(x + r.height() * 0.5 + 4 * k, r.top());
            band.lineTo(x + 4 * k, r.bottom());
            band.closeSubpath();
            p.setBrush(light);
            p.drawPath(band);
          }
          break;
      }
      // For these backs the star's last argument is 4 + index % 5, which is 4 to 8.
      if (index >= 5) {  // the second five carry a framed centre
        p.setPen(QPen(kGold, 1.5 * k));
        p.setBrush(dark);
        p.drawRoundedRect(QRectF(centre.x() - 14 * k, centre.y() - 18 * k, 28 * k, 36 * k), 4 * k,
                          4 * k);
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        p.drawPath(pictures::StarPath(centre, 10 * k, 4 * k, 4 + index % 5));
      }
      break;
    }
    default: {  // Russian: cross-stitch ornament, red on linen
      // Linen replaces the coloured ground. The back's colour returns only as the thread of
      // odd-index backs.
      p.fillRect(r, QColor(242, 234, 214));
      const double cell = 2.5 * k;
      const int motif = 4 + index % 3;  // the size of each rhombus in stitches
      const QColor thread = index % 2 ? c : QColor(180, 30, 35);
      p.setPen(Qt::NoPen);
      const int cols = static_cast<int>(r.width() / cell),
                rows = static_cast<int>(r.height() / cell);
      for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
          // u and v are the offsets from a motif centre within a tile 2 × motif stitches wide, so
          // each runs from -motif to motif - 1. d is their city-block distance: d == motif
          // stitches the outer rhombus, d == motif / 2 a dark inner one, and u = v = 0 the centre.
          // With motif 4 that means rings at 4 and 2.
          const int u = col % (2 * motif) - motif, v = row % (2 * motif) - motif;
          const int d = std::abs(u) + std::abs(v);
          if (d == motif || d == motif / 2 || (u == 0 && v == 0)) {
            p.setBrush(d == motif / 2 ? QColor(30, 30, 30) : thread);
            // Each stitch covers 0.9 of its cell, so a thin gap separates neighbouring stitches.
            p.drawRect(QRectF(r.left() + col * cell, r.top() + row * cell, cell * 0.9, cell * 0.9));
          }
        }
      }
      break;
    }
  }
}

QImage DrawBack(int set, int index, int width, int height) {
  QImage image = pictures::Blank(width, height);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // k depends on the height only, so the narrow "U" size uses the same scale as "B" (198/96, about
  // 2.06) on a narrower panel.
  const double k = height / 96.0;
  const QRectF inner = pictures::PaintCardBody(p, width, height, k);
  const QPainterPath panel = pictures::RoundedRect(inner, 2.5 * k);
  p.save();
  p.setClipPath(panel);
  // index must be below ten, the length of kColours.
  Pattern(p, set, index, inner, k, kColours[index]);
  p.restore();
  // The outline is drawn after restore, so the panel clip does not cut off the outer half of its
  // stroke.
  p.setPen(QPen(kColours[index].darker(160), 1.0 * k));
  p.setBrush(Qt::NoBrush);
  p.drawPath(panel);
  return image;
}

}  // namespace

// Draws every back of every set at each of the three sizes and saves it upright and turned. That
// is 96 backs × 3 sizes × 2 = 576 files. Returns false at the first save that fails; files saved
// before then stay on disk.
bool MakeBackSets() {
  struct Size {
    int width;
    int height;
    const char* suffix;
  };
  const Size sizes[] = {{71, 96, ""}, {146, 198, "B"}, {126, 198, "U"}};
  for (int set = 0; set < 12; ++set) {
    for (int index = 0; index < kSets[set].backs; ++index) {
      for (const Size& size : sizes) {
        const QImage back = DrawBack(set, index, size.width, size.height);
        // For example, back 0 of set "Car" at size "B" is saved as Ob01MoCarB, and its turned copy
        // as Ob01MoRCarB.
        const QString name = kBackNames[index];
        const QString tail = QString(kSets[set].code) + size.suffix;
        if (!SavePng(name + tail, back) ||
            !SavePng(name + "R" + tail, back.transformed(QTransform().rotate(90)))) {
          return false;
        }
      }
    }
  }
  return true;
}

}  // namespace cards
