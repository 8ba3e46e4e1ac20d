/*
 * Draws a small flag for each language index and shows the languages in a list whose rows a
 * delegate paints. LanguageFlag builds one 14 x 12 pixmap from bands, rectangles, a star, a disc
 * or a wedge chosen by the index, then frames it. The delegate fetches each flag by row number,
 * which works because the list adds the languages in index order from 0.
 */
#include "table/dialogs/language_list.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <cmath>

#include "storage/settings.h"
#include "table/look/words.h"

namespace klondar::table {
namespace {

constexpr int kFlagWidth = 14;
constexpr int kFlagHeight = 12;

// Integer division makes the bands meet without gaps and end exactly at the edge. For example,
// three vertical bands over 14 pixels start at 0, 4 and 9, with widths 4, 5 and 5.
void Stripes(QPainter& p, const std::initializer_list<QColor>& colours, bool vertical) {
  const int n = static_cast<int>(colours.size());
  int i = 0;
  for (const QColor& c : colours) {
    if (vertical) {
      const int x0 = kFlagWidth * i / n;
      const int x1 = kFlagWidth * (i + 1) / n;
      p.fillRect(x0, 0, x1 - x0, kFlagHeight, c);
    } else {
      const int y0 = kFlagHeight * i / n;
      const int y1 = kFlagHeight * (i + 1) / n;
      p.fillRect(0, y0, kFlagWidth, y1 - y0, c);
    }
    ++i;
  }
}

// Ten points, 36 degrees apart, alternate between the full radius and 0.4 of it to make a
// five-pointed star. The first point, at -90 degrees, lies straight above the centre.
QPolygonF Star(QPointF centre, double radius) {
  QPolygonF star;
  for (int k = 0; k < 10; ++k) {
    const double r = k % 2 == 0 ? radius : radius * 0.4;
    const double a = -M_PI / 2 + k * M_PI / 5;
    star << centre + QPointF(r * std::cos(a), r * std::sin(a));
  }
  return star;
}

void DrawFlag(QPainter& p, int language) {
  const QColor red(206, 17, 38);
  const QColor blue(0, 57, 166);
  const QColor white(Qt::white);
  switch (language) {
    case 0: {  // the Union flag, simplified to its crosses
      p.fillRect(0, 0, kFlagWidth, kFlagHeight, QColor(1, 33, 105));
      // Order matters here: the thin red diagonals go over the wider white ones, then the 4-pixel
      // white cross and the 2-pixel red cross cover the middle.
      p.setPen(QPen(white, 3));
      p.drawLine(0, 0, kFlagWidth, kFlagHeight);
      p.drawLine(0, kFlagHeight, kFlagWidth, 0);
      p.setPen(QPen(red, 1));
      p.drawLine(0, 0, kFlagWidth, kFlagHeight);
      p.drawLine(0, kFlagHeight, kFlagWidth, 0);
      p.fillRect(5, 0, 4, kFlagHeight, white);
      p.fillRect(0, 4, kFlagWidth, 4, white);
      p.fillRect(6, 0, 2, kFlagHeight, red);
      p.fillRect(0, 5, kFlagWidth, 2, red);
      break;
    }
    case 1:
      Stripes(p, {white, blue, red}, false);
      break;
    case 2:
      Stripes(p, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false);
      break;
    case 3:
      Stripes(p, {QColor(0, 85, 164), white, QColor(239, 65, 53)}, true);
      break;
    case 4:
      p.fillRect(0, 0, kFlagWidth, kFlagHeight, QColor(170, 21, 27));
      p.fillRect(0, 3, kFlagWidth, 6, QColor(241, 191, 0));
      break;
    case 5:
      p.fillRect(0, 0, kFlagWidth, kFlagHeight, QColor(222, 41, 16));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 222, 0));
      p.drawPolygon(Star({3.5, 3.5}, 2.8));
      break;
    case 6:
      Stripes(p, {QColor(0, 146, 70), white, QColor(206, 43, 55)}, true);
      break;
    case 7: {
      Stripes(p, {white, QColor(215, 20, 26)}, false);
      QPainterPath wedge;
      wedge.moveTo(0, 0);
      wedge.lineTo(7, kFlagHeight / 2.0);
      wedge.lineTo(0, kFlagHeight);
      wedge.closeSubpath();
      p.fillPath(wedge, QColor(17, 69, 126));
      break;
    }
    case 8:
      p.fillRect(0, 0, kFlagWidth, kFlagHeight, white);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(188, 0, 45));
      p.drawEllipse(QPointF(7, 6), 3.5, 3.5);
      break;
    case 9: {
      p.fillRect(0, 0, kFlagWidth, kFlagHeight, white);
      p.setPen(Qt::NoPen);
      const QRectF disc(4, 3, 6, 6);
      p.setBrush(QColor(205, 46, 58));
      // Qt pie angles are in sixteenths of a degree, counted counterclockwise from three o'clock,
      // so the first half-disc is the upper one and the second the lower one.
      p.drawPie(disc, 0, 180 * 16);
      p.setBrush(QColor(0, 71, 160));
      p.drawPie(disc, 180 * 16, 180 * 16);
      // The four trigrams, as short bars in the corners.
      p.setBrush(Qt::black);
      for (const QPointF corner :
           {QPointF(1.5, 1.5), QPointF(11, 1.5), QPointF(1.5, 9), QPointF(11, 9)}) {
        p.drawRect(QRectF(corner, QSizeF(1.5, 1.5)));
      }
      break;
    }
    // Any other index leaves the flag transparent, so only its frame shows.
    default:
      break;
  }
}

// Rows drawn owner-style: the flag at (left + 2, top + 2), the name from 20 pixels on.
class FlagDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The row is painted by hand, so the selection colours come from the palette, and the row
    // number is taken as the language index.
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    p->fillRect(option.rect, selected ? palette.highlight() : palette.base());
    p->drawPixmap(option.rect.left() + 2, option.rect.top() + 2, LanguageFlag(index.row()));
    p->setPen(selected ? palette.highlightedText().color() : palette.text().color());
    p->setFont(option.font);
    const QRect text = option.rect.adjusted(20, 0, -2, 0);
    p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                index.data(Qt::DisplayRole).toString());
  }

  // Rows are at least 16 pixels high, enough for the 12-pixel flag with 2-pixel margins. They are
  // also 20 pixels wider, for the flag column that the text starts after.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), kFlagHeight + 4));
    size.setWidth(size.width() + 20);
    return size;
  }
};

}  // namespace

QPixmap LanguageFlag(int language) {
  QPixmap flag(kFlagWidth, kFlagHeight);
  flag.fill(Qt::transparent);
  QPainter p(&flag);
  p.setRenderHint(QPainter::Antialiasing);
  DrawFlag(p, language);
  // Antialiasing is switched off for the frame so its 1-pixel translucent line lands on whole
  // pixels. The rectangle stops one pixel short because its outline covers the right and bottom
  // edges.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(0, 0, 0, 90));
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, kFlagWidth - 1, kFlagHeight - 1);
  return flag;
}

LanguageList::LanguageList(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new FlagDelegate(this));
  // Row i is language i, and the delegate's flag lookup depends on this order.
  for (int language = 0; language < storage::kLanguageCount; ++language) {
    addItem(LanguageName(language));
  }
}

}  // namespace klondar::table
