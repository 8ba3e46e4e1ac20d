// Loading the player's deck, back set and background together, as a game starts or the
// window changes size: a choice whose library cannot be found falls back to the program's
// own pictures and is reset, and the missing file is named once.
#pragma once

#include <QString>
#include <QStringList>

#include "table/look/card_pictures.h"

namespace klondar::table {

struct CardSetup {
  int deck = 0;
  int backSet = 0;
  int backgroundKind = 2;
  int backgroundVariant = 0;
};

struct CardSetupOutcome {
  QStringList missingFiles;  // library files not found, each once, in the order met
  bool deckReset = false;
  bool backsReset = false;
  bool backgroundReset = false;
};

// Loads the deck, the back `back` of the set and the background for this geometry; resets
// in `setup` every choice that could not be loaded to the program's own (deck 0, back set 0,
// background kind 2 variant 0).
CardSetupOutcome LoadCardSetup(CardPictures& cards, CardSetup& setup, int back,
                               const WindowGeometry& geometry, double pixelRatio,
                               const QStringList& folders);

// "Can`t find the file" + " " + the library's file name, in the current language.
QString MissingLibraryMessage(const QString& fileName);

// The deck list of the options: each style's name, marked when no library of ours holds it.
QString DeckListEntry(int deck, const QString& name);

}  // namespace klondar::table
