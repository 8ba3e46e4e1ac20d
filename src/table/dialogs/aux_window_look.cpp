/*
 * Paints the shared look of the auxiliary windows: the button-face background, a header in one of
 * three designs (1 a grey plate, 2 a picture cap, 3 a red ribbon), and the scroll picture below
 * it. It also shrinks fonts until a text fits. Windows call HeaderHeight to place their widgets
 * and PaintHeader or PaintScrollPage in paintEvent. Both fold the design through ShownDesign, so
 * layout and painting agree.
 */
#include "table/dialogs/aux_window_look.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainterPath>
#include <cstdlib>

#include "table/look/font_roles.h"
#include "table/look/pictures.h"

namespace klondar::table {
namespace {

constexpr int kCapHeight = 64;
// The cap pictures are decorated only this far in from each end.
constexpr int kCapEnd = 40;

// The cap picture drawn onto area: its ends as they are, its middle stretched.
void DrawCap(QPainter& p, const QRect& area) {
  // The cap closer in width wins: an area 630 wide is 80 from 550 and 330 from 300, so GCap550. A
  // tie picks GCap300.
  const bool wide = std::abs(area.width() - 550) < std::abs(area.width() - 300);
  const QPixmap cap = Picture(wide ? "GCap550" : "GCap300");
  if (cap.isNull()) return;
  if (area.size() == cap.size()) {
    p.drawPixmap(area.topLeft(), cap);
    return;
  }
  // The ends are drawn at their own width and stretched only in height. At most half the width
  // goes to each end, so a narrow area is split between its two ends.
  const int end = std::min(kCapEnd, area.width() / 2);
  const int h = cap.height();
  p.drawPixmap(QRect(area.left(), area.top(), end, area.height()), cap, QRect(0, 0, end, h));
  p.drawPixmap(QRect(area.left() + end, area.top(), area.width() - 2 * end, area.height()), cap,
               QRect(end, 0, cap.width() - 2 * end, h));
  p.drawPixmap(QRect(area.right() + 1 - end, area.top(), end, area.height()), cap,
               QRect(cap.width() - end, 0, end, h));
}

// A red ribbon with swallow-tailed ends, its band across the middle half of the area.
void DrawRibbon(QPainter& p, const QRect& area) {
  const double top = area.top() + area.height() / 4.0;
  // The band fills the middle half: for the 340 x 100 design 3 area it runs from y 25 to 75.
  const double bottom = area.top() + area.height() * 3 / 4.0;
  const double left = area.left() + 1;
  const double right = area.right();
  // The notch is at most 20 and at most an eighth of the width: 340 / 8 = 42.5, so the notch is
  // 20.
  const double notch = std::min(20.0, area.width() / 8.0);
  QPainterPath ribbon;
  ribbon.moveTo(left, top);
  ribbon.lineTo(right, top);
  ribbon.lineTo(right - notch, (top + bottom) / 2);
  ribbon.lineTo(right, bottom);
  ribbon.lineTo(left, bottom);
  ribbon.lineTo(left + notch, (top + bottom) / 2);
  ribbon.closeSubpath();
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, QColor(220, 40, 40));
  g.setColorAt(1, QColor(130, 10, 20));
  p.fillPath(ribbon, g);
  p.setPen(QPen(QColor(80, 0, 0), 2));
  p.drawPath(ribbon);
}

}  // namespace

// Design numbers other than 1 and 3, including 0 and negatives, become 2.
int ShownDesign(int design) { return design == 1 || design == 3 ? design : 2; }

void FitToWidth(QFont& font, const QString& text, int width) {
  // Shrinks one pixel at a time and stops at 8 even if the text still does not fit. The font must
  // already have a pixel size.
  while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > width) {
    font.setPixelSize(font.pixelSize() - 1);
  }
}

void FitToLines(QFont& font, const QString& text, int width, int lines) {
  const auto height = [&] {
    // Lays the text out word-wrapped in the given width, with a practically unlimited height, to
    // measure how tall it is.
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, width, 1 << 16), Qt::TextWordWrap, text)
        .height();
  };
  // Shrinks until the wrapped height fits in the given number of line spacings, stopping at 8
  // pixels.
  while (font.pixelSize() > 8 && height() > lines * QFontMetrics(font).lineSpacing()) {
    font.setPixelSize(font.pixelSize() - 1);
  }
}

int HeaderHeight(int design) {
  switch (ShownDesign(design)) {
    case 1:
      return 50;
    case 3:
      return 100;
    default:
      return kCapHeight;
  }
}

QRect HeaderArea(int design, int width) {
  switch (ShownDesign(design)) {
    case 1:
      return {0, 0, width, HeaderHeight(1)};
    case 3:
      // The ribbon is a centred 340-pixel band rather than the full width: at width 640 it starts
      // at x 150.
      return {width / 2 - 170, 0, 340, HeaderHeight(3)};
    default:
      // The cap keeps a 5-pixel margin each side: width 720 gives 5 to 714.
      return {5, 0, width - 10, kCapHeight};
  }
}

void PaintScrollPage(QPainter& p, int design, QSize window, const QString& word, int textSize) {
  p.fillRect(QRect(QPoint(0, 0), window), ButtonFace());
  PaintHeader(p, design, window.width(), word, textSize);
  const int top = HeaderHeight(design);
  // The scroll starts 4 pixels below the header and stops 52 pixels above the bottom, leaving room
  // for the Ok button.
  PaintScroll(p, QRect(5, top + 4, window.width() - 10, window.height() - top - 56));
}

QColor ButtonFace() { return {236, 233, 216}; }

void DrawShadowedText(QPainter& p, const QRect& rect, const QString& text, const QColor& colour) {
  // The shadow is the colour at half strength in each channel, drawn one pixel down and right, and
  // drawn first so the main text covers it.
  p.setPen(QColor(colour.red() / 2, colour.green() / 2, colour.blue() / 2));
  p.drawText(rect.translated(1, 1), Qt::AlignCenter, text);
  p.setPen(colour);
  p.drawText(rect, Qt::AlignCenter, text);
}

void PaintHeader(QPainter& p, int design, const QRect& area, const QString& word, int textSize) {
  const int d = ShownDesign(design);
  // save and restore keep the render hints, font and pen from leaking into the caller's painting.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QFont font("serif");
  font.setBold(true);
  if (d == 1) {
    // A plain grey plate with a thin rule under it and the word in dark red.
    QLinearGradient g(0, area.top(), 0, area.bottom());
    g.setColorAt(0, QColor(214, 214, 218));
    g.setColorAt(1, QColor(176, 176, 182));
    p.fillRect(area, g);
    p.fillRect(QRect(area.left(), area.bottom() - 1, area.width(), 2), QColor(120, 120, 128));
    // Designs 1 and 3 use three quarters of textSize: 36 becomes 27 before FontHeightFor.
    font.setPixelSize(FontHeightFor(textSize * 3 / 4, FontRole::kSerif));
    FitToWidth(font, word, area.width() - 24);
    p.setFont(font);
    p.setPen(QColor(139, 0, 0));
    p.drawText(area, Qt::AlignCenter, word);
  } else if (d == 2) {
    DrawCap(p, area);
    font.setPixelSize(FontHeightFor(textSize, FontRole::kSerif));
    // The width left for the word leaves out both decorated ends of the cap.
    FitToWidth(font, word, area.width() - 2 * kCapEnd);
    p.setFont(font);
    // Centres the font height in the 64-pixel cap and lifts it by 2: a 30-pixel font starts 15
    // pixels down.
    const int top = (kCapHeight - font.pixelSize()) / 2 - 2;
    const QRect line(area.left(), area.top() + top, area.width(), QFontMetrics(font).height());
    DrawShadowedText(p, line, word, QColor(255, 230, 0));
  } else {
    DrawRibbon(p, area);
    font.setPixelSize(FontHeightFor(textSize * 3 / 4, FontRole::kSerif));
    FitToWidth(font, word, area.width() - 60);
    p.setFont(font);
    DrawShadowedText(p, area, word, QColor(255, 240, 200));
  }
  p.restore();
}

void PaintHeader(QPainter& p, int design, int width, const QString& word, int textSize) {
  PaintHeader(p, design, HeaderArea(design, width), word, textSize);
}

void PaintScroll(QPainter& p, const QRect& area) {
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(area, Picture("GSvitok"));
  p.restore();
}

// 3 gives the green lamp, 2 the yellow one, and any other value the red one.
QString LampPictureName(int state) {
  switch (state) {
    case 3:
      return "LampG24";
    case 2:
      return "LampY24";
    default:
      return "LampR24";
  }
}

}  // namespace klondar::table
