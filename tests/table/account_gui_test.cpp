// The account through the main window against a real klondar-server: the menu's account
// button opens the dialog, whose lamps judge the fields; an account is created and a rated
// game played to its end, the club seeing it counted lost by 500 while it runs and its
// result once it is left; a wrong password and a dead service are told, and change nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "gui_driver.h"
#include "online/club_service.h"
#include "online/rated_game.h"
#include "running_server.h"
#include "storage/history_file.h"
#include "table/dialogs/end_game_window.h"

namespace klondar::table::testing {
namespace {

using server::testing::RunningServer;

class AccountGui : public ::testing::Test {
 protected:
  // The game in a folder of its own, so that the login file has a shared folder above it.
  void Open(const std::string& clubAddress) {
    std::filesystem::create_directories(Game());
    std::ofstream(Game() / online::kClubAddressFileName) << clubAddress << "\n";
    // The address file is written before the window is opened, so the window finds the club's
    // address as soon as it starts; OpenClubWindow gives null when no window could be made.
    window_ = OpenClubWindow(Game(), 11);
    ASSERT_NE(window_, nullptr);
  }
  std::filesystem::path Game() const {
    return std::filesystem::path(home_.path().toStdString()) / "game";
  }
  // Built from the port the running server actually listens on; each test first asserts the port
  // is not 0, which means the server did not come up.
  std::string ClubAddress() const { return "http://127.0.0.1:" + std::to_string(server_.Port()); }

  // A member as another player made the account, through the service.
  static online::TVelUser Member(const char* nick, const char* password, const char* city,
                                 const char* email) {
    // Only nick, password, city and e-mail are set; every other field keeps the record's default.
    online::TVelUser user;
    user.Nick = nick;
    user.Pw = password;
    user.City = city;
    user.EMail = email;
    return user;
  }

  // Fills the four fields of "My account"; returns the lamps' checks.
  static std::array<int, 4> Type(QWidget* dialog, const QString& nick, const QString& password,
                                 const QString& city, const QString& email) {
    // The fields are found by object name, and their order matches Lamp1 to Lamp4, which are read
    // below.
    const std::array<std::pair<const char*, QString>, 4> fields = {
        {{"EditNick", nick}, {"EditPassword", password}, {"EditCity", city}, {"EditEMail", email}}};
    for (const auto& [name, text] : fields) {
      auto* edit = dialog->findChild<QLineEdit*>(name);
      // Clearing first makes the new text replace the field's whole content rather than add to it.
      edit->clear();
      edit->insert(text);  // as typed; key events carry no Cyrillic here
    }
    // The lamps are read only after all four fields are filled, so each check reflects the final
    // texts; the value is the label's "check" property, which toInt turns into 0 when it is
    // missing.
    std::array<int, 4> checks{};
    for (int i = 0; i < 4; ++i) {
      checks[static_cast<std::size_t>(i)] =
          dialog->findChild<QLabel*>(QString("Lamp%1").arg(i + 1))->property("check").toInt();
    }
    return checks;
  }

  // The declaration order matters: data_ exists before server_ is built from its path, and on
  // teardown window_ goes first, then the server, then both folders.
  QTemporaryDir data_, home_;
  RunningServer server_{data_.path()};
  std::unique_ptr<TForm1> window_;
};

TEST_F(AccountGui, AnAccountIsCreatedAndARatedGameCountsFromItsStartToItsEnd) {
  ASSERT_NE(server_.Port(), 0) << server_.Log().toStdString();
  Open(ClubAddress());
  QPushButton* account = ButtonOf(window_.get(), "ImAc");
  ASSERT_TRUE(account->isVisible());
  EXPECT_EQ(account->text(), "Login to account");

  // Starts as true so that, if the dialog handler never runs, the EXPECT_FALSE after the block
  // fails as well.
  bool createEnabledTooEarly = true;
  {
    // Both answerers are set up before the click that opens the dialog; the braces destroy them
    // before the rest of the test, so they cannot catch later windows.
    ModalAnswerer created("AccountCreated", [](QWidget* box) { box->close(); });
    ModalAnswerer dialog("TFormAccount", [&](QWidget* d) {
      // A Cyrillic city is allowed with a reservation; a short password is not.
      EXPECT_EQ(Type(d, "Anna", "abc", "Томск", "anna@club.ru"), (std::array<int, 4>{3, 1, 2, 3}));
      // Read while the password lamp still shows a refusal, so "Create" must be disabled at that
      // point.
      createEnabledTooEarly = ButtonOf(d, "ButtonCreate")->isEnabled();
      EXPECT_EQ(Type(d, "Anna", "secret1", "Omsk", "anna@club.ru"),
                (std::array<int, 4>{3, 3, 3, 3}));
      ASSERT_TRUE(d->findChild<QCheckBox*>("CheckBoxRating")->isChecked());
      // A new account's place is the record's default, "1-001".
      EXPECT_EQ(d->findChild<QComboBox*>("ComboCountry")->currentText(), "Russia");
      // The label turning to "Sign out" shows the account was created and signed in; Button1 then
      // closes the dialog.
      Click(ButtonOf(d, "ButtonCreate"));
      EXPECT_EQ(ButtonOf(d, "ButtonLogin")->text(), "Sign out");
      Click(ButtonOf(d, "Button1"));
    });
    Click(account);
    ASSERT_EQ(dialog.Answered(), 1);
    EXPECT_EQ(created.Answered(), 1);
  }
  EXPECT_FALSE(createEnabledTooEarly);
  // Leaving the dialog signed in leads straight to the table, and the check below relies on the
  // game already running.
  ASSERT_EQ(window_->CurrentScreen(), Screen::kTable) << "a rated game starts";

  // While it runs the club counts it lost by 500.
  online::WebExchange web;
  online::ClubService club(ClubAddress(), web);
  online::TVelUser anna;
  anna.Nick = "Anna";
  anna.Pw = "secret1";
  // Only the nick and password are filled in; they are enough to read the account's game record.
  const std::optional<online::TVelGame> running = club.ReadGameStats(anna);
  ASSERT_TRUE(running);
  EXPECT_EQ(running->Kon, 1);
  // While the game runs the rating is -500 plus 1/25, that is -499.96, within 1e-4.
  EXPECT_NEAR(running->Rating, -500 + 1.0 / 25, 1e-4);

  ASSERT_TRUE(PlayToTheGameEnd(*window_));
  // The points at index 2 of the game's points become the result that the club and the history
  // file must show.
  const int d = window_->State().gamePoints[2];
  QPushButton* b8 = ButtonOf(window_.get(), "Button8");
  // Button8 turns into "Exit to menu" only when the end of the game has been handled, so waiting
  // keeps the click from coming too early.
  ASSERT_TRUE(WaitFor([&] { return b8->isEnabled() && b8->text() == "Exit to menu"; }));
  Click(b8);
  ASSERT_TRUE(WaitFor([&] { return window_->CurrentScreen() == Screen::kMenu; }));

  // After the game is left, the running -500 is replaced by the real difference: for d = 120 the
  // rating is 120.04.
  const std::optional<online::TVelGame> ended = club.ReadGameStats(anna);
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->Kon, 1);
  EXPECT_NEAR(ended->Rating, d + 1.0 / 25, 1e-4);
  // KonL counts one game finished, next to Kon's one game played.
  EXPECT_EQ(ended->KonL, 1);
  EXPECT_EQ(ended->Score, d);
  EXPECT_EQ(window_->Online().accountState, online::AccountState::kSignedIn)
      << "each rated game is chosen anew";
  EXPECT_EQ(account->text(), "Anna");
  const storage::HistoryCheck history =
      storage::CheckHistoryFile(storage::HistoryFilePath(Game(), 1));
  ASSERT_TRUE(history.valid) << history.problem;
  ASSERT_EQ(history.rows.size(), 1u);
  EXPECT_EQ(history.rows[0].name, "Anna");
  EXPECT_EQ(history.rows[0].result, std::to_string(d));
  EXPECT_EQ(history.rows[0].kind, storage::HistoryKind::kAccount);
  const std::optional<online::TVelStat> stat = club.ReadStats();
  ASSERT_TRUE(stat);
  // Index 0 of the world statistics has counted exactly this single game.
  EXPECT_EQ(stat->StatX[0], 1) << "the game is counted in the world statistics";
}

TEST_F(AccountGui, TheTwentyFifthRatedGameEntersTheAccountsTableWithItsAward) {
  ASSERT_NE(server_.Port(), 0) << server_.Log().toStdString();
  online::WebExchange web;
  online::ClubService club(ClubAddress(), web);
  const online::TVelUser cleo = Member("Cleo", "secret4", "Riga", "c@d.lv");
  ASSERT_EQ(club.CreateAccount(cleo), online::CreateResult::kCreated);
  // Twenty-four rated games already played, ten points each.
  for (int game = 0; game < 24; ++game) {
    // Each game follows the same order the window uses: read the record, save it started, read it
    // again, and save it ended with a difference of 10.
    ASSERT_TRUE(club.SaveGameStats(cleo, online::StartRatedGame(*club.ReadGameStats(cleo))));
    ASSERT_TRUE(club.SaveGameStats(cleo, online::EndRatedGame(*club.ReadGameStats(cleo), 10).game));
  }
  Open(ClubAddress());
  {
    ModalAnswerer dialog("TFormAccount", [&](QWidget* d) {
      // City and e-mail stay empty, since signing in needs only the nick and password.
      Type(d, "Cleo", "secret4", "", "");
      Click(ButtonOf(d, "ButtonLogin"));
      EXPECT_EQ(ButtonOf(d, "ButtonLogin")->text(), "Sign out");
      Click(ButtonOf(d, "Button1"));
    });
    Click(ButtonOf(window_.get(), "ImAc"));
    ASSERT_EQ(dialog.Answered(), 1);
  }
  ASSERT_EQ(window_->CurrentScreen(), Screen::kTable);
  // Game number 25 confirms that the 24 games saved through the service are counted.
  EXPECT_EQ(window_->State().gameNumber, 25);
  ASSERT_TRUE(PlayToTheGameEnd(*window_));
  // The cycle's total: 24 games of 10 points each, 240, plus this game's points; for example 240 +
  // (-30) = 210.
  const int total = 240 + window_->State().gamePoints[2];

  QString firstLine;
  // Set up before the exit click, since the end-of-game window opens modally while the table is
  // being left.
  ModalAnswerer end("TFormEndGame", [&](QWidget* dialog) {
    firstLine = static_cast<TFormEndGame*>(dialog)->Texts().lines[0].text;
    Click(ButtonOf(dialog, "Button1"));
  });
  QPushButton* b8 = ButtonOf(window_.get(), "Button8");
  ASSERT_TRUE(WaitFor([&] { return b8->isEnabled() && b8->text() == "Exit to menu"; }));
  Click(b8);
  ASSERT_TRUE(WaitFor([&] { return window_->CurrentScreen() == Screen::kMenu; }));
  EXPECT_EQ(end.Answered(), 1);
  EXPECT_EQ(firstLine, "CONGRATULATIONS!!!");

  const auto records = club.ReadRecords(online::kAccountTable);
  ASSERT_TRUE(records);
  // Only one record exists, because this is the only member of the club.
  ASSERT_EQ(records->size(), 1u);
  EXPECT_EQ((*records)[0].Nick, "Cleo");
  EXPECT_EQ((*records)[0].Score, total);
  EXPECT_EQ(club.ReadCurrency("Cleo"), 25) << "place 1 earns 25";
  const std::optional<online::TVelGame> closed = club.ReadGameStats(cleo);
  ASSERT_TRUE(closed);
  // One session closed and no finished game left open mean the 25th game closed the cycle.
  EXPECT_EQ(closed->Sessions, 1);
  EXPECT_EQ(closed->KonL, 0);
  // A negative total leaves Best at its starting 0: 240 + (-300) = -60 gives 0.
  EXPECT_EQ(closed->Best, std::max(0, total)) << "the best of the cycles closed, from 0";
}

TEST_F(AccountGui, TheRadiosStationListComesFromTheClub) {
  ASSERT_NE(server_.Port(), 0) << server_.Log().toStdString();
  Open(ClubAddress());
  // Read from the server first (the default): the club's list lands in the shared folder.
  std::ifstream list(std::filesystem::path(home_.path().toStdString()) / "VelRadio.ser");
  ASSERT_TRUE(list.good());
  // Reads the whole file; the extra parentheses keep the line from being parsed as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(list)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("SomaFM"), std::string::npos);
}

TEST_F(AccountGui, AWrongPasswordAndADeadServiceAreToldAndChangeNothing) {
  ASSERT_NE(server_.Port(), 0) << server_.Log().toStdString();
  online::WebExchange web;
  online::ClubService club(ClubAddress(), web);
  const online::TVelUser boris = Member("Boris", "secret2", "Omsk", "b@c.ru");
  ASSERT_EQ(club.CreateAccount(boris), online::CreateResult::kCreated);

  // The first pass uses a wrong password against the live server, the second the right one against
  // a dead address; each pass resets the window first, so the old one is gone before the address
  // file is rewritten.
  for (const bool dead : {false, true}) {
    window_.reset();
    // The dead case points at port 1 on the loopback address, where the test counts on nothing
    // listening.
    Open(dead ? "http://127.0.0.1:1" : ClubAddress());
    ModalAnswerer failed("LoginFailed", [](QWidget* box) { box->close(); });
    ModalAnswerer dialog("TFormAccount", [&](QWidget* d) {
      // Against the dead service the password is the right one, so only the service can be the
      // reason the sign-in fails.
      Type(d, "Boris", dead ? "secret2" : "secret3", "", "");
      Click(ButtonOf(d, "ButtonLogin"));
      EXPECT_EQ(ButtonOf(d, "ButtonLogin")->text(), "Login to account");
      Click(ButtonOf(d, "Button1"));
    });
    Click(ButtonOf(window_.get(), "ImAc"));
    ASSERT_EQ(dialog.Answered(), 1);
    EXPECT_EQ(failed.Answered(), 1) << (dead ? "dead service" : "wrong password");
    // Still signed out and still on the menu: a failed sign-in starts no rated game.
    EXPECT_EQ(window_->Online().accountState, online::AccountState::kSignedOut);
    EXPECT_EQ(window_->CurrentScreen(), Screen::kMenu);
  }
}

}  // namespace
}  // namespace klondar::table::testing
