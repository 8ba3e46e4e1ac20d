// A deal played at the table with the keys alone: the number keys choose a card (drawn
// raised), Enter plays it or presses the main button, a card the rules refuse is refused as
// a click on it is; the trump dialog takes 1 to 4 for its suits and 0 for a pass.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "gui_driver.h"
#include "table/dialogs/suit_dialog.h"

namespace klondar::table::testing {
namespace {

// The place of a slot among the cards of the own hand as drawn, 1 for the leftmost.
int PlaceOf(const TForm1& window, int slot) {
  int place = 0;
  for (int s = 1; s <= slot; ++s) place += window.Scene().hand[2].cards[s].IsEmpty() ? 0 : 1;
  return place;
}

TEST(KeyboardPlay, AWholeDealWithTheKeysAlone) {
  QTemporaryDir home;
  const std::unique_ptr<TForm1> window = OpenClubWindow(home.path().toStdString(), 21);
  ASSERT_TRUE(window);
  ASSERT_EQ(EnterAsNewPlayer(*window, "Kira"), 1);
  ASSERT_TRUE(WaitFor([&] { return window->CurrentScreen() == Screen::kTable; }));
  ModalAnswerer trump("TFormMastKlo", [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_0); });
  const GameState& s = window->State();
  bool refusedSeen = false;
  const bool dealt = WaitFor(
      [&] {
        if (window->StepRunning()) return false;
        if (s.phase == phase::kDealOver || s.phase == phase::kGameOver) return true;
        if (s.phase != phase::kPlayLocal) {
          QTest::keyClick(window.get(), Qt::Key_Return);
          return false;
        }
        // Once, a card the rules refuse: it stays in the hand, marked refused.
        if (!refusedSeen && s.leader == 1) {
          for (int slot = 1; slot <= 9; ++slot) {
            if (s.hand[2][slot].IsEmpty() || MayPlay(s, 2, slot)) continue;
            const CardCode card = s.hand[2][slot];
            QTest::keyClick(window.get(), static_cast<Qt::Key>(Qt::Key_0 + PlaceOf(*window, slot)));
            EXPECT_EQ(window->Scene().chosen, card) << "the chosen card stands raised";
            QTest::keyClick(window.get(), Qt::Key_Return);
            EXPECT_EQ(s.hand[2][slot], card);
            EXPECT_EQ(window->Scene().refused, card);
            refusedSeen = true;
            return false;
          }
        }
        for (int slot = 1; slot <= 9; ++slot) {
          if (!MayPlay(s, 2, slot)) continue;
          QTest::keyClick(window.get(), static_cast<Qt::Key>(Qt::Key_0 + PlaceOf(*window, slot)));
          QTest::keyClick(window.get(), Qt::Key_Return);
          break;
        }
        return false;
      },
      60000);
  ASSERT_TRUE(dealt) << "phase " << int{s.phase};
  EXPECT_EQ(s.handCount[2], 0) << "every card of the deal was played";
  EXPECT_TRUE(refusedSeen) << "the deal offered no card to refuse";
  // The arrows move the choice; Escape asks whether to leave, and No keeps the game.
  ModalAnswerer stay("Confirmation", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_EQ(window->CurrentScreen(), Screen::kTable);
}

TEST(KeyboardPlay, TheTrumpDialogTakesItsSuitsByNumberAndPassesOnZero) {
  TFormMastKlo named(kHearts, nullptr);
  QTest::keyClick(&named, Qt::Key_1);  // hearts were refused in stage 1: no choice
  EXPECT_EQ(named.result(), 0);
  QTest::keyClick(&named, Qt::Key_2);
  EXPECT_EQ(named.result(), QDialog::Accepted);
  EXPECT_EQ(named.Choice(), kDiamonds);
  TFormMastKlo passed(kHearts, nullptr);
  QTest::keyClick(&passed, Qt::Key_0);
  EXPECT_EQ(passed.result(), QDialog::Accepted);
  EXPECT_EQ(passed.Choice(), kNoSuit);
}

}  // namespace
}  // namespace klondar::table::testing
