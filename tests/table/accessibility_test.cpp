// What a player without a mouse or without sight meets: the cards of the own hand read out
// through the accessibility interface in the chosen language, the chosen card holding the
// focus, and the menu and its dialogs worked with Tab, Enter, Space and Escape.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTemporaryDir>
#include <map>

#include "gui_driver.h"
#include "table/dialogs/welcome_dialog.h"
#include "table/look/words.h"

namespace klondar::table::testing {
namespace {

// A card's name spelt out here, apart from the word table: rank and suit of its ASCII code.
QString SpokenName(CardCode card, int language) {
  static const std::map<char, QString> kEnglishRanks{{'7', "Seven"}, {'8', "Eight"}, {'9', "Nine"},
                                                     {'T', "Ten"},   {'J', "Jack"},  {'Q', "Queen"},
                                                     {'K', "King"},  {'A', "Ace"}};
  static const std::map<char, QString> kEnglishSuits{
      {'h', "hearts"}, {'d', "diamonds"}, {'c', "clubs"}, {'s', "spades"}};
  static const std::map<char, QString> kRussianRanks{
      {'7', "Семёрка"}, {'8', "Восьмёрка"}, {'9', "Девятка"}, {'T', "Десятка"},
      {'J', "Валет"},   {'Q', "Дама"},      {'K', "Король"},  {'A', "Туз"}};
  static const std::map<char, QString> kRussianSuits{
      {'h', "червей"}, {'d', "бубен"}, {'c', "треф"}, {'s', "пик"}};
  const std::string ascii = ToAscii(card);
  if (language == 1) return kRussianRanks.at(ascii[0]) + " " + kRussianSuits.at(ascii[1]);
  return kEnglishRanks.at(ascii[0]) + " of " + kEnglishSuits.at(ascii[1]);
}

// The first interface of the role under root, depth first.
QAccessibleInterface* FindRole(QAccessibleInterface* root, QAccessible::Role role) {
  if (root == nullptr) return nullptr;
  if (root->role() == role) return root;
  for (int i = 0; i < root->childCount(); ++i) {
    if (QAccessibleInterface* found = FindRole(root->child(i), role)) return found;
  }
  return nullptr;
}

QStringList ChildNames(QAccessibleInterface* parent) {
  QStringList names;
  for (int i = 0; i < parent->childCount(); ++i) {
    names << parent->child(i)->text(QAccessible::Name);
  }
  return names;
}

TEST(Accessibility, TheHandsCardsReadOutInEnglishAndRussian) {
  QTemporaryDir home;
  const std::unique_ptr<TForm1> window = OpenClubWindow(home.path().toStdString(), 33);
  ASSERT_TRUE(window);
  ASSERT_EQ(EnterAsNewPlayer(*window, "Kira"), 1);
  ModalAnswerer trump("TFormMastKlo", [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_0); });
  const GameState& s = window->State();
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window.get());
  ASSERT_NE(root, nullptr);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  int tabbedPhase = -1;
  int tabs = 0;
  bool pressedByEnter = false;
  bool focusBack = false;
  // On to the first card the player plays: the hand is full and the rules say what may go.
  // While the bidding runs, the panel tells the card that proposes the trump.
  QString panelInBidding;
  QString turnedUp;
  ASSERT_TRUE(WaitFor(
      [&] {
        if (window->StepRunning()) return false;
        if (turnedUp.isEmpty() && !window->Scene().turnedUp.IsEmpty()) {
          turnedUp = SpokenName(window->Scene().turnedUp, 0);
          panelInBidding = root->child(root->childCount() - 1)->text(QAccessible::Name);
        }
        if (s.phase == phase::kPlayLocal) return true;
        if (s.phase == phase::kPlayOpponent) return false;
        auto* main = ButtonOf(window.get(), "Button7");
        if (tabbedPhase < 0 && main->isVisible() && main->isEnabled()) {
          // Once, the main button reached with Tab and pressed with Enter; an arrow then
          // takes the focus back to the hand.
          while (QApplication::focusWidget() != main) {
            QWidget* focus = QApplication::focusWidget();
            if (focus == nullptr || ++tabs > 30) return true;
            QTest::keyClick(focus, Qt::Key_Tab);
          }
          tabbedPhase = s.phase;
          QTest::keyClick(main, Qt::Key_Return);
          pressedByEnter = s.phase != tabbedPhase || window->StepRunning();
          if (QWidget* focus = QApplication::focusWidget()) {
            QTest::keyClick(focus, Qt::Key_Right);
            focusBack = QApplication::focusWidget() == window.get();
          }
          return false;
        }
        QTest::keyClick(window.get(), Qt::Key_Return);
        return false;
      },
      30000));
  ASSERT_GE(tabbedPhase, 0) << "Tab never reached the main button";
  EXPECT_TRUE(pressedByEnter) << "Enter on the focused main button runs its step";
  EXPECT_TRUE(focusBack) << "an arrow takes the focus back to the hand";
  ASSERT_FALSE(turnedUp.isEmpty());
  EXPECT_TRUE(panelInBidding.endsWith(", Turned-up card: " + turnedUp))
      << panelInBidding.toStdString();
  const HandRow& row = window->Scene().hand[2];
  for (const int language : {0, 1}) {
    SetLanguage(language);
    QAccessibleInterface* hand = FindRole(root, QAccessible::List);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->text(QAccessible::Name), language == 0 ? "Your cards" : "Ваши карты");
    QStringList dealt;
    for (int slot = 1; slot <= 10; ++slot) {
      if (!row.cards[slot].IsEmpty()) dealt << SpokenName(row.cards[slot], language);
    }
    EXPECT_EQ(dealt.size(), 9);
    EXPECT_EQ(ChildNames(hand), dealt) << "left to right as drawn";
    // After the hand: the bubbles, the cards on the table, the score boards and the panel.
    int at = 0;
    while (root->child(at) != hand) ++at;
    EXPECT_TRUE(root->child(at + 1)->text(QAccessible::Name).startsWith("PC"));
    EXPECT_TRUE(root->child(at + 2)->text(QAccessible::Name).startsWith("Kira"));
    const QString total = language == 0 ? ": Game total " : ": Счёт игры ";
    EXPECT_TRUE(root->child(at + 4)->text(QAccessible::Name).startsWith("PC" + total));
    EXPECT_TRUE(root->child(at + 5)->text(QAccessible::Name).startsWith("Kira" + total));
    EXPECT_TRUE(root->child(at + 6)
                    ->text(QAccessible::Name)
                    .startsWith(language == 0 ? "Deal 1" : "Раздача 1"));
  }

  // The keys choose: the chosen card says so, with whether the rules let it be played now,
  // and holds the focus a screen reader asks for when it is told of the change.
  SetLanguage(0);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_1);
  QTest::keyClick(window.get(), Qt::Key_Right);
  QAccessibleInterface* hand = FindRole(root, QAccessible::List);
  ASSERT_NE(hand, nullptr);
  int chosen = -1;
  for (int i = 0; i < hand->childCount(); ++i) {
    QAccessibleInterface* card = hand->child(i);
    const int slot = [&] {
      for (int at = 1; at <= 9; ++at) {
        if (!s.hand[2][at].IsEmpty() &&
            SpokenName(s.hand[2][at], 0) == card->text(QAccessible::Name))
          return at;
      }
      return 0;
    }();
    ASSERT_NE(slot, 0);
    const QString rule = MayPlay(s, 2, slot) ? "May be played" : "Cannot be played now";
    const bool isChosen = card->state().selected;
    EXPECT_EQ(card->text(QAccessible::Description), isChosen ? "Chosen, " + rule : rule);
    if (isChosen) chosen = i;
  }
  EXPECT_EQ(chosen, 1) << "the second card from the left";
  EXPECT_EQ(root->focusChild(), hand->child(1));
  EXPECT_TRUE(hand->child(1)->state().focused);
  QTest::keyClick(window.get(), Qt::Key_Left);
  EXPECT_EQ(root->focusChild(), hand->child(0));
}

// Where Tab and Shift+Tab put the focus, from the focused widget.
QString TabTo(QWidget& window, Qt::Key key) {
  QWidget* from = QApplication::focusWidget();
  QTest::keyClick(from != nullptr ? from : &window, key);
  QWidget* to = QApplication::focusWidget();
  return to != nullptr ? to->objectName() : QString();
}

TEST(Accessibility, TheMenuAndItsDialogsWorkWithTabEnterAndEscape) {
  QTemporaryDir home;
  const std::unique_ptr<TForm1> window = OpenClubWindow(home.path().toStdString(), 5);
  ASSERT_TRUE(window);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  // The empty club's places are off: Tab runs down the middle column, then the right one.
  QStringList order;
  for (int i = 0; i < 9; ++i) order << TabTo(*window, Qt::Key_Tab);
  ASSERT_EQ(order, QStringList({"ImAc", "Button6", "Button10", "Button11", "Button9", "BMode",
                                "BHistory", "BHelp", "BAbout"}))
      << order.join(" ").toStdString();
  EXPECT_EQ(TabTo(*window, Qt::Key_Backtab), "BHelp");
  EXPECT_EQ(TabTo(*window, Qt::Key_Backtab), "BHistory");

  // "New Player" with Enter: the welcome dialog opens with the name field to type in; Tab
  // runs down its fields to "Ok" and "Cancel", and Enter on "Cancel" presses it.
  for (int i = 0; i < 5; ++i) TabTo(*window, Qt::Key_Backtab);
  ASSERT_EQ(QApplication::focusWidget()->objectName(), "Button6");
  {
    QStringList visited;
    QString nameRead;
    ModalAnswerer tabbed("TFormWelcome", [&](QWidget* dialog) {
      nameRead = QAccessible::queryAccessibleInterface(dialog->findChild<QLineEdit*>("NameEdit"))
                     ->text(QAccessible::Name);
      for (int i = 0; i < 5 && dialog->isVisible(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        visited << (focus != nullptr && dialog->isAncestorOf(focus) ? focus->objectName() : "?");
        QTest::keyClick(focus != nullptr ? focus : dialog,
                        visited.back() == "CancelButton" ? Qt::Key_Return : Qt::Key_Tab);
      }
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(tabbed.Answered(), 1);
    EXPECT_EQ(visited, QStringList({"NameEdit", "PasswordEdit", "ConfirmationEdit", "OkButton",
                                    "CancelButton"}));
    EXPECT_EQ(window->CurrentScreen(), Screen::kMenu);
    EXPECT_EQ(nameRead, "Enter Your name:") << "the field is named by its label";
  }

  // The focus is back where the dialog was asked for; Space opens it again, and Escape
  // cancels it.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "Button6");
  int result = -1;
  ModalAnswerer escaped("TFormWelcome", [&](QWidget* dialog) {
    QTest::keyClick(dialog, Qt::Key_Escape);
    result = static_cast<QDialog*>(dialog)->result();
  });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(escaped.Answered(), 1);
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_EQ(window->CurrentScreen(), Screen::kMenu);
}

}  // namespace
}  // namespace klondar::table::testing
