// The hint at the window's table against the expert computer: the key H marks the card
// the expert would play from the player's seat, and in the bidding says the bid; after the
// deal the key R reviews the player's cards.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTemporaryDir>

#include "engine/engine.h"
#include "gui_driver.h"
#include "table/dialogs/review_window.h"
#include "table/dialogs/suit_dialog.h"

namespace klondar::table::testing {
namespace {

TEST(HintAtTheTable, MarksALegalCardAndSaysTheBid) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const std::unique_ptr<TForm1> window = OpenClubWindow(home.path().toStdString(), 23);
  ASSERT_TRUE(window);
  storage::Settings settings = QuickGameSettings();
  settings.expertComputer = true;
  window->UseSettings(settings);
  ASSERT_EQ(EnterAsNewPlayer(*window, "Hanna"), 1);
  ASSERT_EQ(window->CurrentScreen(), Screen::kTable);

  const GameState& s = window->State();
  const TableScene& scene = window->Scene();
  QPushButton* b7 = ButtonOf(window.get(), "Button7");
  QPushButton* b8 = ButtonOf(window.get(), "Button8");
  // Stage 2 is answered with the first suit offered.
  ModalAnswerer trump("TFormMastKlo", [](QWidget* dialog) {
    auto* mast = static_cast<TFormMastKlo*>(dialog);
    for (int suit = 1; suit <= 4; ++suit) {
      if (mast->SuitButton(suit)->isEnabled()) {
        Click(mast->SuitButton(suit));
        return;
      }
    }
  });
  int cardHints = 0;
  bool bidHint = false;
  for (int guard = 0; guard < 400; ++guard) {
    ASSERT_TRUE(WaitFor([&] {
      return !window->StepRunning() &&
             ((b7->isEnabled() && b7->isVisible()) || (b8->isEnabled() && b8->isVisible()) ||
              s.phase == phase::kPlayLocal);
    })) << "stuck in phase "
        << int(s.phase);
    if (b7->text() == "Next Round" || s.phase == phase::kDealOver) break;
    if (s.phase == phase::kPlayLocal) {
      QTest::keyClick(window.get(), Qt::Key_H);
      ASSERT_TRUE(WaitFor([&] { return !window->StepRunning() && !scene.hinted.IsEmpty(); }));
      int slot = 0;
      for (int k = 1; k <= 9; ++k) {
        if (s.hand[2][k] == scene.hinted) slot = k;
      }
      ASSERT_NE(slot, 0);
      EXPECT_TRUE(MayPlay(s, 2, slot)) << ToAscii(scene.hinted);
      ++cardHints;
      ClickCard(*window, slot);
      // The mark goes with the card.
      ASSERT_TRUE(WaitFor([&] { return !window->StepRunning() && scene.hinted.IsEmpty(); }));
      continue;
    }
    if (s.phase == phase::kBid1Local && b8->isEnabled()) {
      QTest::keyClick(window.get(), Qt::Key_H);
      ASSERT_TRUE(WaitFor(
          [&] { return !window->StepRunning() && scene.bubbles[2].text.startsWith("Hint: "); }));
      EXPECT_TRUE(scene.bubbles[2].text == "Hint: To Play" || scene.bubbles[2].text == "Hint: Pass")
          << scene.bubbles[2].text.toStdString();
      bidHint = true;
      Click(scene.bubbles[2].text == "Hint: To Play" ? b7 : b8);
      continue;
    }
    ASSERT_TRUE(b7->isEnabled()) << "phase " << int(s.phase);
    Click(b7);
  }
  if (s.taker == 0) GTEST_SKIP() << "the deal was thrown in";
  EXPECT_EQ(cardHints, 9);
  EXPECT_TRUE(bidHint || s.firstBidder == 1);

  // The review lists the nine cards with the expert's beside them and sums the points lost.
  int rows = -1;
  int sum = 0;
  QString total;
  ModalAnswerer review("TFormReview", [&](QWidget* dialog) {
    auto* window = static_cast<TFormReview*>(dialog);
    rows = window->Table()->rowCount();
    for (int r = 0; r < rows; ++r) {
      EXPECT_EQ(window->Table()->item(r, 0)->text(), QString::number(r + 1));
      EXPECT_FALSE(window->Table()->item(r, 2)->text().isEmpty());
      sum += window->Table()->item(r, 3)->text().toInt();  // "-": nothing lost
    }
    total = window->TotalText();
    window->accept();
  });
  QTest::keyClick(window.get(), Qt::Key_R);
  ASSERT_TRUE(WaitFor([&] { return rows >= 0 && !window->StepRunning(); }));
  EXPECT_EQ(rows, 9);
  EXPECT_EQ(total, "Total: " + QString::number(sum));
}

}  // namespace
}  // namespace klondar::table::testing
