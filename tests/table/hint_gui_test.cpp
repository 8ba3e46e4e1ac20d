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
  ASSERT_EQ(static_cast<int>(window->CurrentScreen()), static_cast<int>(Screen::kTable));

  const GameState& s = window->State();
  const TableScene& scene = window->Scene();
  QPushButton* b7 = ButtonOf(window.get(), "Button7");
  QPushButton* b8 = ButtonOf(window.get(), "Button8");
  // In stage 2 the key H in the trump dialog says the expert's choice, which is taken.
  bool asking = false;
  QString stage2Hint;
  ModalAnswerer trump("TFormMastKlo", [&](QWidget* dialog) {
    if (asking) return;  // the hint's search lets the event loop run meanwhile
    asking = true;
    auto* mast = static_cast<TFormMastKlo*>(dialog);
    QTest::keyClick(mast, Qt::Key_H);
    stage2Hint = mast->HintText();
    asking = false;
    for (int suit = 1; suit <= 4; ++suit) {
      if (stage2Hint.endsWith(QString(QChar(u"?\u2665\u2666\u2663\u2660"[suit]))) &&
          mast->SuitButton(suit)->isEnabled()) {
        Click(mast->SuitButton(suit));
        return;
      }
    }
    Click(mast->PassButton());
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
  if (trump.Answered() > 0) {
    EXPECT_TRUE(stage2Hint.startsWith("Hint: ")) << stage2Hint.toStdString();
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

// The trump dialog of stage 2 shows the advice when H is pressed, and nothing before.
TEST(HintAtTheTable, TheTrumpDialogSaysTheSuitToName) {
  for (const char advised : {kClubs, kNoSuit}) {
    TFormMastKlo dialog(kHearts, nullptr);
    int asked = 0;
    dialog.SetHint([&] {
      ++asked;
      return advised;
    });
    dialog.show();
    EXPECT_EQ(dialog.HintText(), "");
    QTest::keyClick(&dialog, Qt::Key_H);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialog.HintText(),
              advised == kClubs ? QString("Hint: \u2663") : QString("Hint: Pass"));
  }
}

}  // namespace
}  // namespace klondar::table::testing
