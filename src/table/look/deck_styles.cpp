/*
 * Maps the deck, back set and background choices to library files and picture names from fixed
 * tables. Every index lookup clamps: a deck or back set out of range reads entry 0, the program's
 * own, and a back out of range becomes the seventh. Face names borrow number-card and ace codes
 * per deck. Back names join a base, a turn mark, the set code and a size letter.
 */
#include "table/look/deck_styles.h"

#include <array>

namespace klondar::table {
namespace {

// Decks 28 to 39, 41 to 44, 46 and 47 have narrow faces. "made" marks the styles our
// libraries hold: each from a free deck that really is of that style.
constexpr std::array<DeckStyle, kDeckStyles> kDecks = {{
    {0, "", "", "", false, true},  // Classical-1, the program's own
    {1, "Med", "Med", "Med", false, false}, {1, "Mod", "Mod", "Mod", false, true},
    {1, "Anc", "Anc", "Anc", false, true},  {1, "Bar", "Bar", "Bar", false, false},
    {1, "Cel", "Cel", "Cel", false, false}, {1, "Cor", "Mod", "Cor", false, false},
    {1, "Cro", "Mod", "Mod", false, false}, {1, "Eng", "Eng", "Eng", false, false},
    {1, "Fra", "Fra", "Fra", false, false}, {1, "His", "Mod", "Mod", false, true},
    {1, "Nat", "Nat", "Nat", false, false}, {1, "Old", "Old", "Old", false, false},
    {1, "Par", "Mod", "Mod", false, false}, {1, "Roy", "Roy", "Roy", false, true},
    {1, "Poe", "Poe", "Poe", false, false}, {1, "Big", "Big", "Big", false, false},
    {1, "004", "004", "004", false, false}, {1, "Lon", "Lon", "Lon", false, false},
    {1, "Cl2", "Sea", "Sea", false, false}, {1, "Hea", "Sea", "Sea", false, false},
    {1, "Sea", "Sea", "Sea", false, false}, {1, "Rhi", "Rhi", "Rhi", false, false},
    {1, "Me2", "Me2", "Me2", false, false}, {1, "Doo", "Doo", "Doo", false, false},
    {1, "Boy", "Rhi", "Boy", false, false}, {1, "Epi", "Epi", "Epi", false, false},
    {1, "USR", "Big", "USR", false, false}, {1, "Pla", "Pla", "Pla", true, false},
    {1, "SkN", "SkN", "SkN", true, true},   {1, "SkT", "SkT", "SkT", true, false},
    {1, "SkF", "SkF", "SkF", true, true},   {2, "Bel", "Bel", "Bel", true, false},
    {2, "Hun", "Hun", "Hun", true, false},  {2, "Kny", "Kny", "Kny", true, false},
    {2, "Pas", "Pas", "Pas", true, false},  {2, "Rus", "Rus", "Rus", true, false},
    {2, "Sla", "Sla", "Sla", true, false},  {2, "May", "May", "May", true, false},
    {2, "Lub", "Lub", "Lub", true, false},  {3, "Fra", "Fra", "Fra", false, true},
    {3, "Mus", "Mus", "Mus", true, false},  {3, "BS1", "BS1", "BS1", true, false},
    {3, "BS2", "BS2", "BS2", true, false},  {3, "BS3", "BS3", "BS3", true, false},
    {3, "Chi", "Chi", "Chi", false, false}, {3, "BIt", "BIt", "BIt", true, true},
    {3, "Cze", "Cze", "Cze", true, false},
}};

struct BackSet {
  const char* code;
  int backs;
};
// The sets with 10 backs are the ones ChooseBack picks from at random; the others have 7, one per
// weekday.
constexpr std::array<BackSet, kBackSets> kBackSetTable = {{{"", 7},
                                                           {"Cl1", 7},
                                                           {"Cl2", 7},
                                                           {"Car", 7},
                                                           {"Cro", 7},
                                                           {"Che", 7},
                                                           {"Dia", 7},
                                                           {"Kni", 7},
                                                           {"Ani", 10},
                                                           {"Flo", 10},
                                                           {"Pla", 10},
                                                           {"Oth", 10},
                                                           {"Rus", 7}}};

constexpr std::array<const char*, 10> kBackBases = {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th",
                                                    "Ob05Fr", "Ob06Su", "Ob07Su", "Ob08XX",
                                                    "Ob09XX", "Ob10XX"};
constexpr std::array<const char*, 7> kVariantParts = {"Gr", "Re", "Or", "Ye", "B1", "B2", "Fi"};

}  // namespace

const DeckStyle& DeckStyleAt(int index) {
  return kDecks[index >= 0 && index < kDeckStyles ? static_cast<std::size_t>(index) : 0];
}

QString DeckLibraryFile(int library) {
  // 'A' + library - 1: library 2 gives VelCards06B.rcc.
  return QString("VelCards06%1.rcc").arg(QChar('A' + library - 1));
}

QString DeckFaceName(int deck, const QString& suitPart, const QString& rankPart, bool large) {
  const DeckStyle& style = DeckStyleAt(deck);
  // The rank part decides which code joins the name: "5A" takes the ace code, two digits take the
  // number code and anything else takes the deck's own code. For deck 6, large, "07" gives
  // "Ch07ModB" and "5A" gives "Ch5ACorB". Deck 0 adds no code, so it gives "Ch5A".
  const bool ace = rankPart == "5A";
  const bool number =
      !ace && rankPart.size() == 2 && rankPart[0].isDigit() && rankPart[1].isDigit();
  const char* code = ace ? style.aceCode : number ? style.numberCode : style.code;
  return suitPart + rankPart + code + (large ? "B" : "");
}

QString BackSetCode(int set) {
  return kBackSetTable[set >= 0 && set < kBackSets ? static_cast<std::size_t>(set) : 0].code;
}

int BackCount(int set) {
  return kBackSetTable[set >= 0 && set < kBackSets ? static_cast<std::size_t>(set) : 0].backs;
}

QString BackName(int set, int back, bool turned, bool large, bool narrow) {
  // A back outside 1..count becomes index 6, the seventh base.
  const int index = back >= 1 && back <= BackCount(set) ? back - 1 : 6;
  const bool own = BackSetCode(set).isEmpty();
  // Only library sets get "U": set 0 large is "B" even for narrow faces. Set 8, back 9, turned,
  // large, narrow gives "Ob09XX" + "R" + "Ani" + "U" = "Ob09XXRAniU".
  const QString size = !large ? "" : (narrow && !own) ? "U" : "B";
  return QString(kBackBases[static_cast<std::size_t>(index)]) + (turned ? "R" : "") +
         BackSetCode(set) + size;
}

int ChooseBack(int set, bool alwaysOne, QDate today, int random) {
  // Sets of ten ignore both the date and the option: random 23 gives 23 % 10 + 1 = 4.
  if (BackCount(set) == 10) return random % 10 + 1;
  if (alwaysOne) return 7;
  // An invalid date gives the seventh back.
  return today.isValid() ? today.dayOfWeek() : 7;
}

QString BackgroundName(int kind, int variant, bool large) {
  const QString size = large ? "B" : "";
  if (BackgroundIsOwn(kind, variant)) return "FonG" + size;
  // Kind 3, variant 1, large gives "Fon" + "03" + "Re" + "B" = "Fon03ReB"; the kind is padded to
  // two digits.
  return QString("Fon%1%2")
             .arg(kind, 2, 10, QChar('0'))
             .arg(kVariantParts[static_cast<std::size_t>(variant)]) +
         size;
}

bool BackgroundIsOwn(int kind, int variant) {
  // Anything outside kind 1..10 or variant 0..6 counts as own, which also keeps BackgroundName
  // from indexing past kVariantParts.
  return kind < 1 || kind > 10 || variant < 0 || variant > 6 || (kind == 2 && variant == 0);
}

}  // namespace klondar::table
