// The window takes the deck, back set and background of the settings as a game starts.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "gui_driver.h"

namespace klondar::table::testing {
namespace {

// A narrow deck at "Large window" gives cards of 126 x 198, and the hands are laid out with
// that width; a deck no library holds (an older settings file's choice) becomes the
// program's own without a message, and the settings keep that.
TEST(CardChoiceInTheWindow, NarrowDecksNarrowTheCardsAndAnUnheldDeckBecomesTheOwn) {
  const struct {
    int deck;
    int expectedDeck;
    QSize card;
  } cases[] = {{29, 29, {126, 198}}, {3, 3, {146, 198}}, {35, 0, {146, 198}}};
  for (const auto& c : cases) {
    QTemporaryDir home;
    auto window = OpenClubWindow(home.path().toStdString(), 5);
    ASSERT_NE(window, nullptr);
    storage::Settings settings = QuickGameSettings();
    settings.windowSize = 5;
    settings.deckStyle = c.deck;
    settings.backSet = 9;
    settings.backgroundKind = 7;
    settings.backgroundVariant = 5;
    window->UseSettings(settings);
    ModalAnswerer message("CantFindLibrary", [](QWidget* box) { box->close(); });
    EnterAsNewPlayer(*window, "Anna");
    ASSERT_TRUE(WaitFor([&] { return !window->Scene().hand[2].cards[6].IsEmpty(); }));
    EXPECT_EQ(QSize(window->Geometry().cardWidth, window->Geometry().cardHeight), c.card);
    EXPECT_EQ(window->Scene().hand[2].cardWidth, c.card.width());
    EXPECT_EQ(window->CurrentSettings().deckStyle, c.expectedDeck);
    EXPECT_EQ(window->CurrentSettings().backSet, 9);
    EXPECT_EQ(window->CurrentSettings().backgroundKind, 7);
    EXPECT_EQ(message.Answered(), 0);
  }
}

// The menu stands on the background of the settings, and on the program's own by default.
TEST(CardChoiceInTheWindow, TheMenuStandsOnTheChosenBackground) {
  QTemporaryDir home;
  auto window = OpenClubWindow(home.path().toStdString(), 5);
  ASSERT_NE(window, nullptr);
  const auto corner = [&] { return window->grab().toImage().pixelColor(3, 3); };
  const QColor own = corner();
  EXPECT_GT(own.green(), own.blue());  // the green felt
  storage::Settings settings = QuickGameSettings();
  settings.backgroundKind = 2;
  settings.backgroundVariant = 5;  // dark blue
  window->UseSettings(settings);
  const QColor blue = corner();
  EXPECT_GT(blue.blue(), blue.green());
}

}  // namespace
}  // namespace klondar::table::testing
