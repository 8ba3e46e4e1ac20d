// The duel's set-up windows: the welcome dialog's role, address and port fields with their
// restore rules and checks, its address list and help page, and the wait dialog.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>

#include "gui_driver.h"
#include "table/dialogs/ip_addresses.h"
#include "table/dialogs/wait_dialog.h"
#include "table/dialogs/welcome_dialog.h"
#include "table/look/words.h"

namespace klondar::table {
namespace {

using testing::ButtonOf;
using testing::Click;
using testing::WaitFor;

// Looks a line edit up by its object name; the tests dereference the result, so a renamed field
// stops the test at that line.
QLineEdit* Edit(QWidget& dialog, const char* name) { return dialog.findChild<QLineEdit*>(name); }

// An empty text is what the tests take as a hidden notice.
QString Notice(QWidget& dialog) { return dialog.findChild<QLabel*>("NoticeLabel")->text(); }

// A new player's welcome in duel mode, with a name and matching passwords ready.
struct DuelWelcome {
  // The fields of `initial` decide the side and the shown address and port, and the temporary
  // folder is given as the dialog's home.
  explicit DuelWelcome(const DuelFields& initial) : dialog("Anna", nullptr) {
    dialog.ForDuel(initial, home.path().toStdString());
    // Matching passwords let the OK tests reach the name, address and port checks.
    Edit(dialog, "PasswordEdit")->setText("pw");
    Edit(dialog, "ConfirmationEdit")->setText("pw");
  }
  QLineEdit* Address() { return Edit(dialog, "AddressEdit"); }
  QLineEdit* Port() { return Edit(dialog, "PortEdit"); }
  // Clicking a radio by its object name is what switches the side.
  void Choose(const char* radio) { dialog.findChild<QRadioButton*>(radio)->click(); }

  // Declared before the dialog, so the folder is created first and removed only after the dialog
  // is destroyed.
  QTemporaryDir home;
  TFormWelcome dialog;
};

TEST(DuelWelcome, AddressFieldKeepsDigitsAndPointsAndStoresWhatItKeeps) {
  struct Case {
    const char* change;  // set as one change ("=...") or typed key by key at the end
    const char* field;
    const char* stored;
  };
  const Case cases[] = {
      {"5", "10.0.0.15", "10.0.0.15"},
      {"x", "10.0.0.1", "10.0.0.1"},
      // Each key is a change: the colon is refused, the digits after it are kept.
      {":80", "10.0.0.180", "10.0.0.180"},
      {"=192.168.1.2", "192.168.1.2", "192.168.1.2"},
      {"=a.b", "10.0.0.1", "10.0.0.1"},
      {"= 10.0.0.2", "10.0.0.1", "10.0.0.1"},
      // An emptied field is not remembered.
      {"=", "", "10.0.0.1"},
      {"=1.2.3.4.5.6.7.8.9.10", "1.2.3.4.5.6.7.8.9.10", "1.2.3.4.5.6.7.8.9.10"},
  };
  for (const Case& c : cases) {
    // Side 2 is the client, so the stored address shows and can be edited; each case gets a fresh
    // dialog.
    DuelWelcome w({2, "10.0.0.1", "25666"});
    ASSERT_EQ(w.Address()->text(), "10.0.0.1");
    const QString change = c.change;
    if (change.startsWith('=')) {
      w.Address()->setText(change.mid(1));
    } else {
      // Puts the cursor at the end without a selection so typed keys append.
      w.Address()->end(false);
      QTest::keyClicks(w.Address(), change);
    }
    EXPECT_EQ(w.Address()->text(), c.field) << c.change;
    // The stored address differs from the field only when the field was emptied.
    EXPECT_EQ(w.dialog.Duel().address, c.stored) << c.change;
  }
}

TEST(DuelWelcome, PortFieldKeepsDigitsAndStoresEveryChange) {
  struct Case {
    const char* change;
    const char* field;
    const char* stored;
  };
  const Case cases[] = {
      {"=8080", "8080", "8080"},
      {"=80a", "25666", "25666"},
      {"=-1", "25666", "25666"},
      {"=", "", ""},
      // Five characters at most: a sixth key changes nothing.
      {"7", "25666", "25666"},
      {"\b1", "25661", "25661"},
  };
  // Unlike the address, an emptied port is stored, and texts with a letter or a minus sign are
  // refused whole.
  for (const Case& c : cases) {
    // Side 1 is the server, yet the port field is shown and editable.
    DuelWelcome w({1, "10.0.0.1", "25666"});
    ASSERT_EQ(w.Port()->text(), "25666");
    const QString change = c.change;
    if (change.startsWith('=')) {
      w.Port()->setText(change.mid(1));
    } else {
      w.Port()->end(false);
      // Each character goes as its own key so "\b" becomes Backspace: "\b1" turns "25666" into
      // "2566", then "25661".
      for (const QChar key : change) {
        if (key == '\b') {
          QTest::keyClick(w.Port(), Qt::Key_Backspace);
        } else {
          QTest::keyClicks(w.Port(), QString(key));
        }
      }
    }
    EXPECT_EQ(w.Port()->text(), c.field) << c.change;
    EXPECT_EQ(w.dialog.Duel().port, c.stored) << c.change;
  }
}

TEST(DuelWelcome, ServerEmptiesAndLocksTheAddressAndClientBringsBackTheStoredOne) {
  DuelWelcome w({1, "10.1.2.3", "25666"});
  EXPECT_TRUE(w.Address()->text().isEmpty());
  EXPECT_FALSE(w.Address()->isEnabled());
  EXPECT_EQ(w.dialog.Duel().side, 1);

  w.Choose("ClientRadio");
  EXPECT_EQ(w.Address()->text(), "10.1.2.3");
  EXPECT_TRUE(w.Address()->isEnabled());
  EXPECT_EQ(w.dialog.Duel().side, 2);
  // An edit made as the client becomes the stored address, which the switch back to the server
  // keeps.
  w.Address()->setText("10.1.2.4");

  w.Choose("ServerRadio");
  EXPECT_TRUE(w.Address()->text().isEmpty());
  EXPECT_FALSE(w.Address()->isEnabled());
  EXPECT_EQ(w.dialog.Duel().address, "10.1.2.4");
  w.Choose("ClientRadio");
  EXPECT_EQ(w.Address()->text(), "10.1.2.4");

  // A side beyond the client's opens, and is confirmed, as the client.
  DuelWelcome beyond({3, "10.1.2.3", "25666"});
  // Side 3 opens with the client radio checked and is stored as side 2.
  EXPECT_TRUE(beyond.dialog.findChild<QRadioButton*>("ClientRadio")->isChecked());
  EXPECT_EQ(beyond.dialog.Duel().side, 2);
}

TEST(DuelWelcome, OkChecksTheNameFirstThenTheClientsAddressThenThePort) {
  struct Case {
    const char* name;
    int side;
    const char* address;
    const char* port;
    Word notice;  // kOk: accepted
    const char* focus;
  };
  // An empty name is reported before the bad address and port; "1.2.3" and a trailing point are
  // incorrect addresses; on side 1 the address is skipped and an empty port is reported.
  const Case cases[] = {
      {"", 2, "1.2.3", "", Word::kIncorrectName, "NameEdit"},
      {"Bo", 2, "1.2.3", "25666", Word::kIncorrectIp, "AddressEdit"},
      {"Bo", 2, "1.2.3.4.", "25666", Word::kIncorrectIp, "AddressEdit"},
      {"Bo", 2, "1.2.3.4", "", Word::kIncorrectPort, "PortEdit"},
      {"Bo", 1, "", "", Word::kIncorrectPort, "PortEdit"},
      {"Bo", 2, "1.2.3.4", "25666", Word::kOk, nullptr},
      {"Bo", 1, "", "25666", Word::kOk, nullptr},
  };
  for (const Case& c : cases) {
    DuelWelcome w({c.side, "9.9.9.9", "25666"});
    Edit(w.dialog, "NameEdit")->setText(c.name);
    if (c.side == 2) w.Address()->setText(c.address);
    w.Port()->setText(c.port);
    Click(ButtonOf(&w.dialog, "OkButton"));
    if (c.notice == Word::kOk) {
      // An accepted case has no notice or focus to check.
      EXPECT_EQ(w.dialog.result(), QDialog::Accepted) << c.address << " " << c.port;
      continue;
    }
    // A refused OK leaves the dialog open with the default Rejected result.
    EXPECT_EQ(w.dialog.result(), QDialog::Rejected) << c.address << " " << c.port;
    EXPECT_EQ(Notice(w.dialog), Text(c.notice)) << c.address << " " << c.port;
    // The focus moves to the field the notice is about.
    EXPECT_EQ(w.dialog.focusWidget()->objectName(), c.focus) << c.address << " " << c.port;
  }
}

TEST(DuelWelcome, AChangeOfAddressOrPortHidesTheNotice) {
  // "1.2.3" makes OK fail on the address in both rounds, so the port round shows that a key in the
  // port field hides a notice about the address.
  DuelWelcome w({2, "1.2.3", "256"});
  for (QLineEdit* field : {w.Address(), w.Port()}) {
    Click(ButtonOf(&w.dialog, "OkButton"));
    ASSERT_FALSE(Notice(w.dialog).isEmpty());
    QTest::keyClicks(field, "x");  // even a refused change
    EXPECT_TRUE(Notice(w.dialog).isEmpty()) << field->objectName().toStdString();
  }
}

TEST(DuelWelcome, TheNameFitsNineCharactersForANewPlayerOnly) {
  // "Alexandrina" has eleven characters, two more than a new player's name may hold, so the dialog
  // offers kMrX instead.
  TFormWelcome longName("Alexandrina", nullptr);
  longName.ForDuel({}, {});
  EXPECT_EQ(longName.PlayerName(), Text(Word::kMrX));
  EXPECT_EQ(Edit(longName, "NameEdit")->maxLength(), 9);

  // A member's name comes from ForMember and is kept in full, nineteen characters.
  TFormWelcome member("", nullptr);
  member.ForMember("Alexandrina Petrova", "12345");
  member.ForDuel({}, {});
  EXPECT_EQ(member.PlayerName(), "Alexandrina Petrova");
}

TEST(DuelAddresses, OwnAddressesLeaveRoomForTheOutsideOneAndTheLoop) {
  // The outside address keeps its slot even when empty, and the loopback address always comes
  // last.
  EXPECT_EQ(ShownAddresses({}, ""), QStringList({"", "127.0.0.1"}));
  EXPECT_EQ(ShownAddresses({"192.168.1.5"}, "203.0.113.7"),
            QStringList({"192.168.1.5", "203.0.113.7", "127.0.0.1"}));
  // Of five own addresses only four are shown, ahead of the outside slot and the loopback.
  EXPECT_EQ(ShownAddresses({"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5"}, ""),
            QStringList({"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4", "", "127.0.0.1"}));
  // Own addresses leave out loopback and IPv6 ones.
  for (const QString& own : OwnIpv4Addresses()) {
    EXPECT_FALSE(own.startsWith("127.")) << own.toStdString();
    EXPECT_FALSE(own.contains(':')) << own.toStdString();
  }
}

TEST(DuelAddresses, TheButtonFillsTheFieldsEndingWithTheLoopAndItsHint) {
  // With an empty outside address the dialog's own source is left in place, and the field before
  // the loopback is expected empty.
  for (const QString& outside : {QString("203.0.113.7"), QString()}) {
    DuelWelcome w({});
    if (!outside.isEmpty()) w.dialog.SetOutsideAddressSource([&] { return outside; });
    Click(ButtonOf(&w.dialog, "AddressesButton"));
    QStringList texts;
    int last = -1;
    for (int i = 1; i <= kAddressFields; ++i) {
      QLineEdit* field = Edit(w.dialog, QString("AddressField%1").arg(i).toUtf8().constData());
      EXPECT_TRUE(field->isReadOnly());
      texts << field->text();
      // Ends holding the number of the last non-empty field.
      if (!field->text().isEmpty()) last = i;
    }
    // The outside slot and the loopback fill two fields at least.
    ASSERT_GE(last, 2);
    QLineEdit* loop = Edit(w.dialog, QString("AddressField%1").arg(last).toUtf8().constData());
    EXPECT_EQ(loop->text(), "127.0.0.1");
    EXPECT_EQ(loop->toolTip(), Text(Word::kLoop));
    // The list is 0-based and fields are 1-based, so index last - 2 is the field just before the
    // loopback.
    EXPECT_EQ(texts[last - 2], outside);
    EXPECT_EQ(texts.count("127.0.0.1"), 1);
  }
}

TEST(DuelHelp, TheQuestionButtonWritesThePageOfTheLanguageAndOpensIt) {
  for (const int language : {0, 1, 2}) {
    // The language is set for the whole program; it is put back to 0 after the loop so the later
    // tests are not affected.
    SetLanguage(language);
    DuelWelcome w({});
    QUrl opened;
    // The page opener is replaced so the URL is only recorded.
    w.dialog.SetPageOpener([&](const QUrl& url) { opened = url; });
    Click(ButtonOf(&w.dialog, "DuelHelpButton"));
    // Language 1 gets the Russian page; 0 and 2 both get the English one.
    const QString page = w.home.filePath(language == 1 ? "Help/duel-ru.html" : "Help/duel-en.html");
    EXPECT_EQ(opened, QUrl::fromLocalFile(page)) << language;
    QFile written(page);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << language;
    // The written page mentions the default port.
    EXPECT_TRUE(written.readAll().contains("25666"));
  }
  SetLanguage(0);
}

TEST(WaitDialog, StartsWithThePlayerLinesHiddenOkOffAndCancelOn) {
  TFormWait wait(Text(Word::kWaitingForPlayers), nullptr);
  EXPECT_EQ(wait.windowTitle(), Text(Word::kPleaseWait));
  EXPECT_EQ(wait.findChild<QLabel*>("LabelStatus")->text(), Text(Word::kWaitingForPlayers));
  for (const char* line : {"LabelPlayer2", "LabelPlayer3", "LabelPlayer4"}) {
    EXPECT_TRUE(wait.findChild<QLabel*>(line)->isHidden()) << line;
  }
  EXPECT_FALSE(ButtonOf(&wait, "ButtonOk")->isEnabled());
  EXPECT_TRUE(ButtonOf(&wait, "ButtonCancel")->isEnabled());
}

TEST(WaitDialog, EachTickShowsNoGamesWhileTheFlagIsSet) {
  for (const bool noGames : {false, true}) {
    TFormWait wait(Text(Word::kWaitingForGame), nullptr);
    wait.SetNoGames(noGames);
    wait.show();
    // Waits 1200 ms so at least one tick of the dialog runs before the label is read.
    WaitFor([] { return false; }, 1200);
    EXPECT_EQ(wait.findChild<QLabel*>("LabelStatus")->text(),
              Text(noGames ? Word::kNoAccessibleGames : Word::kWaitingForGame));
  }
}

TEST(WaitDialog, APeerShowsTheSecondLineAndOnlyOkCloses) {
  TFormWait wait(Text(Word::kWaitingForPlayers), nullptr);
  wait.show();
  wait.PeerConnected();
  EXPECT_FALSE(wait.findChild<QLabel*>("LabelPlayer2")->isHidden());
  EXPECT_TRUE(wait.findChild<QLabel*>("LabelPlayer3")->isHidden());
  EXPECT_TRUE(ButtonOf(&wait, "ButtonOk")->isEnabled());
  EXPECT_FALSE(ButtonOf(&wait, "ButtonCancel")->isEnabled());
  // Neither Escape nor the close box cancels a wait that has its peer.
  QTest::keyClick(&wait, Qt::Key_Escape);
  // The close box is refused while the peer is there.
  wait.close();
  EXPECT_TRUE(wait.isVisible());
  // Only OK closes it now, with Accepted.
  Click(ButtonOf(&wait, "ButtonOk"));
  EXPECT_FALSE(wait.isVisible());
  EXPECT_EQ(wait.result(), QDialog::Accepted);
}

TEST(WaitDialog, CancelOrTheCloseBoxRejectsAndTheClientClosesAccepted) {
  TFormWait cancelled(Text(Word::kWaitingForGame), nullptr);
  cancelled.show();
  Click(ButtonOf(&cancelled, "ButtonCancel"));
  EXPECT_FALSE(cancelled.isVisible());
  EXPECT_EQ(cancelled.result(), QDialog::Rejected);

  TFormWait closed(Text(Word::kWaitingForGame), nullptr);
  closed.show();
  // Setting Accepted first shows that the close box still leaves Rejected.
  closed.setResult(QDialog::Accepted);
  closed.close();
  EXPECT_FALSE(closed.isVisible());
  EXPECT_EQ(closed.result(), QDialog::Rejected);

  TFormWait client(Text(Word::kWaitingForGame), nullptr);
  client.show();
  // The client's dialog closes as Accepted without a click on OK.
  client.AcceptConnected();
  EXPECT_FALSE(client.isVisible());
  EXPECT_EQ(client.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace klondar::table
