// The club through the main window: a new member plays a whole game to its end and is found
// in the menu's club list, the history and its viewer, and the score window; a member who
// abandons a game loses the record, a wrong password keeps the table closed, a closed cycle
// is offered to the World Top Ten of a real service, and the "Multiplayer" option shows the
// network club. At start-up a club file lost or damaged is offered back from its last good
// copy.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>

#include "club/club_copy.h"
#include "club/club_updates.h"
#include "engine/engine.h"
#include "gui_driver.h"
#include "online/club_service.h"
#include "running_server.h"
#include "storage/club_file.h"
#include "storage/history_file.h"
#include "storage/settings.h"
#include "storage/temp_folder.h"
#include "table/dialogs/end_game_window.h"
#include "table/dialogs/history_window.h"
#include "table/dialogs/score_figures.h"
#include "table/dialogs/score_window.h"
#include "table/dialogs/top_ten_sending_dialog.h"
#include "table/look/skin_button.h"
#include "table/shell/club_startup.h"

namespace klondar::table::testing {
namespace {

// Each test gets a temporary home folder, the start-up club check and a main window opened on it
// with the argument 7. Buttons are looked up on the window by object name, and actions in the
// popup menu "PopupMenu1".
class ClubGame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    OpenWindow();
  }

  // The start-up as the program makes it, up to the menu.
  void OpenWindow() {
    // Both club files must come out usable and locally writable. window_ is replaced on each call,
    // so a test can open a window again after closing one.
    const ClubStartup club = PrepareClubFiles(Home(), nullptr);
    ASSERT_TRUE(club.usable);
    ASSERT_TRUE(club.localWritable);
    window_ = OpenClubWindow(Home(), 7);
    ASSERT_NE(window_, nullptr);
  }

  std::filesystem::path Home() const { return home_.path().toStdString(); }
  std::filesystem::path ClubPath() const { return Home() / storage::kLocalClubFileName; }
  QPushButton* Button(const char* name) { return ButtonOf(window_.get(), name); }
  QAction* Action(const char* name) {
    return window_->findChild<QMenu*>("PopupMenu1")->findChild<QAction*>(name);
  }

  // Answers the "Welcome!" dialog with the name (new player) and the password.
  void Welcome(const char* button, const QString& name, const QString& password) {
    // The answer runs when the dialog opens. The name field is enabled only for a new place; there
    // the name and the confirmation are typed. An existing member gets only the password. Return
    // submits. The notice text is saved, and a dialog still open, such as after a wrong password,
    // is cancelled so the test can go on.
    ModalAnswerer welcome("TFormWelcome", [&](QWidget* dialog) {
      auto* nameEdit = dialog->findChild<QLineEdit*>("NameEdit");
      if (nameEdit->isEnabled()) {
        nameEdit->clear();
        QTest::keyClicks(nameEdit, name);
        QTest::keyClicks(dialog->findChild<QLineEdit*>("ConfirmationEdit"), password);
      }
      auto* passwordEdit = dialog->findChild<QLineEdit*>("PasswordEdit");
      QTest::keyClicks(passwordEdit, password);
      QTest::keyClick(passwordEdit, Qt::Key_Return);
      notice_ = dialog->findChild<QLabel*>("NoticeLabel")->text();
      if (dialog->isVisible()) Click(ButtonOf(dialog, "CancelButton"));
    });
    // Clicking a place button opens the dialog; exactly one answer is required.
    Click(Button(button));
    ASSERT_EQ(welcome.Answered(), 1);
  }

  QTemporaryDir home_;
  std::unique_ptr<TForm1> window_;
  // Holds the notice label's text from the last Welcome, read by the wrong-password test.
  QString notice_;
};

TEST_F(ClubGame, ANewNameShowsOnTheTableAtOnce) {
  Welcome("Button6", "Anna", "pw");
  ASSERT_EQ(window_->CurrentScreen(), Screen::kTable);
  ASSERT_EQ(window_->Scene().bubbles[2].text, "Anna");
  // This answer types the password before the confirmation, the other order from Welcome, and is
  // reached through the popup item "ChangeName". The test waits up to 5000 ms for the
  // "NameChanged" box.
  ModalAnswerer rename("TFormWelcome", [](QWidget* dialog) {
    auto* name = dialog->findChild<QLineEdit*>("NameEdit");
    name->clear();
    QTest::keyClicks(name, "Bella");
    QTest::keyClicks(dialog->findChild<QLineEdit*>("PasswordEdit"), "pw");
    QTest::keyClicks(dialog->findChild<QLineEdit*>("ConfirmationEdit"), "pw");
    QTest::keyClick(dialog->findChild<QLineEdit*>("PasswordEdit"), Qt::Key_Return);
  });
  ModalAnswerer told("NameChanged", [](QWidget* box) { static_cast<QDialog*>(box)->accept(); });
  ChoosePopupItem(*window_, QPoint(5, 5), "ChangeName");
  ASSERT_TRUE(WaitFor([&] { return told.Answered() == 1; }, 5000));
  EXPECT_EQ(window_->Scene().bubbles[2].text, "Bella");
}

TEST_F(ClubGame, ANewMembersFinishedGameReachesTheClubTheHistoryAndTheScoreWindow) {
  // "Customizable" takes its pictures from the graphics library the build made, and keeps.
  storage::Settings customizable = QuickGameSettings();
  // Design 3 with auxiliaryCustom set must survive the whole game and the score window, as checked
  // after it.
  customizable.auxiliaryCustom = true;
  customizable.auxiliaryDesign = 3;
  window_->UseSettings(customizable);
  // A fresh club: five empty places.
  for (const char* name : {"Button1", "Button5"}) EXPECT_EQ(Button(name)->text(), "###");
  Welcome("Button6", "Anna", "pw");
  ASSERT_EQ(window_->CurrentScreen(), Screen::kTable);
  ASSERT_TRUE(PlayToTheGameEnd(*window_));
  const GameState& s = window_->State();
  // d is the new member's points from the game; it must be non-zero so the expected figures cannot
  // pass by chance at zero.
  const int d = s.gamePoints[2];
  ASSERT_GE(std::abs(d), 1);

  std::array<QString, 7> shown;
  {
    // The seven figures are read inside the modal answer, before Button1 closes the dialog.
    ModalAnswerer score("TFormCount", [&](QWidget* dialog) {
      auto* count = static_cast<TFormCount*>(dialog);
      for (int row = 0; row < 7; ++row) shown[static_cast<std::size_t>(row)] = count->Figure(row);
      EXPECT_EQ(count->windowTitle(), "Player:  Anna");
      EXPECT_TRUE(count->Customizable());
      Click(ButtonOf(dialog, "Button1"));
    });
    Action("GeneralScore")->trigger();
    ASSERT_EQ(score.Answered(), 1);
  }
  // Expected after one game of d points: "1", "1", "0", then d twice, "  0,00", and the rating of
  // d/20. For example, d = 40 gives RatingText(2.0).
  const std::array<QString, 7> expected = {
      "1", "1", "0", QString::number(d), QString::number(d), "  0,00", RatingText(d / 20.0)};
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(window_->CurrentSettings().auxiliaryCustom);
  EXPECT_EQ(window_->CurrentSettings().auxiliaryDesign, 3);

  QPushButton* b8 = Button("Button8");
  // Button8 reads "Exit to menu" only once the game end is handled; WaitFor polls until it does.
  ASSERT_TRUE(WaitFor([&] { return b8->isEnabled() && b8->text() == "Exit to menu"; }));
  Click(b8);
  ASSERT_TRUE(WaitFor([&] { return window_->CurrentScreen() == Screen::kMenu; }));

  // In the default mode the menu shows name, games and total with three spaces between them. After
  // BMode it shows name and trimmed rating.
  EXPECT_EQ(Button("Button1")->text(), "Anna   1   " + QString::number(d));
  EXPECT_EQ(Button("Button2")->text(), "###");
  Click(Button("BMode"));
  EXPECT_EQ(Button("Button1")->text(), "Anna   " + RatingText(d / 20.0).trimmed());

  const storage::ClubParse club = storage::ReadClubFile(ClubPath());
  ASSERT_TRUE(club.club);
  ASSERT_TRUE(club.club->members[0]);
  EXPECT_EQ(club.club->members[0]->games, 1);
  EXPECT_EQ(club.club->members[0]->runningTotal, d);
  EXPECT_EQ(club.club->members[0]->password, "pw");
  const storage::HistoryCheck history =
      storage::CheckHistoryFile(storage::HistoryFilePath(Home(), 1));
  ASSERT_TRUE(history.valid) << history.problem;
  ASSERT_EQ(history.rows.size(), 1u);
  EXPECT_EQ(history.rows[0].name, "Anna");
  EXPECT_EQ(history.rows[0].result, std::to_string(d));

  // The menu's "History" shows that file with the game in its grid.
  QStringList files;
  QStringList row;
  {
    // Collects the file list and the grid's single row. If the grid does not have exactly one row,
    // each column is stored empty, so the checks below fail instead of reading a missing item.
    ModalAnswerer viewer("TFHistory", [&](QWidget* dialog) {
      auto* view = static_cast<TFHistory*>(dialog);
      for (int i = 0; i < view->Files()->count(); ++i) files << view->Files()->item(i)->text();
      for (int c = 0; c < view->Grid()->columnCount(); ++c) {
        row << (view->Grid()->rowCount() == 1 ? view->Grid()->item(0, c)->text() : QString());
      }
      Click(ButtonOf(dialog, "Button1"));
    });
    Click(Button("BHistory"));
    ASSERT_EQ(viewer.Answered(), 1);
  }
  ASSERT_EQ(files.size(), 1);
  EXPECT_TRUE(files[0].startsWith("File I0001 ")) << files[0].toStdString();
  // Of the seven columns, 2, 3, 4 and 6 are expected to hold the name, the game count, the result
  // and "Local".
  ASSERT_EQ(row.size(), 7);
  EXPECT_EQ(row[2], "Anna");
  EXPECT_EQ(row[3], "1");
  EXPECT_EQ(row[4], QString::number(d));
  EXPECT_EQ(row[6], "Local");
}

TEST_F(ClubGame, AWrongPasswordKeepsTheTableClosedAndAnAbandonedGameCostsTheRecord) {
  // Stored in a new place; the menu then shows this member with 3 games and a total of 40.
  storage::ClubMember bo{"Bo", 1.5, 3, 40, "abc"};
  ASSERT_EQ(club::StoreGameResult(ClubPath(), bo, club::kNewPlayerPlace).status,
            club::ClubUpdateStatus::kDone);
  window_->UseClub(true, true);
  // Two BMode clicks end in the starting mode but redraw the list from the file the member was
  // just written to.
  Click(Button("BMode"));  // the list is redrawn from the file
  Click(Button("BMode"));
  ASSERT_EQ(Button("Button1")->text(), "Bo   3   40");

  // The name is left empty because an existing place only asks for the password; "abd" is one
  // letter off.
  Welcome("Button1", "", "abd");
  EXPECT_EQ(notice_, "The incorrect password!");
  EXPECT_EQ(window_->CurrentScreen(), Screen::kMenu);

  Welcome("Button1", "", "abc");
  ASSERT_EQ(window_->CurrentScreen(), Screen::kTable);
  // Game 4 follows the three recorded games, and the total of 40 carries into the table.
  EXPECT_EQ(window_->State().gameNumber, 4);
  EXPECT_EQ(window_->State().runningTotal, 40);
  {
    // Leaving an unfinished game asks for confirmation. Yes abandons it and empties the member's
    // place, both on the menu and in the file.
    ModalAnswerer yes("Confirmation", [](QWidget* box) { Click(ButtonOf(box, "YesButton")); });
    Action("ExitToMenu")->trigger();
    ASSERT_EQ(yes.Answered(), 1);
  }
  EXPECT_EQ(window_->CurrentScreen(), Screen::kMenu);
  EXPECT_EQ(Button("Button1")->text(), "###");
  const storage::ClubParse club = storage::ReadClubFile(ClubPath());
  ASSERT_TRUE(club.club);
  EXPECT_FALSE(club.club->members[0]);
}

// Each way of leaving after the game is over uses a new player P1, P2 or P3. The window is
// reopened whenever the previous way closed it. With summedUp false, PlayToTheGameEnd is told to
// stop before the sum-up. History file 1 gains one row per game, so its size follows the games
// counter.
TEST_F(ClubGame, AGameOverIsRecordedHoweverTheTableIsLeft) {
  struct Way {
    const char* what;
    bool summedUp;
    std::function<void()> leave;
  };
  const std::vector<Way> ways = {
      {"Exit to menu from the popup menu", true, [&] { Action("ExitToMenu")->trigger(); }},
      {"closing the window", true, [&] { window_->close(); }},
      {"closing the window before the sum-up", false, [&] { window_->close(); }},
  };
  int games = 0;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    if (!window_->isVisible()) OpenWindow();
    Welcome("Button6", QString("P%1").arg(++games), "pw");
    ASSERT_EQ(window_->CurrentScreen(), Screen::kTable);
    ASSERT_TRUE(PlayToTheGameEnd(*window_, way.summedUp));
    {
      // Only an unfinished game warns that leaving it costs the record.
      ModalAnswerer warning("Confirmation",
                            [](QWidget* box) { Click(ButtonOf(box, "YesButton")); });
      way.leave();
      EXPECT_EQ(warning.Answered(), 0);
    }
    const int d = window_->State().gamePoints[2];
    const storage::ClubParse club = storage::ReadClubFile(ClubPath());
    ASSERT_TRUE(club.club) << club.problem;
    const auto& members = club.club->members;
    // The member is searched by name because the place taken by each new player is not fixed here.
    const auto stored = std::find_if(members.begin(), members.end(), [&](const auto& member) {
      return member && member->name == QString("P%1").arg(games).toStdString();
    });
    ASSERT_NE(stored, members.end()) << "the member's record is kept";
    EXPECT_EQ((*stored)->games, 1);
    EXPECT_EQ((*stored)->runningTotal, d);
    const storage::HistoryCheck history =
        storage::CheckHistoryFile(storage::HistoryFilePath(Home(), 1));
    ASSERT_EQ(history.rows.size(), static_cast<std::size_t>(games));
    EXPECT_EQ(history.rows.back().result, std::to_string(d));
  }
}

TEST_F(ClubGame, TheTwentyFifthGameClosesTheCycleAndOffersItsTotalToTheWorld) {
  // The window's club is a real service.
  QTemporaryDir serviceData;
  // A second server stands in the club address file, and the window is reset and opened again so
  // that start-up reads the new address.
  server::testing::RunningServer running(serviceData.path());
  ASSERT_NE(running.Port(), 0) << running.Log().toStdString();
  const std::string address = "http://127.0.0.1:" + std::to_string(running.Port());
  std::ofstream(Home() / online::kClubAddressFileName) << address << "\n";
  window_.reset();
  OpenWindow();
  // With 24 games and a total of 1000 already stored, the game played next is number 25, the one
  // that closes the cycle.
  storage::ClubMember bo{"Bo", 3.0, 24, 1000, "abc"};
  ASSERT_EQ(club::StoreGameResult(ClubPath(), bo, club::kNewPlayerPlace).status,
            club::ClubUpdateStatus::kDone);
  window_->UseClub(true, true);
  Click(Button("BMode"));
  Click(Button("BMode"));
  Welcome("Button1", "", "abc");
  ASSERT_EQ(window_->State().gameNumber, 25);
  ASSERT_TRUE(PlayToTheGameEnd(*window_));
  // The cycle's total is the stored 1000 plus this game's points, e.g. 1000 + 35 = 1035.
  const int total = 1000 + window_->State().gamePoints[2];

  std::array<QString, 4> lines;
  QString place;
  {
    // All three answers are set up before Button8 is clicked, since the end window, the passport
    // and the sending dialog open one after another from that click.
    ModalAnswerer end("TFormEndGame", [&](QWidget* dialog) {
      const EndGameTexts& texts = static_cast<TFormEndGame*>(dialog)->Texts();
      for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = texts.lines[i].text;
      Click(ButtonOf(dialog, "Button1"));
    });
    // The passport is still Incognito's: it opens before the sending dialog.
    ModalAnswerer passport("TFormPassport", [](QWidget* dialog) {
      auto* nick = dialog->findChild<QLineEdit*>("EditNick");
      nick->clear();
      QTest::keyClicks(nick, "Bosse");
      Click(ButtonOf(dialog, "Button1"));
    });
    ModalAnswerer sending("TFormTopTenSend", [&](QWidget* dialog) {
      Click(ButtonOf(dialog, "ButtonSend"));
      // The place is read after Send and before Close, while the dialog still shows it.
      place = static_cast<TFormTopTenSend*>(dialog)->Place();
      Click(ButtonOf(dialog, "ButtonClose"));
    });
    QPushButton* b8 = Button("Button8");
    ASSERT_TRUE(WaitFor([&] { return b8->isEnabled() && b8->text() == "Exit to menu"; }));
    Click(b8);
    ASSERT_TRUE(WaitFor([&] { return window_->CurrentScreen() == Screen::kMenu; }));
    ASSERT_EQ(end.Answered(), 1);
    ASSERT_EQ(passport.Answered(), 1);
    ASSERT_EQ(sending.Answered(), 1);
  }
  // A fresh club's top ten is empty, so the first closed cycle is the best.
  const std::array<QString, 4> expected = {"CONGRATULATIONS!!!", "Your result - the best!",
                                           "Result: " + QString::number(total),
                                           "You become a Master of the Order!"};
  EXPECT_EQ(lines, expected);
  const storage::ClubParse club = storage::ReadClubFile(ClubPath());
  ASSERT_TRUE(club.club && club.club->members[0]);
  // Closing the cycle keeps 25 games, resets the running total to 0 and enters the total in the
  // local top ten.
  EXPECT_EQ(club.club->members[0]->games, 25);
  EXPECT_EQ(club.club->members[0]->runningTotal, 0);
  EXPECT_EQ(club.club->topTen[0].name, "Bo");
  EXPECT_EQ(club.club->topTen[0].score, total);
  EXPECT_EQ(Button("Button1")->text(), "Bo   25   0");

  // The total entered the Windows players' table, and the game the world statistics.
  EXPECT_EQ(place, "Your place: 1");
  // A separate client reads the service's Windows table and statistics to check what was sent.
  online::WebExchange web;
  online::ClubService service(address, web);
  const auto records = service.ReadRecords(online::kWindowsTable);
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 1u);
  EXPECT_EQ((*records)[0].Nick, "Bosse");
  EXPECT_EQ((*records)[0].Score, total);
  const std::optional<online::TVelStat> stat = service.ReadStats();
  ASSERT_TRUE(stat);
  const int d = total - 1000;
  // Only the signs of d decide the middle counters. For example, d = -30 gives {1, 1, 0, 30, 0,
  // 0}, and d = 30 gives {1, 1, 30, 0, 0, 0}.
  const std::array<std::int32_t, 6> counters = {1, 1, std::max(d, 0), std::max(-d, 0), 0, 0};
  EXPECT_TRUE(std::equal(counters.begin(), counters.end(), stat->StatX.begin()));
}

TEST_F(ClubGame, MultiplayerShowsTheNetworkClubAndItsTopTen) {
  // This member goes only into the network club file, so the menu can show which club is in use.
  storage::ClubMember net{"Cy", 2.0, 7, 10, "q"};
  ASSERT_EQ(
      club::StoreGameResult(Home() / storage::kNetworkClubFileName, net, club::kNewPlayerPlace)
          .status,
      club::ClubUpdateStatus::kDone);
  // Opens the top ten through Button9, reads its title label and closes it.
  const auto topTenTitle = [&] {
    QString title;
    ModalAnswerer topTen("TFormTopTen", [&](QWidget* dialog) {
      title = dialog->findChild<QLabel*>("TitleLabel")->text();
      Click(ButtonOf(dialog, "Button1"));
    });
    Click(Button("Button9"));
    return title;
  };
  EXPECT_EQ(Button("Button1")->text(), "###");
  EXPECT_EQ(topTenTitle(), "WINDOWS. LOCAL GAMES WITH PC");

  storage::Settings multiplayer = QuickGameSettings();
  multiplayer.duelMode = true;
  window_->UseSettings(multiplayer);
  Click(Button("BMode"));  // the list is redrawn with the option
  Click(Button("BMode"));
  EXPECT_EQ(Button("Button1")->text(), "Cy   7   10");
  EXPECT_EQ(topTenTitle(), "WINDOWS. NET GAMES");
}

// The start-up check of the club files, with the message the player reads.
TEST(ClubStartupCheck, ADamagedFileEndsTheStartAndAReadOnlyOneIsOnlyRead) {
  // Each case installs a fresh club file and spoils it in one way. message stays empty when no box
  // is shown.
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> spoil;
    bool usable;
    bool localWritable;
    QString message;
  };
  const std::vector<Case> cases = {
      {"intact", [](const std::filesystem::path&) {}, true, true, ""},
      {"one character changed",
       [](const std::filesystem::path& file) {
         std::string bytes = storage::testing::ReadBytes(file);
         // Writing 'x', or 'y' when the byte already is 'x', always changes one character.
         bytes[3] = bytes[3] == 'x' ? 'y' : 'x';
         std::ofstream(file, std::ios::binary) << bytes;
       },
       false, false, "The incorrect file \"Klondar2.clb\"!"},
      {"read-only",
       [](const std::filesystem::path& file) {
         // Removing owner write leaves the file readable, so start-up goes on with the club usable
         // but not writable.
         std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                      std::filesystem::perm_options::remove);
       },
       true, false,
       "The file \"Klondar2.clb\" has incorrect attributes!\n\rThe work of the program will be "
       "incorrect!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir home;
    const std::filesystem::path folder = home.path().toStdString();
    const std::filesystem::path club = folder / storage::kLocalClubFileName;
    ASSERT_TRUE(storage::InstallClubFile(club).ok);
    c.spoil(club);
    QString message;
    ModalAnswerer box("ClubCheckMessage", [&](QWidget* dialog) {
      message = static_cast<QMessageBox*>(dialog)->text();
      static_cast<QDialog*>(dialog)->accept();
    });
    const ClubStartup start = PrepareClubFiles(folder, nullptr);
    EXPECT_EQ(start.usable, c.usable);
    EXPECT_EQ(start.localWritable, c.localWritable);
    EXPECT_EQ(message, c.message);
    // The network club is installed beside a usable one; a damaged one stops everything.
    EXPECT_EQ(std::filesystem::exists(folder / storage::kNetworkClubFileName), c.usable);
  }
}

// The good copy holds a member, so a restored file can be told apart from a freshly installed
// empty club. The network club is installed first, so only the local file is in question.
TEST(ClubStartupCheck, ALostOrDamagedFileIsOfferedBackFromItsLastGoodCopy) {
  storage::ClubFile withIvan = storage::FreshClubFile();
  withIvan.members[0] = storage::ClubMember{"Ivan", 1.5, 7, 30, "pw"};
  const std::string good = storage::FormatClubFile(withIvan);
  std::string damaged = good;
  // The same one-character change as in the start-up check, made on the good content.
  damaged[3] = damaged[3] == 'x' ? 'y' : 'x';
  const QString missingText = "Can`t find the file \"Klondar2.clb\"!";
  const QString damagedText = "The incorrect file \"Klondar2.clb\"!";
  const QString restore = "\nRestore it from its last good copy?";
  struct Case {
    const char* what;
    std::optional<std::string> file;  // nothing: missing
    const char* answer;
    QString question;
    bool usable;
    QString message;
  };
  const std::vector<Case> cases = {
      {"missing, restored", std::nullopt, "YesButton", missingText + restore, true, ""},
      {"damaged, restored", damaged, "YesButton", damagedText + restore, true, ""},
      {"missing, not restored", std::nullopt, "NoButton", missingText + restore, false,
       missingText},
      {"damaged, not restored", damaged, "NoButton", damagedText + restore, false, damagedText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir home;
    const std::filesystem::path folder = home.path().toStdString();
    const std::filesystem::path club = folder / storage::kLocalClubFileName;
    ASSERT_TRUE(storage::InstallClubFile(folder / storage::kNetworkClubFileName).ok);
    storage::testing::WriteBytes(club::LastGoodCopyOf(club), good);
    if (c.file) storage::testing::WriteBytes(club, *c.file);

    QString question;
    ModalAnswerer ask("ClubRestoreQuestion", [&](QWidget* box) {
      question = static_cast<QMessageBox*>(box)->text();
      Click(ButtonOf(box, c.answer));
    });
    QString message;
    ModalAnswerer tell("ClubCheckMessage", [&](QWidget* box) {
      message = static_cast<QMessageBox*>(box)->text();
      static_cast<QDialog*>(box)->accept();
    });
    const ClubStartup start = PrepareClubFiles(folder, nullptr);
    EXPECT_EQ(question, c.question);
    EXPECT_EQ(start.usable, c.usable);
    EXPECT_EQ(message, c.message);
    // A refused copy stays for a later start; the file is left as the player had it.
    EXPECT_EQ(storage::testing::ReadBytes(club::LastGoodCopyOf(club)), good);
    // When restored, the file must equal the copy. When refused, a damaged file stays as it was
    // and a missing one stays missing.
    if (c.usable) {
      EXPECT_EQ(storage::testing::ReadBytes(club), good);
    } else {
      EXPECT_EQ(std::filesystem::exists(club), c.file.has_value());
    }
  }
}

// An empty folder raises no message box. Both club files come out readable, each with a last good
// copy equal to it byte for byte.
TEST(ClubStartupCheck, OnlyAFirstStartInstallsEmptyClubsAndEachGetsItsCopy) {
  QTemporaryDir home;
  const std::filesystem::path folder = home.path().toStdString();
  ModalAnswerer anyBox("ClubCheckMessage",
                       [](QWidget* box) { static_cast<QDialog*>(box)->accept(); });
  ASSERT_TRUE(PrepareClubFiles(folder, nullptr).usable);
  EXPECT_EQ(anyBox.Answered(), 0);
  for (const std::string_view name : {storage::kLocalClubFileName, storage::kNetworkClubFileName}) {
    const std::filesystem::path file = folder / name;
    ASSERT_TRUE(storage::ReadClubFile(file).club) << name;
    EXPECT_EQ(storage::testing::ReadBytes(club::LastGoodCopyOf(file)),
              storage::testing::ReadBytes(file));
  }
}

}  // namespace
}  // namespace klondar::table::testing
