/*
 * Loads the deck, then the backs, then the background into one CardPictures. Each choice that
 * fails is reset in the setup to the program's own, and its missing library file goes into the
 * outcome. The deck goes first because LoadBacks takes the card size and face width of the last
 * LoadDeck.
 */
#include "table/look/card_setup.h"

#include "table/look/deck_styles.h"
#include "table/look/resource_library.h"
#include "table/look/words.h"

namespace klondar::table {
namespace {

// A library counts as missing when none of the folders holds it; a library that is there
// but lacks the chosen pictures resets the choice without naming a file.
void NoteMissing(CardSetupOutcome& outcome, const QString& file, const QStringList& folders) {
  // The back library and deck library 2 are both VelCards06B.rcc, so a file met twice is listed
  // only once.
  if (outcome.missingFiles.contains(file)) return;
  if (!ResourceLibrary(file, folders).Loaded()) outcome.missingFiles << file;
}

}  // namespace

CardSetupOutcome LoadCardSetup(CardPictures& cards, CardSetup& setup, int back,
                               const WindowGeometry& geometry, double pixelRatio,
                               const QStringList& folders) {
  CardSetupOutcome outcome;
  if (!cards.LoadDeck(setup.deck, geometry, pixelRatio, folders)) {
    const DeckStyle& style = DeckStyleAt(setup.deck);
    // The program's own deck, library 0, has no file to name.
    if (style.library != 0) NoteMissing(outcome, DeckLibraryFile(style.library), folders);
    setup.deck = 0;
    outcome.deckReset = true;
  }
  if (!cards.LoadBacks(setup.backSet, back, folders)) {
    NoteMissing(outcome, kBackLibraryFile, folders);
    setup.backSet = 0;
    outcome.backsReset = true;
  }
  if (!cards.LoadBackground(setup.backgroundKind, setup.backgroundVariant, geometry, folders)) {
    NoteMissing(outcome, kBackgroundLibraryFile, folders);
    setup.backgroundKind = 2;
    setup.backgroundVariant = 0;
    outcome.backgroundReset = true;
  }
  return outcome;
}

QString MissingLibraryMessage(const QString& fileName) {
  return Text(Word::kCantFindTheFile) + " " + fileName;
}

QString DeckListEntry(int deck, const QString& name) {
  if (DeckStyleAt(deck).made) return name;
  return name + " (" + Text(Word::kNotAvailable) + ")";
}

}  // namespace klondar::table
