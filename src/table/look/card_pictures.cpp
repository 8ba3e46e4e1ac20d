/*
 * Builds and keeps the pixmaps of card faces, card backs and the table background at the sizes a
 * WindowGeometry gives. Faces come from the program's own deck or from a deck library. They are
 * drawn from SVG when large pictures or a pixel ratio other than 1 call for it, and are otherwise
 * scaled from PNGs; a library deck with any card missing falls back to the own faces. The face
 * loads store the size and the large and narrow flags that LoadBacks then uses, so backs take
 * their size from the last faces loaded. The Load functions return false when they fell back to
 * the own pictures instead of those asked for.
 */
#include "table/look/card_pictures.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <memory>

#include "table/look/deck_styles.h"
#include "table/look/pictures.h"
#include "table/look/resource_library.h"

namespace klondar::table {
namespace {

// The two-letter suit part of the own picture names; nullptr for anything that is no suit.
const char* SuitPart(char suit) {
  switch (suit) {
    case kHearts:
      return "Ch";
    case kDiamonds:
      return "Bu";
    case kClubs:
      return "Kr";
    case kSpades:
      return "Pi";
    default:
      return nullptr;
  }
}

// The two-character rank part of those names; nullptr for anything else, which makes
// FacePictureName empty.
const char* RankPart(char rank) {
  switch (rank) {
    case kSeven:
      return "07";
    case kEight:
      return "08";
    case kNine:
      return "09";
    case kTen:
      return "10";
    case kJack:
      return "2J";
    case kQueen:
      return "3Q";
    case kKing:
      return "4K";
    case kAce:
      return "5A";
    default:
      return nullptr;
  }
}

// The element of a card in the free SVG decks: "1_heart" .. "king_spade".
QString VectorId(CardCode card) {
  QString rank;
  switch (card.rank) {
    case kJack:
      rank = "jack";
      break;
    case kQueen:
      rank = "queen";
      break;
    case kKing:
      rank = "king";
      break;
    case kAce:
      rank = "1";
      break;
    case kTen:
      rank = "10";
      break;
    default:
      // Seven to nine use the rank's character as it stands.
      rank = QString(QChar(card.rank));
      break;
  }
  // Any suit not named here maps to "spade".
  const char* suit = card.suit == kHearts     ? "heart"
                     : card.suit == kDiamonds ? "diamond"
                     : card.suit == kClubs    ? "club"
                                              : "spade";
  return rank + "_" + suit;
}

// The face drawn from its vector source at exactly the pixels it covers on the screen.
QPixmap Rendered(QSvgRenderer& deck, const QString& id, QSize size, double pixelRatio) {
  // Device pixels are the logical size times the ratio, rounded: 71x96 at 1.5 gives 107x144. The
  // image's device pixel ratio then makes it paint at 71x96.
  const QSize pixels(static_cast<int>(std::lround(size.width() * pixelRatio)),
                     static_cast<int>(std::lround(size.height() * pixelRatio)));
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  deck.render(&painter, id, QRectF(QPointF(0, 0), QSizeF(pixels)));
  painter.end();
  image.setDevicePixelRatio(pixelRatio);
  return QPixmap::fromImage(image);
}

// A null image stays null, which callers test with isNull. An image of the right size is used
// unscaled; any other is stretched without keeping its aspect.
QPixmap Scaled(const QImage& image, QSize size) {
  if (image.isNull()) return {};
  if (image.size() == size) return QPixmap::fromImage(image);
  return QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// Where a library's files lie once it is registered: ":/VelCards06A/".
QString LibraryRoot(const QString& fileName) {
  return ":/" + QFileInfo(fileName).completeBaseName() + "/";
}

// Vector drawing is used for large pictures or for any pixel ratio other than exactly 1.
bool VectorWanted(const WindowGeometry& geometry, double pixelRatio) {
  return geometry.largePictures || pixelRatio != 1.0;
}

}  // namespace

// The large picture's name is the small one's with "B" appended.
QString FacePictureName(CardCode card, bool large) {
  const char* suit = SuitPart(card.suit);
  const char* rank = RankPart(card.rank);
  if (suit == nullptr || rank == nullptr) return {};
  return QString(suit) + rank + (large ? "B" : "");
}

// Always the own set 0, not narrow.
QString BackPictureName(int dayOfWeek, bool large, bool turned) {
  return BackName(0, dayOfWeek, turned, large, false);
}

int CardWidthFor(const WindowGeometry& geometry, bool narrow) {
  // As GeometryFor sizes the wide cards; the geometry's own width may be a narrow deck's.
  const int atScaleOne = narrow ? 61 : 71;
  // Fixed widths from scale 2 up. From 1.3 up to 2 the width is scaled and rounded, e.g. 71 at 1.5
  // gives 107; below 1.3 it stays unscaled.
  if (geometry.s >= 2.0) return narrow ? 126 : 146;
  if (geometry.s >= 1.3) return static_cast<int>(std::lround(atScaleOne * geometry.s));
  return atScaleOne;
}

// Own faces at ratio 1, and set-0 backs for the weekday (Qt's 1 for Monday to 7 for Sunday), with
// 7 when the date is invalid.
void CardPictures::Load(const WindowGeometry& geometry, QDate today) {
  LoadOwnFaces(geometry, 1.0);
  LoadBacks(0, today.isValid() ? today.dayOfWeek() : 7, {});
}

// The size and flags are recorded first because LoadBacks and LoadDeck's reuse check read them;
// facesDeck_ 0 marks the own deck.
void CardPictures::LoadOwnFaces(const WindowGeometry& geometry, double pixelRatio) {
  size_ = QSize(CardWidthFor(geometry, false), geometry.cardHeight);
  largePictures_ = geometry.largePictures;
  narrow_ = false;
  facesDeck_ = 0;
  facesRatio_ = pixelRatio;
  faces_.clear();
  QSvgRenderer vector;
  // When vector drawing is not wanted or the file fails to load, the renderer stays invalid and
  // the scaled PNGs are used.
  if (VectorWanted(geometry, pixelRatio)) vector.load(QStringLiteral(":/pictures/Classical.svgz"));
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 8; ++rank) {
      const CardCode card = MakeCard(kRanks[rank], kSuits[suit]);
      faces_[{card.rank, card.suit}] =
          vector.isValid() ? Rendered(vector, VectorId(card), size_, pixelRatio)
                           : PictureScaled(FacePictureName(card, geometry.largePictures), size_);
    }
  }
}

bool CardPictures::LoadDeck(int deck, const WindowGeometry& geometry, double pixelRatio,
                            const QStringList& folders) {
  const DeckStyle& style = DeckStyleAt(deck);
  // Rendering a deck from its SVG takes a noticeable moment: every game would wait for it.
  const QSize wanted(CardWidthFor(geometry, style.narrow), geometry.cardHeight);
  if (deck == facesDeck_ && pixelRatio == facesRatio_ && wanted == size_ &&
      geometry.largePictures == largePictures_ && !faces_.empty()) {
    return true;
  }
  // A deck with no library or out of range gets the own faces, which counts as success only for
  // deck 0.
  if (style.library == 0 || deck < 0 || deck >= kDeckStyles) {
    LoadOwnFaces(geometry, pixelRatio);
    return deck == 0;
  }
  const QString file = DeckLibraryFile(style.library);
  const ResourceLibrary library(file, folders);
  const QString root = LibraryRoot(file);
  const QSize size(CardWidthFor(geometry, style.narrow), geometry.cardHeight);
  const bool vector = VectorWanted(geometry, pixelRatio);
  // One renderer per borrowed deck code, created on first use and shared by all of that deck's
  // cards.
  std::map<QString, std::unique_ptr<QSvgRenderer>> sources;
  std::map<std::pair<char, char>, QPixmap> faces;
  bool complete = library.Loaded();
  // The loops stop at the first card that yields no face.
  for (int suit = 1; suit <= 4 && complete; ++suit) {
    for (int rank = 1; rank <= 8 && complete; ++rank) {
      const CardCode card = MakeCard(kRanks[rank], kSuits[suit]);
      // The picture's name ends in the code of the deck it is borrowed from.
      const QString small = DeckFaceName(deck, SuitPart(card.suit), RankPart(card.rank), false);
      // Everything after the name's first four characters is taken as the code.
      const QString code = small.mid(4);
      QPixmap face;
      if (vector) {
        auto& source = sources[code];
        if (!source) source = std::make_unique<QSvgRenderer>(root + code + ".svgz");
        if (source->isValid() && source->elementExists(VectorId(card))) {
          face = Rendered(*source, VectorId(card), size, pixelRatio);
        }
      }
      // The PNG is tried per card when vector drawing is off, the file is invalid or it lacks the
      // card's element.
      if (face.isNull()) {
        face = Scaled(QImage(root + small + (geometry.largePictures ? "B" : "") + ".png"), size);
      }
      complete = !face.isNull();
      faces[{card.rank, card.suit}] = face;
    }
  }
  // Any missing face replaces the whole set with the own faces.
  if (!complete) {
    LoadOwnFaces(geometry, pixelRatio);
    return false;
  }
  // Only a complete deck replaces the kept faces and their size, flags, deck and ratio.
  faces_ = std::move(faces);
  size_ = size;
  largePictures_ = geometry.largePictures;
  narrow_ = style.narrow;
  facesDeck_ = deck;
  facesRatio_ = pixelRatio;
  return true;
}

// Both the upright and the turned back must load. The turned one is scaled to the transposed size,
// for a card lying crosswise.
bool CardPictures::LoadBacks(int set, int back, const QStringList& folders) {
  const auto take = [&](const QString& root, int s) {
    const QImage upright(root + BackName(s, back, false, largePictures_, narrow_) + ".png");
    const QImage turned(root + BackName(s, back, true, largePictures_, narrow_) + ".png");
    if (upright.isNull() || turned.isNull()) return false;
    back_ = Scaled(upright, size_);
    turnedBack_ = Scaled(turned, size_.transposed());
    return true;
  };
  // Sets 1 to kBackSets-1 come from the library. A failed library set or set 0 loads the own set
  // 0, and the result is true only when set 0 was asked for.
  if (set > 0 && set < kBackSets) {
    const ResourceLibrary library(kBackLibraryFile, folders);
    if (library.Loaded() && take(LibraryRoot(kBackLibraryFile), set)) return true;
  }
  take(":/pictures/", 0);
  return set == 0;
}

bool CardPictures::LoadBackground(int kind, int variant, const WindowGeometry& geometry,
                                  const QStringList& folders) {
  const bool large = geometry.largePictures;
  // Own backgrounds skip the library. Any failure falls back to kind 2, variant 0 from the own
  // pictures, stretched over the client area.
  if (!BackgroundIsOwn(kind, variant)) {
    const ResourceLibrary library(kBackgroundLibraryFile, folders);
    const QImage picture(LibraryRoot(kBackgroundLibraryFile) +
                         BackgroundName(kind, variant, large) + ".jpg");
    if (library.Loaded() && !picture.isNull()) {
      background_ = Scaled(picture, geometry.client);
      return true;
    }
  }
  background_ =
      Scaled(QImage(":/pictures/" + BackgroundName(2, 0, large) + ".png"), geometry.client);
  return kind == 2 && variant == 0;
}

// An unknown card returns the empty none_ pixmap.
const QPixmap& CardPictures::Face(CardCode card) const {
  const auto it = faces_.find({card.rank, card.suit});
  return it == faces_.end() ? none_ : it->second;
}

}  // namespace klondar::table
