// A library deck from a free SVG deck: every face at the small and the large card size of
// its shape, and the SVG itself, from which the game renders the faces at the size shown.
#include <QPainter>
#include <QSvgRenderer>

#include "card_library.h"

namespace cards {
namespace {

const char* const kSuitParts[] = {"Ch", "Bu", "Kr", "Pi"};
const char* const kSuitIds[] = {"heart", "diamond", "club", "spade"};
// Seven to ace: picture rank part and the element name in the SVG deck.
const char* const kRankParts[] = {"07", "08", "09", "10", "2J", "3Q", "4K", "5A"};
const char* const kRankIds[] = {"7", "8", "9", "10", "jack", "queen", "king", "1"};

QImage Render(QSvgRenderer& deck, const QString& id, int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  deck.render(&painter, id, QRectF(0, 0, width, height));
  return image;
}

}  // namespace

bool MakeDeck(const DeckSource& source) {
  QSvgRenderer deck(source.svg);
  if (!deck.isValid()) return false;
  // Wide faces are 71 x 96 small and 146 x 198 large, narrow ones 61 x 96 and 126 x 198.
  const int smallWidth = source.narrow ? 61 : 71;
  const int largeWidth = source.narrow ? 126 : 146;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 0; rank < 8; ++rank) {
      const bool court = rank >= 4 && rank <= 6;
      if (source.courtsOnly && !court) continue;
      const QString id = QString("%1_%2").arg(kRankIds[rank], kSuitIds[suit]);
      if (!deck.elementExists(id)) return false;
      const QString name = QString(kSuitParts[suit]) + kRankParts[rank] + source.code;
      if (!SavePng(name, Render(deck, id, smallWidth, 96)) ||
          !SavePng(name + "B", Render(deck, id, largeWidth, 198))) {
        return false;
      }
    }
  }
  return CopyInto(source.svg, source.code + ".svgz");
}

}  // namespace cards
