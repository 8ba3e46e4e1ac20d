/*
 * Draws three calendar pictures onto canvases from pictures::Blank: the tear-off page with its red
 * binding, a coloured disc with a zodiac symbol, and a red medal bearing a year animal's
 * character. Each function uses its own QPainter with fixed pixel coordinates that match the sizes
 * given in calendar_painting.h.
 */
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "calendar_painting.h"
#include "painting.h"

namespace calendar_pictures {

QImage Page() {
  QImage image = pictures::Blank(60, 100);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A soft shadow to the lower right, then the paper.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  // The shadow is the page's rounded rect shifted 2 right and 3 down, so it shows only along the
  // right and bottom edges.
  p.drawRoundedRect(QRectF(2.5, 3.5, 57, 96), 3, 3);
  QLinearGradient paper(0, 0, 0, 100);
  paper.setColorAt(0, QColor(255, 255, 250));
  paper.setColorAt(1, QColor(238, 234, 222));
  p.setBrush(paper);
  p.setPen(QPen(QColor(150, 140, 120), 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, 57, 96), 3, 3);
  // The red binding strip with its two rings.
  QPainterPath strip;
  strip.addRoundedRect(QRectF(0.5, 0.5, 57, 13), 3, 3);
  // A rounded rect plus a plain rect over its lower half keeps the rounding on the top corners
  // only. simplified() merges the overlap, which the default odd-even fill would otherwise leave
  // unfilled.
  strip.addRect(QRectF(0.5, 7, 57, 6.5));
  QLinearGradient red(0, 0, 0, 14);
  red.setColorAt(0, QColor(214, 52, 44));
  red.setColorAt(1, QColor(150, 24, 20));
  p.fillPath(strip.simplified(), red);
  for (const double x : {15.0, 42.0}) {
    p.setBrush(QColor(60, 20, 16));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(x, 7), 2.6, 2.6);
    p.setPen(QPen(QColor(200, 200, 205), 1.6));
    p.setBrush(Qt::NoBrush);
    // Each arc is the top half of an ellipse reaching up to y −2.5, above the image, so only its
    // ends show, looping over the top edge into the hole.
    p.drawArc(QRectF(x - 3, -2.5, 6, 9), 0, 180 * 16);
  }
  // The perforation the page is torn along.
  p.setPen(QPen(QColor(170, 160, 140), 0.8, Qt::DotLine));
  p.drawLine(QPointF(2, 15.5), QPointF(56, 15.5));
  return image;
}

QImage ZodiacSign(int sign) {
  QImage image = pictures::Blank(26, 30);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Fire, earth, air and water take turns through the signs.
  static const QColor kElements[4] = {{200, 60, 30}, {80, 120, 40}, {190, 150, 20}, {40, 90, 170}};
  // sign % 4 cycles the four colours, so signs 0, 4 and 8 share one.
  const QColor colour = kElements[sign % 4];
  QRadialGradient disc(QPointF(10, 11), 15);
  disc.setColorAt(0, colour.lighter(150));
  disc.setColorAt(1, colour);
  p.setBrush(disc);
  p.setPen(QPen(colour.darker(150), 1));
  p.drawEllipse(QRectF(1, 3, 24, 24));
  QFont font("DejaVu Sans");
  font.setPixelSize(16);
  p.setFont(font);
  p.setPen(Qt::white);
  // The twelve zodiac symbols are consecutive Unicode code points from U+2648, so sign must lie in
  // 0..11 to pick one of them.
  p.drawText(QRectF(1, 3, 24, 24), Qt::AlignCenter, QString(QChar(0x2648 + sign)));
  return image;
}

QImage YearAnimal(int index) {
  // The animals' characters by year mod 12, from the Monkey.
  static const char* const kSigns[12] = {"猴", "鸡", "狗", "猪", "鼠", "牛",
                                         "虎", "兔", "龙", "蛇", "马", "羊"};
  QImage image = pictures::Blank(54, 70);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF medal(3, 10, 48, 48);
  QRadialGradient red(medal.center() - QPointF(6, 6), 30);
  red.setColorAt(0, QColor(230, 60, 50));
  red.setColorAt(1, QColor(150, 20, 20));
  p.setBrush(red);
  p.setPen(QPen(QColor(212, 170, 60), 3));
  p.drawEllipse(medal);
  p.setPen(QPen(QColor(240, 210, 120), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(medal.adjusted(5, 5, -5, -5));
  QFont font;
  font.setFamilies({"Noto Serif CJK SC", "Noto Sans CJK SC"});
  font.setPixelSize(26);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(255, 214, 90));
  // index is reduced mod 12, so 13 picks the same character as 1.
  p.drawText(medal, Qt::AlignCenter, QString::fromUtf8(kSigns[index % 12]));
  return image;
}

}  // namespace calendar_pictures
