// What the table puts into words, played with the inputs a player uses: how each deal ended
// (contract made or failed, thrown in), who won the game, why a card was refused and that
// the computer exchanges the trump seven; and the captions of the menu's club list.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "club/club_updates.h"
#include "engine/engine.h"
#include "engine/hand.h"
#include "gui_driver.h"
#include "storage/club_file.h"
#include "storage/settings.h"
#include "table/dialogs/suit_dialog.h"
#include "table/look/skin_button.h"
#include "table/shell/club_menu.h"
#include "table/shell/club_startup.h"

namespace klondar::table::testing {
namespace {

class Results : public ::testing::Test {
 protected:
  // Seed 6 with a player who never takes the contract: the computer fails a contract, makes
  // others, exchanges the trump seven once, and two deals are thrown in.
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    window_ = OpenClubWindow(Home(), 6);
    ASSERT_NE(window_, nullptr);
  }

  std::filesystem::path Home() const { return home_.path().toStdString(); }
  QPushButton* Button(const char* name) { return ButtonOf(window_.get(), name); }
  QString Bubble(int player) const { return window_->Scene().bubbles[player].text; }
  char Colour(int player) const { return window_->Scene().bubbles[player].colour; }

  void ClickCard(int slot) { testing::ClickCard(*window_, slot); }

  QTemporaryDir home_;
  std::unique_ptr<TForm1> window_;
};

TEST_F(Results, EveryDealEndsInWordsAndTheGameWithItsWinner) {
  ASSERT_EQ(EnterAsNewPlayer(*window_, "Anna"), 1);
  ASSERT_EQ(window_->CurrentScreen(), Screen::kTable);
  ModalAnswerer trump("TFormMastKlo", [](QWidget* dialog) {
    Click(static_cast<TFormMastKlo*>(dialog)->PassButton());
  });
  const GameState& s = window_->State();
  QPushButton* b7 = Button("Button7");
  QPushButton* b8 = Button("Button8");
  int made = 0, failed = 0, thrownIn = 0, exchanges = 0, refusals = 0;
  std::array<std::int32_t, 3> before = s.gamePoints;
  int dealChecked = 0;
  for (int guard = 0; guard < 3000 && s.gameSummarised == 0; ++guard) {
    ASSERT_TRUE(WaitFor([&] {
      return !window_->StepRunning() &&
             ((b7->isEnabled() && b7->isVisible()) || (b8->isEnabled() && b8->isVisible()) ||
              s.phase == phase::kPlayLocal);
    })) << "stuck in phase "
        << int(s.phase);
    const bool dealOver = s.phase == phase::kDealOver || s.phase == phase::kGameOver;
    if (dealOver && dealChecked != s.dealNumber) {
      dealChecked = s.dealNumber;
      SCOPED_TRACE("deal " + std::to_string(s.dealNumber));
      if (s.taker == 0) {
        ++thrownIn;
        EXPECT_EQ(Bubble(1), "Deal thrown in");
        EXPECT_EQ(Bubble(2), "Deal thrown in");
      } else {
        const int other = GameState::Other(s.taker);
        if (s.dealPoints[s.taker] > s.dealPoints[other]) {
          ++made;
          EXPECT_EQ(Bubble(s.taker), "Contract made");
        } else {
          ++failed;
          EXPECT_EQ(Bubble(s.taker), "Contract failed");
          EXPECT_EQ(Colour(s.taker), 'r');
          // The other side's bubble says what the deal gave it.
          EXPECT_EQ(Bubble(other), "+" + QString::number(s.gamePoints[other] - before[other]));
        }
      }
      before = s.gamePoints;
    }
    if (s.phase == phase::kGameOver) {
      Click(b7);  // "To sum up of game"
      continue;
    }
    if (s.phase == phase::kPlayLocal) {
      // The first card that may be played, and one that may not.
      int legal = 0, illegal = 0;
      for (int slot = 9; slot >= 1; --slot) {
        if (s.hand[2][slot].IsEmpty()) continue;
        (MayPlay(s, 2, slot) ? legal : illegal) = slot;
      }
      if (illegal != 0 && refusals < 3) {
        // A card that may not be played: the bubble says what the answer must be and the
        // card is marked, with or without sound.
        ++refusals;
        const CardCode refused = s.hand[2][illegal];
        const bool followsSuit = HandHasSuit(s.hand[2], s.trick[1].suit);
        ClickCard(illegal);
        ASSERT_TRUE(WaitFor([&] { return !window_->StepRunning(); }));
        EXPECT_EQ(Bubble(2), followsSuit                         ? "Follow suit"
                             : AnswerRefusal(s, 2, illegal) == 3 ? "Play a higher trump"
                                                                 : "Play a trump")
            << ToAscii(refused) << " on " << ToAscii(s.trick[1]);
        EXPECT_EQ(Colour(2), 'r');
        EXPECT_EQ(window_->Scene().refused, refused);
        ClickCard(legal);
        ASSERT_TRUE(WaitFor([&] { return !window_->StepRunning(); }));
        EXPECT_TRUE(window_->Scene().refused.IsEmpty());
        continue;
      }
      ClickCard(legal);
      continue;
    }
    if (s.phase == phase::kExchangePending && s.sevenHolder == 1) {
      // The computer exchanges; the player's button only lets it go on.
      ++exchanges;
      EXPECT_EQ(Bubble(1), "I replace the seven");
      EXPECT_EQ(b7->text(), "Ok");
      EXPECT_FALSE(b8->isEnabled());
    }
    if (b8->isEnabled() && s.phase == phase::kBid1Local) {
      Click(b8);
      continue;
    }
    ASSERT_TRUE(b7->isEnabled()) << "phase " << int(s.phase);
    Click(b7);
  }
  ASSERT_NE(s.gameSummarised, 0) << "the game did not end";
  const std::int32_t result = s.gamePoints[2];
  EXPECT_EQ(Bubble(2), result > 0 ? "You won!" : result < 0 ? "You lose!" : "Draw");
  // The seed gives each kind of deal end and an exchange by the computer.
  EXPECT_GE(made, 1);
  EXPECT_GE(failed, 1);
  EXPECT_GE(thrownIn, 1);
  EXPECT_EQ(exchanges, 1);
  EXPECT_EQ(refusals, 3);
}

TEST_F(Results, TheClubListNamesItsColumnsAboveTheFiguresInBothViews) {
  const storage::ClubMember bo{"Bo", 1.5, 3, 40, "abc"};
  ASSERT_EQ(
      club::StoreGameResult(Home() / storage::kLocalClubFileName, bo, club::kNewPlayerPlace).status,
      club::ClubUpdateStatus::kDone);
  window_->UseClub(true, true);
  auto* heading = window_->findChild<ClubListHeading*>("ClubListHeading");
  ASSERT_NE(heading, nullptr);
  auto* first = window_->findChild<MemberButton*>("Button1");
  ASSERT_NE(first, nullptr);
  const QStringList views[] = {{"Player", "Games", "Score"}, {"Player", "Rating"}};
  const QStringList figures[] = {{"Bo", "3", "40"}, {"Bo", "1,50"}};
  for (int click = 0; click < 2; ++click) {
    Click(Button("BMode"));  // view 2, then view 1 again: the list is drawn from the file
    const int view = click == 0 ? 2 : 1;
    SCOPED_TRACE("view " + std::to_string(view));
    EXPECT_TRUE(heading->isVisible());
    EXPECT_EQ(heading->Cells(), views[view - 1]);
    EXPECT_EQ(first->Cells(), figures[view - 1]);
    ASSERT_EQ(heading->Columns().size(), static_cast<std::size_t>(views[view - 1].size()));
    ASSERT_EQ(first->Columns().size(), heading->Columns().size());
    // Each caption stands over its figures, right above the first member.
    for (std::size_t c = 0; c < heading->Columns().size(); ++c) {
      const QRect caption = heading->Columns()[c].translated(heading->pos());
      const QRect figure = first->Columns()[c].translated(first->pos());
      EXPECT_EQ(caption.left(), figure.left()) << c;
      EXPECT_EQ(caption.right(), figure.right()) << c;
    }
    EXPECT_LE(heading->geometry().bottom(), first->geometry().top());
    EXPECT_EQ(Button("Button2")->text(), "###");
  }
  EXPECT_EQ(first->text(), "Bo   3   40");
}

}  // namespace
}  // namespace klondar::table::testing
