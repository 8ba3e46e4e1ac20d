// Card faces, the back of the game and the table background, ready at the card size of the
// window. The program's own deck, backs and background are built in; the others come from
// the card libraries, which are loaded only while their pictures are taken.
#pragma once

#include <QDate>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <map>

#include "engine/card.h"
#include "table/look/window_geometry.h"

namespace klondar::table {

// "Ch5A" (ace of hearts, small) or "Ch5AB" (large); empty for a code that is no card.
QString FacePictureName(CardCode card, bool large);
// The back of the weekday (Monday the first .. Sunday the seventh): "Ob03We", "Ob03WeB";
// turned backs lie sideways: "Ob03WeR", "Ob03WeRB".
QString BackPictureName(int dayOfWeek, bool large, bool turned);
// The card width of a deck at this window size: narrow faces are 61 wide at scale 1,
// [61 s] scaled and 126 with the large pictures unscaled.
int CardWidthFor(const WindowGeometry& geometry, bool narrow);

class CardPictures {
 public:
  // The program's own deck and the back of the day, for the geometry's card size.
  void Load(const WindowGeometry& geometry, QDate today);

  // Fills the faces of deck 0..47 at the card size of this geometry and deck, for a screen
  // of the given device pixel ratio. Decks with a vector source are rendered from it at the
  // size shown when the pictures are large or the screen is dense. On failure (the library
  // is not among the folders, or does not hold the deck) the program's own deck is loaded
  // and false returned.
  bool LoadDeck(int deck, const WindowGeometry& geometry, double pixelRatio,
                const QStringList& folders);
  // Fills the back (1-based within the set) of back set 0..12 at the card size and face width
  // of the last LoadDeck; on failure (no library) the program's own back of that place, and
  // false.
  bool LoadBacks(int set, int back, const QStringList& folders);
  // The table background of kind 1..10 and variant 0..6 at the geometry's client size; on
  // failure the program's own, and false.
  bool LoadBackground(int kind, int variant, const WindowGeometry& geometry,
                      const QStringList& folders);

  const QPixmap& Face(CardCode card) const;
  const QPixmap& Back() const { return back_; }
  const QPixmap& TurnedBack() const { return turnedBack_; }
  // Null until a background is loaded.
  const QPixmap& Background() const { return background_; }
  QSize CardSize() const { return size_; }
  bool NarrowFaces() const { return narrow_; }

 private:
  void LoadOwnFaces(const WindowGeometry& geometry, double pixelRatio);

  std::map<std::pair<char, char>, QPixmap> faces_;
  QPixmap back_;
  QPixmap turnedBack_;
  QPixmap background_;
  QPixmap none_;
  QSize size_{71, 96};
  bool largePictures_ = false;
  bool narrow_ = false;
  // What the faces hold now: a deck loaded again at the same size and ratio is kept.
  int facesDeck_ = -1;
  double facesRatio_ = 0.0;
};

}  // namespace klondar::table
