// The deck styles, back sets and backgrounds the options offer, and where their pictures
// are: the program itself or one of the card libraries, under which picture names.
#pragma once

#include <QDate>
#include <QString>

namespace klondar::table {

inline constexpr int kDeckStyles = 48;  // 0 is the program's own deck
inline constexpr int kBackSets = 13;    // 0 is the program's own backs

struct DeckStyle {
  int library;             // 0 the program, 1..3 VelCards06A, B, C
  const char* code;        // the deck's own code: its court cards
  const char* numberCode;  // where its number cards (7 to 10) come from
  const char* aceCode;     // where its aces come from
  bool narrow;             // narrow faces: cards 61 wide at scale 1 instead of 71
  bool made;               // our libraries hold it (a free deck of that style exists)
};

// The style of a deck index; an index out of range is the program's own deck.
const DeckStyle& DeckStyleAt(int index);
// "VelCards06A.rcc" for library 1 .. "VelCards06C.rcc" for 3.
QString DeckLibraryFile(int library);
inline constexpr const char* kBackLibraryFile = "VelCards06B.rcc";
inline constexpr const char* kBackgroundLibraryFile = "VelBackG03.rcc";

// The face picture of rank part ("07" .. "5A") and suit part ("Ch" .. "Pi") in a deck,
// small or large: "Ch5A", "Pi4KRoyB", "Ch07ModB" (numbers and aces as the deck borrows).
QString DeckFaceName(int deck, const QString& suitPart, const QString& rankPart, bool large);

// The set's code ("Cl1" .. "Rus"; empty for set 0) and how many backs it has (7 or 10).
QString BackSetCode(int set);
int BackCount(int set);
// The back picture: base "Ob01Mo" .. "Ob10XX", "R" when turned, the set code, the size:
// "" small, "B" large for wide faces, "U" large for narrow faces. The program's own backs
// have only the small and the "B" size.
QString BackName(int set, int back, bool turned, bool large, bool narrow);
// The back of this game (1-based): the weekday's (Monday 1 .. Sunday 7), the seventh with
// "Always one", a random one of ten (random in 0..9) for the sets of ten backs.
int ChooseBack(int set, bool alwaysOne, QDate today, int random);

// The background picture of kind 1..10 and variant 0..6: "Fon03Re", "Fon03ReB"; kind 2,
// variant 0 is the program's own "FonG" / "FonGB".
QString BackgroundName(int kind, int variant, bool large);
bool BackgroundIsOwn(int kind, int variant);

}  // namespace klondar::table
