// The generator of the card libraries (VelCards06A/B/C.rcc, VelBackG03.rcc): deck faces
// rendered from free SVG decks, back sets and table backgrounds drawn here. Every file it
// writes is recorded so that the resource list names exactly what was made.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace cards {

// Writes OUTDIR/name.png (or .jpg) through a temporary file and records it.
bool SavePng(const QString& name, const QImage& image);
bool SaveJpeg(const QString& name, const QImage& image);
// Copies a source file into the library under the given name and records it.
bool CopyInto(const QString& source, const QString& name);
void SetOutputDir(const QString& dir);
QStringList Written();

// One deck of the library: its three-letter code, the face shape, and which cards it holds
// (all of seven to ace, or only the court cards when it borrows the others).
struct DeckSource {
  QString code;
  QString svg;
  bool narrow = false;
  bool courtsOnly = false;
};
bool MakeDeck(const DeckSource& deck);
bool MakeBackSets();
bool MakeBackgrounds();

}  // namespace cards
