// The chat window's and the news panel's pictures: the "new" badge "GNew", the refresh
// button "AdvButR" (pressed or hovered: "AdvButG"), the faces "FaceMan16" and "FaceWoman16",
// the panel's newspaper "GNews072" and speech bubbles "GChat072", and the messages' flags
// "GFlag_" + the country's wire code (the radio's flags where it has one; "GFlag_Unknown",
// a plain pennant, for every other country).
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <utility>

#include "../radio/radio_flags.h"
#include "painting.h"

namespace pictures {
namespace {

// A 40 x 18 red pill with the word centred in white. setPixelSize replaces the placeholder point
// size of 1, so the text is 11 pixels high whatever the device resolution.
QImage NewBadge() {
  QImage image = Blank(40, 18);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient red(0, 0, 0, 18);
  red.setColorAt(0, QColor(255, 90, 70));
  red.setColorAt(1, QColor(190, 10, 10));
  p.setPen(QPen(QColor(120, 0, 0), 1));
  p.setBrush(red);
  p.drawRoundedRect(QRectF(0.5, 0.5, 39, 17), 8, 8);
  QFont font("DejaVu Sans", 1, QFont::Bold);
  font.setPixelSize(11);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, 40, 18), Qt::AlignCenter, "NEW");
  return image;
}

// Two arrows chasing round a circle on a round button.
QImage RefreshButton(const QColor& light, const QColor& dark) {
  // light and dark are the two ends of a radial gradient centred up and left at (12, 10), so the
  // button looks lit from the top left. The rim is dark made darker still.
  QImage image = Blank(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient face(QPointF(12, 10), 22);
  face.setColorAt(0, light);
  face.setColorAt(1, dark);
  p.setPen(QPen(dark.darker(160), 1.2));
  p.setBrush(face);
  p.drawEllipse(QRectF(1, 1, 30, 30));
  p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  const QRectF ring(8, 8, 16, 16);
  // Angles are in sixteenths of a degree. The two arcs run 20..160 and 200..340 degrees, which
  // leaves 40-degree gaps at the left and right where the arrowheads go.
  p.drawArc(ring, 20 * 16, 140 * 16);
  p.drawArc(ring, 200 * 16, 140 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // The two heads mirror each other through the centre (16, 16): (8.5, 9) pairs with (23.5, 23),
  // and (8, 15.5) with (24, 16.5).
  p.drawPolygon(QPolygonF{{8.5, 9.0}, {8.0, 15.5}, {13.5, 12.5}});
  p.drawPolygon(QPolygonF{{23.5, 23.0}, {24.0, 16.5}, {18.5, 19.5}});
  return image;
}

// A head and shoulders; a woman's with long hair.
QImage Face(bool woman) {
  QImage image = Blank(16, 16);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor cloth = woman ? QColor(200, 40, 120) : QColor(30, 80, 170);
  const QColor hair = woman ? QColor(150, 80, 20) : QColor(70, 45, 20);
  p.setPen(Qt::NoPen);
  // The hair block, 3..13 across and 1..12 down, is drawn before the 4.5..11.5 face, so it shows
  // only beside and below the face.
  if (woman) {
    p.setBrush(hair);
    p.drawRoundedRect(QRectF(3, 1, 10, 11), 4, 4);
  }
  p.setBrush(cloth);
  // The top half of an ellipse spanning y 10..21: the shoulders fill y 10..15.5.
  p.drawChord(QRectF(1.5, 10, 13, 11), 0, 180 * 16);
  p.setBrush(QColor(245, 205, 170));
  p.drawEllipse(QRectF(4.5, 2.5, 7, 8));
  p.setBrush(hair);
  // The cap is drawn after the face so it covers the top of the head, y 2..5.
  p.drawChord(QRectF(4.2, 2, 7.6, 6), 0, 180 * 16);
  return image;
}

// A folded newspaper with a headline and columns.
QImage Newspaper() {
  QImage image = Blank(72, 72);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // All coordinates below are relative to (36, 40), and the sheet is tilted 8 degrees
  // anticlockwise.
  p.translate(36, 40);
  p.rotate(-8);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(QColor(200, 200, 190));
  // The back sheet is 3 pixels down and right of the front one, so its edge shows as the paper's
  // thickness.
  p.drawRect(QRectF(-27, -24, 56, 46));
  p.setBrush(QColor(250, 250, 240));
  p.drawRect(QRectF(-30, -27, 56, 46));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(170, 20, 20));
  p.drawRect(QRectF(-26, -23, 48, 8));
  p.setBrush(QColor(120, 120, 120));
  // Rows fall at y -11, -5.5, 0, 5.5 and 11. The right column stops after three rows because the
  // blue picture covers y 5.5..14.5.
  for (int row = 0; row < 5; ++row) {
    p.drawRect(QRectF(-26, -11 + row * 5.5, 22, 2.4));
    if (row < 3) p.drawRect(QRectF(0, -11 + row * 5.5, 22, 2.4));
  }
  p.setBrush(QColor(80, 130, 190));
  p.drawRect(QRectF(0, 5.5, 22, 9));
  return image;
}

// Two speech bubbles, one over the other.
QImage ChatBubbles() {
  QImage image = Blank(72, 72);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The body and tail are united into one outline, so no body edge is stroked across the tail's
  // base. The tail's base starts 2 pixels above the bottom, which makes them overlap.
  const auto bubble = [&p](const QRectF& r, const QColor& fill, bool tailLeft) {
    QPainterPath path;
    path.addRoundedRect(r, 9, 9);
    const double x = tailLeft ? r.left() + 10 : r.right() - 10;
    const double tip = tailLeft ? r.left() + 2 : r.right() - 2;
    QPainterPath tail;
    tail.moveTo(x - 5, r.bottom() - 2);
    tail.lineTo(tip, r.bottom() + 9);
    tail.lineTo(x + 5, r.bottom() - 2);
    tail.closeSubpath();
    p.setPen(QPen(fill.darker(170), 1.4));
    p.setBrush(fill);
    p.drawPath(path.united(tail));
  };
  // The yellow bubble is drawn second and lies over the blue one. The dot rows at y 21 and y 44
  // are the two bubbles' vertical centres (6 + 15 and 30 + 14).
  bubble(QRectF(2, 6, 46, 30), QColor(90, 170, 240), true);
  bubble(QRectF(24, 30, 45, 28), QColor(250, 210, 80), false);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(15 + i * 10, 21), 2.6, 2.6);
  p.setBrush(QColor(120, 80, 10));
  for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(37 + i * 10, 44), 2.6, 2.6);
  return image;
}

// The flags are shown 16 x 10 beside a message.
QImage SmallFlag(const QImage& flag) {
  // Any flag is scaled smoothly to 16 x 10. Without antialiasing, the 1-pixel frame at half-pixel
  // offsets covers exactly the outermost pixels.
  QImage image = Blank(16, 10);
  QPainter p(&image);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF(0, 0, 16, 10), flag);
  p.setPen(QPen(QColor(0, 0, 0, 90), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 15, 9));
  return image;
}

// Drawn at 32 x 20, the same 8 : 5 shape as the 16 x 10 small flag, so SmallFlag's halving does
// not distort the globe.
QImage UnknownFlag() {
  QImage image = Blank(32, 20);
  QPainter p(&image);
  p.fillRect(QRectF(0, 0, 32, 20), QColor(235, 235, 235));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(120, 140, 170), 1.6));
  p.setBrush(QColor(190, 215, 240));
  p.drawEllipse(QPointF(16, 10), 7, 7);
  p.drawLine(QPointF(9, 10), QPointF(23, 10));
  p.drawEllipse(QPointF(16, 10), 3, 7);
  return image;
}

// The countries' wire codes with the radio's flag code.
const std::pair<const char*, const char*> kFlags[] = {
    {"Russia", "RUS"},
    {"Ukraine", "UA0"},
    {"Belarus", "BEL"},
    {"Moldova", "MOL"},
    {"Estonia", "EST"},
    {"Latvia", "LAT"},
    {"Lithuania", "LIT"},
    {"Armenia", "ARM"},
    {"Georgia", "GEO"},
    {"Azerbaijan", "AZE"},
    {"Kazakhstan", "KZ0"},
    {"Uzbekistan", "UZ0"},
    {"USA", "USA"},
    {"Canada", "CAN"},
    {"United_Kingdom", "UK0"},
    {"Australia", "AUS"},
    {"Germany", "DE0"},
    {"France", "FRA"},
    {"Italy", "ITA"},
    {"Netherlands", "NED"},
    {"Sweden", "SWE"},
    {"Czech_Republic", "CZ0"},
    {"Spain", "ESP"},
    {"Brazil", "BRA"},
    {"India", "IND"},
    {"China", "CHI"},
    {"Japan", "JAP"},
    {"South_Korea", "SK0"},
};

}  // namespace

bool MakeChatPictures() {
  // && stops at the first failed Save, so later pictures are not written.
  bool ok = Save("GNew", NewBadge()) &&
            Save("AdvButR", RefreshButton(QColor(255, 140, 120), QColor(180, 20, 20))) &&
            Save("AdvButG", RefreshButton(QColor(150, 240, 140), QColor(20, 140, 40))) &&
            Save("FaceMan16", Face(false)) && Save("FaceWoman16", Face(true)) &&
            Save("GNews072", Newspaper()) && Save("GChat072", ChatBubbles()) &&
            Save("GFlag_Unknown", SmallFlag(UnknownFlag()));
  for (const auto& [wire, code] : kFlags) {
    // Flag is still called for every entry, but once ok is false no further file is written. A
    // null flag counts as a failure of the whole run.
    const QImage flag = radio_pictures::Flag(code);
    ok = ok && !flag.isNull() && Save(QString("GFlag_") + wire, SmallFlag(flag));
  }
  return ok;
}

}  // namespace pictures
