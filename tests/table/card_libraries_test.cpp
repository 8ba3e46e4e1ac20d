// The card libraries as built: every deck we make, every back and background, their sizes,
// the borrowed number cards and aces, and what happens when a library is missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <map>
#include <set>

#include "storage/settings.h"
#include "table/dialogs/options_window.h"
#include "table/look/card_setup.h"
#include "table/look/deck_styles.h"
#include "table/look/resource_library.h"
#include "table/look/words.h"

namespace klondar::table {
namespace {

const QStringList kShipped{QStringLiteral(KLONDAR_TEST_LIBRARY_DIR)};

std::vector<CardCode> AllCards() {
  std::vector<CardCode> cards;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 8; ++rank) cards.push_back(MakeCard(kRanks[rank], kSuits[suit]));
  }
  return cards;
}

TEST(DeckStyles, NumberCardsAndAcesAreTakenFromTheDecksTheTableNames) {
  const struct {
    int deck;
    const char* suit;
    const char* rank;
    const char* expected;
  } cases[] = {
      {0, "Ch", "5A", "Ch5A"},     {3, "Pi", "07", "Pi07Anc"},  {6, "Ch", "07", "Ch07Mod"},
      {6, "Ch", "5A", "Ch5ACor"},  {6, "Ch", "4K", "Ch4KCor"},  {7, "Bu", "5A", "Bu5AMod"},
      {10, "Kr", "10", "Kr10Mod"}, {10, "Kr", "3Q", "Kr3QHis"}, {13, "Pi", "5A", "Pi5AMod"},
      {19, "Bu", "09", "Bu09Sea"}, {20, "Bu", "5A", "Bu5ASea"}, {20, "Bu", "2J", "Bu2JHea"},
      {25, "Ch", "10", "Ch10Rhi"}, {25, "Ch", "5A", "Ch5ABoy"}, {27, "Pi", "08", "Pi08Big"},
      {27, "Pi", "5A", "Pi5AUSR"}, {40, "Ch", "4K", "Ch4KFra"}, {46, "Kr", "07", "Kr07BIt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DeckFaceName(c.deck, c.suit, c.rank, false), c.expected) << c.deck;
    EXPECT_EQ(DeckFaceName(c.deck, c.suit, c.rank, true), QString(c.expected) + "B") << c.deck;
  }
}

// Every deck we make loads whole from the libraries, in its own shape at each picture size;
// a style no free deck gives fails and leaves the program's own faces.
TEST(DeckLibraries, EveryMadeDeckLoadsInItsShapeAndTheOthersFallBack) {
  const struct {
    WindowSize size;
    QSize wide;
    QSize narrow;
  } sizes[] = {{WindowSize::kSmall, {71, 96}, {61, 96}},
               {WindowSize::kAverage2, {121, 163}, {104, 163}},
               {WindowSize::kLarge, {146, 198}, {126, 198}}};
  CardPictures own;
  own.Load(GeometryFor(WindowSize::kSmall, {}), QDate(2026, 12, 14));
  int made = 0;
  for (int deck = 1; deck < kDeckStyles; ++deck) {
    const DeckStyle& style = DeckStyleAt(deck);
    made += style.made ? 1 : 0;
    for (const auto& s : sizes) {
      CardPictures cards;
      const WindowGeometry g = GeometryFor(s.size, {});
      ASSERT_EQ(cards.LoadDeck(deck, g, 1.0, kShipped), style.made) << deck;
      const QSize expected = style.made && style.narrow ? s.narrow : s.wide;
      EXPECT_EQ(cards.CardSize(), expected) << deck;
      EXPECT_EQ(cards.NarrowFaces(), style.made && style.narrow) << deck;
      for (const CardCode card : AllCards()) {
        ASSERT_EQ(cards.Face(card).size(), expected) << deck << " " << card.rank << card.suit;
      }
    }
    if (!style.made) continue;
    CardPictures cards;
    cards.LoadDeck(deck, GeometryFor(WindowSize::kSmall, {}), 1.0, kShipped);
    // Another deck than the program's own: its court cards differ.
    const CardCode king = MakeCard(kKing, kHearts);
    if (!style.narrow) {
      EXPECT_NE(cards.Face(king).toImage(), own.Face(king).toImage()) << deck;
    }
  }
  EXPECT_EQ(made, 8);
}

// Large faces are drawn from the deck's vector source at the pixels they cover, also on a
// dense screen, not blown up from a bitmap.
TEST(DeckLibraries, FacesAreRenderedAtTheScreensPixelsFromTheVectorSource) {
  const WindowGeometry g = GeometryFor(WindowSize::kLarge, {});
  for (int deck = 0; deck < kDeckStyles; ++deck) {
    if (!DeckStyleAt(deck).made) continue;
    CardPictures cards;
    ASSERT_TRUE(cards.LoadDeck(deck, g, 2.0, kShipped)) << deck;
    const QPixmap& ace = cards.Face(MakeCard(kAce, kSpades));
    EXPECT_EQ(ace.devicePixelRatio(), 2.0) << deck;
    EXPECT_EQ(ace.size(), cards.CardSize() * 2) << deck;
    EXPECT_EQ(ace.deviceIndependentSize().toSize(), cards.CardSize()) << deck;
  }
}

// The window keeps the last deck's card width in its geometry: the next deck takes its own
// width all the same, and a deck loaded again at the same size is the same pictures.
TEST(DeckLibraries, EachDeckTakesItsOwnWidthWhateverTheLastOneWas) {
  const CardCode king = MakeCard(kKing, kHearts);
  for (WindowSize size : {WindowSize::kSmall, WindowSize::kAverage1, WindowSize::kLarge}) {
    WindowGeometry g = GeometryFor(size, {});
    const int wide = g.cardWidth;
    CardPictures cards;
    ASSERT_TRUE(cards.LoadDeck(29, g, 1.0, kShipped));
    g.cardWidth = cards.CardSize().width();
    EXPECT_LT(g.cardWidth, wide);
    const QImage german = cards.Face(king).toImage();
    ASSERT_TRUE(cards.LoadDeck(3, g, 1.0, kShipped));
    EXPECT_EQ(cards.CardSize().width(), wide);
    EXPECT_EQ(cards.Face(king).width(), wide);
    ASSERT_TRUE(cards.LoadDeck(0, g, 1.0, kShipped));
    EXPECT_EQ(cards.Face(king).width(), wide);
    ASSERT_TRUE(cards.LoadDeck(29, g, 1.0, kShipped));
    EXPECT_EQ(cards.Face(king).toImage(), german);
    ASSERT_TRUE(cards.LoadDeck(29, g, 1.0, kShipped));
    EXPECT_EQ(cards.Face(king).toImage(), german);
  }
}

// Each library holds exactly the pictures its decks, back sets or backgrounds are looked up
// by (and the SVG of each deck), nothing missing and nothing else.
TEST(CardLibraryContents, EachLibraryHoldsExactlyTheNamesItIsReadBy) {
  std::map<QString, std::set<QString>> expected;
  const char* const suits[] = {"Ch", "Bu", "Kr", "Pi"};
  const char* const ranks[] = {"07", "08", "09", "10", "2J", "3Q", "4K", "5A"};
  for (int deck = 1; deck < kDeckStyles; ++deck) {
    const DeckStyle& style = DeckStyleAt(deck);
    if (!style.made) continue;
    std::set<QString>& names = expected[DeckLibraryFile(style.library)];
    for (const char* suit : suits) {
      for (const char* rank : ranks) {
        const QString small = DeckFaceName(deck, suit, rank, false);
        names.insert(small + ".png");
        names.insert(small + "B.png");
        names.insert(small.mid(4) + ".svgz");
      }
    }
  }
  std::set<QString>& backs = expected[kBackLibraryFile];
  for (int set = 1; set < kBackSets; ++set) {
    for (int back = 1; back <= BackCount(set); ++back) {
      for (bool turned : {false, true}) {
        backs.insert(BackName(set, back, turned, false, false) + ".png");
        backs.insert(BackName(set, back, turned, true, false) + ".png");
        backs.insert(BackName(set, back, turned, true, true) + ".png");
      }
    }
  }
  std::set<QString>& backgrounds = expected[kBackgroundLibraryFile];
  for (int kind = 1; kind <= 10; ++kind) {
    for (int variant = 0; variant <= 6; ++variant) {
      if (BackgroundIsOwn(kind, variant)) continue;
      backgrounds.insert(BackgroundName(kind, variant, false) + ".jpg");
      backgrounds.insert(BackgroundName(kind, variant, true) + ".jpg");
    }
  }
  EXPECT_EQ(backs.size(), 576u);
  EXPECT_EQ(backgrounds.size(), 138u);
  for (const char* file :
       {"VelCards06A.rcc", "VelCards06B.rcc", "VelCards06C.rcc", "VelBackG03.rcc"}) {
    const ResourceLibrary library(file, kShipped);
    ASSERT_TRUE(library.Loaded()) << file;
    const QDir root(":/" + QString(file).section('.', 0, 0));
    const QStringList listed = root.entryList(QDir::Files);
    const std::set<QString> held(listed.begin(), listed.end());
    EXPECT_EQ(held, expected[file]) << file;
  }
}

TEST(BackSets, EverySetHasItsBacksEachItsOwnUprightAndTurned) {
  const WindowGeometry large = GeometryFor(WindowSize::kLarge, {});
  for (int deck : {0, 29}) {  // wide and narrow faces take the "B" and the "U" backs
    CardPictures cards;
    ASSERT_TRUE(cards.LoadDeck(deck, large, 1.0, kShipped));
    for (int set = 1; set < kBackSets; ++set) {
      std::set<qint64> seen;
      for (int back = 1; back <= BackCount(set); ++back) {
        ASSERT_TRUE(cards.LoadBacks(set, back, kShipped)) << set << " " << back;
        EXPECT_EQ(cards.Back().size(), cards.CardSize());
        EXPECT_EQ(cards.TurnedBack().size(), cards.CardSize().transposed());
        const QImage image = cards.Back().toImage();
        seen.insert(static_cast<qint64>(qHashBits(image.constBits(), image.sizeInBytes())));
      }
      EXPECT_EQ(static_cast<int>(seen.size()), BackCount(set)) << "set " << set;
    }
  }
  EXPECT_EQ(BackCount(0), 7);
  EXPECT_EQ(BackCount(8), 10);
  EXPECT_EQ(BackCount(11), 10);
  EXPECT_EQ(BackCount(12), 7);
  EXPECT_EQ(BackName(3, 2, true, true, true), "Ob02TuRCarU");
  EXPECT_EQ(BackName(0, 3, true, true, true), "Ob03WeRB");
}

TEST(BackSets, TheBackOfAGameIsTheWeekdaysTheSeventhOrARandomOneOfTen) {
  const QDate wednesday(2026, 12, 16), sunday(2026, 12, 20);
  EXPECT_EQ(ChooseBack(3, false, wednesday, 0), 3);
  EXPECT_EQ(ChooseBack(0, false, sunday, 0), 7);
  EXPECT_EQ(ChooseBack(3, true, wednesday, 0), 7);
  std::set<int> drawn;
  for (int random = 0; random < 10; ++random) drawn.insert(ChooseBack(9, true, wednesday, random));
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(Backgrounds, EveryKindAndVariantLoadsAtTheWindowsSize) {
  for (WindowSize size : {WindowSize::kSmall, WindowSize::kLarge}) {
    const WindowGeometry g = GeometryFor(size, {});
    for (int kind = 1; kind <= 10; ++kind) {
      for (int variant = 0; variant <= 6; ++variant) {
        CardPictures cards;
        EXPECT_TRUE(cards.LoadBackground(kind, variant, g, kShipped)) << kind << variant;
        EXPECT_EQ(cards.Background().size(), g.client);
      }
    }
  }
  EXPECT_EQ(BackgroundName(2, 0, true), "FonGB");
  EXPECT_EQ(BackgroundName(10, 6, false), "Fon10Fi");
}

// Each library in turn is missing from a program folder that holds copies of the others:
// its choice falls back to the program's own, the others stay, and the message names it.
TEST(MissingLibraries, EachFallsBackAndIsNamedOnce) {
  SetLanguage(0);
  const QStringList libraries{"VelCards06A.rcc", "VelCards06B.rcc", "VelCards06C.rcc",
                              "VelBackG03.rcc"};
  const struct {
    QString missing;
    CardSetup choice;
    CardSetup expected;
  } cases[] = {
      {"VelCards06A.rcc", {3, 5, 7, 2}, {0, 5, 7, 2}},
      // Deck 35 lives in the back library too: one message for both.
      {"VelCards06B.rcc", {35, 9, 7, 2}, {0, 0, 7, 2}},
      {"VelCards06C.rcc", {46, 5, 7, 2}, {0, 5, 7, 2}},
      {"VelBackG03.rcc", {29, 5, 7, 2}, {29, 5, 2, 0}},
  };
  for (const auto& c : cases) {
    QTemporaryDir home;
    const QString game = QDir(home.path()).filePath("Klondar2");
    ASSERT_TRUE(QDir().mkpath(game));
    for (const QString& library : libraries) {
      if (library == c.missing) continue;
      ASSERT_TRUE(QFile::copy(QDir(kShipped[0]).filePath(library), QDir(game).filePath(library)));
    }
    const QStringList folders{game, home.path()};
    CardPictures cards;
    CardSetup setup = c.choice;
    const CardSetupOutcome outcome =
        LoadCardSetup(cards, setup, 3, GeometryFor(WindowSize::kSmall, {}), 1.0, folders);
    EXPECT_EQ(outcome.missingFiles, QStringList{c.missing});
    EXPECT_EQ(setup.deck, c.expected.deck) << c.missing.toStdString();
    EXPECT_EQ(setup.backSet, c.expected.backSet) << c.missing.toStdString();
    EXPECT_EQ(setup.backgroundKind, c.expected.backgroundKind) << c.missing.toStdString();
    EXPECT_EQ(setup.backgroundVariant, c.expected.backgroundVariant) << c.missing.toStdString();
    EXPECT_EQ(cards.Face(MakeCard(kAce, kHearts)).isNull(), false);
    EXPECT_EQ(MissingLibraryMessage(c.missing), "Can`t find the file " + c.missing);
    // With the library in the parent folder, everything chosen loads again.
    ASSERT_TRUE(
        QFile::copy(QDir(kShipped[0]).filePath(c.missing), QDir(home.path()).filePath(c.missing)));
    CardSetup again = c.choice;
    if (again.deck == 35) again.deck = 0;  // no free deck of that style
    const CardSetup chosen = again;
    EXPECT_TRUE(LoadCardSetup(cards, again, 3, GeometryFor(WindowSize::kSmall, {}), 1.0, folders)
                    .missingFiles.isEmpty());
    EXPECT_EQ(again.deck, chosen.deck);
    EXPECT_EQ(again.backSet, chosen.backSet);
    EXPECT_EQ(again.backgroundKind, chosen.backgroundKind);
  }
}

TEST(OptionsDeckList, StylesWithoutAFreeDeckAreMarkedAndCannotBeChosen) {
  SetLanguage(0);
  storage::Settings settings;
  TFormOptions options(settings, QSize(1920, 1080));
  auto* list = options.findChild<QListWidget*>("ListBoxDeck");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), kDeckStyles);
  for (int row = 0; row < kDeckStyles; ++row) {
    const QListWidgetItem* item = list->item(row);
    const bool marked = item->text().endsWith(" (not available)");
    EXPECT_EQ(marked, !DeckStyleAt(row).made) << item->text().toStdString();
    EXPECT_EQ(item->flags().testFlag(Qt::ItemIsEnabled), DeckStyleAt(row).made) << row;
  }
  EXPECT_EQ(list->item(3)->text(), "Ancient Egypt");
  EXPECT_EQ(list->item(1)->text(), "Medieval-1 (not available)");
  // The preview shows the faces of the deck chosen in the list.
  const auto previewAce = [&] {
    for (QLabel* label : options.findChildren<QLabel*>()) {
      if (label->pixmap().size() == QSize(71, 96)) return label->pixmap().toImage();
    }
    return QImage();
  };
  options.UseLibraryFolders(kShipped);
  const QImage own = previewAce();
  list->setCurrentRow(3);
  EXPECT_EQ(settings.deckStyle, 3);
  EXPECT_FALSE(own.isNull());
  EXPECT_NE(previewAce(), own);
}

}  // namespace
}  // namespace klondar::table
