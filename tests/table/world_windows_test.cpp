// The club's world windows against a real klondar-server: the World Top Ten's categories
// filled from the service and from the club files, read again by its timer; "WORLD STATS"
// with its like counted once; the passport's lamps and its closing rule; a cycle's total
// sent to the Windows players' table with the place shown; and a dead service in each. From
// the main window: the popup's statistics with the like kept in the settings file, and "Top
// Ten" in the "Customizable" design, refused while the club pauses the World Top Ten.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <fstream>

#include "gui_driver.h"
#include "online/club_service.h"
#include "online/rated_game.h"
#include "running_server.h"
#include "storage/settings_file.h"
#include "table/dialogs/passport_window.h"
#include "table/dialogs/top_ten_sending_dialog.h"
#include "table/dialogs/world_stats_window.h"
#include "table/dialogs/world_top_ten_window.h"

namespace klondar::table::testing {
namespace {

using online::FieldCheck;
using server::testing::RunningServer;

// Types the text into the focused field as key presses carrying it, whatever its letters.
void Type(QWidget* field, const QString& text) {
  // Each character goes out as its own key press, with Qt::Key_unknown as the key and the
  // character as the event's text, so a field sees the text one letter at a time, Cyrillic letters
  // included. No release event follows.
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(field, &press);
  }
}

// The country is fixed at "1-001" for every record built here, and the Windows category shows that
// as "Russia".
online::RecordToWrite Entry(int table, const char* nick, const char* city, std::int32_t score) {
  online::RecordToWrite record;
  record.table = table;
  record.nick = nick;
  record.city = city;
  record.country = "1-001";
  record.score = score;
  return record;
}

// Each test gets a fresh temporary data directory, a server started on it, a club service pointed
// at that server, and default Settings that the windows read and write. The declaration order
// matters: server_ is built from data_, and club_ from server_'s port.
class WorldWindows : public ::testing::Test {
 protected:
  // A port of zero means the server did not start, so its log is printed to explain the failure.
  void SetUp() override { ASSERT_NE(server_.Port(), 0) << server_.Log().toStdString(); }

  // A member with one rated game of that result.
  void RatedMember(const char* nick, const char* city, std::int32_t difference) {
    // Only the nick and city vary; the rest is fixed. Country1 "Germany" is what the account
    // rating category shows in its country column.
    online::TVelUser user;
    user.Nick = nick;
    user.Pw = "secret1";
    user.City = city;
    user.Country1 = "Germany";
    user.Country2 = "1-016";
    user.EMail = "m@club.de";
    user.DateR = "12.12.2026";
    user.R01 = user.R02 = user.R03 = "xxx";
    // A nick that already exists would make account creation fail, so each test uses distinct
    // nicks.
    ASSERT_EQ(club_.CreateAccount(user), online::CreateResult::kCreated);
    // The game is started and saved, then read back from the service, then ended with the given
    // difference and saved again. The server thus holds one finished rated game per member.
    ASSERT_TRUE(club_.SaveGameStats(user, online::StartRatedGame(online::TVelGame{})));
    const std::optional<online::TVelGame> running = club_.ReadGameStats(user);
    ASSERT_TRUE(running);
    ASSERT_TRUE(club_.SaveGameStats(user, online::EndRatedGame(*running, difference).game));
  }

  QTemporaryDir data_;
  RunningServer server_{data_.path()};
  online::WebExchange web_;
  // The URL takes the port of the server started just above.
  online::ClubService club_{"http://127.0.0.1:" + std::to_string(server_.Port()), web_};
  // Nothing listens there: every exchange is refused at once.
  online::ClubService dead_{"http://127.0.0.1:1", web_};
  storage::Settings settings_;
};

TEST_F(WorldWindows, TheWorldTopTenShowsEveryCategoryFromItsSourceAndReadsAgain) {
  // Anna's 120 ranks above Otto's 80, so she fills row 0 of the account rating list and Otto fills
  // row 1.
  RatedMember("Otto", "Bonn", 80);
  RatedMember("Anna", "Kiel", 120);
  // The two Windows records sort by score, so Eva's 1200 comes before Bo's 900. The Android record
  // stays in its own table.
  for (const auto& [nick, score] : {std::pair{"Bo", 900}, std::pair{"Eva", 1200}}) {
    ASSERT_TRUE(club_.WriteRecord(Entry(online::kWindowsTable, nick, "Omsk", score)));
  }
  ASSERT_TRUE(club_.WriteRecord(Entry(online::kAndroidTable, "Droid", "Oslo", 700)));

  // Bo of Omsk is the passport, matching one Windows record. The local top ten has one real entry,
  // and the nine "###" entries with zero are left out, so only one row shows later.
  WorldTopTenSources sources;
  sources.passport = {"Bo", "Omsk"};
  settings_.city = "Omsk";
  sources.passportSettings = &settings_;
  WorldTopTenSources::LocalTopTen local{};
  local.fill({"###", 0});
  local[0] = {"Mr.X", 1500};
  sources.localGames = local;
  // The window opens on the account rating category, as the first heading shows.
  TFormWorldTopTen window(club_, sources, 2, nullptr);

  EXPECT_EQ(window.Heading(), "ACCOUNT. RATING. ALL GAMES");
  ASSERT_EQ(window.Rows(), 2);
  EXPECT_EQ(window.Cell(0, 2), "Anna");
  EXPECT_EQ(window.Cell(0, 3), "Germany");
  EXPECT_EQ(window.Cell(0, 5), "120.04");  // 120 + 1/25
  EXPECT_EQ(window.Cell(1, 2), "Otto");

  window.ShowCategory(WorldCategory::kWindowsCycles);
  EXPECT_EQ(window.Heading(), "WINDOWS. SCORE. GAMES IN CYCLE");
  ASSERT_EQ(window.Rows(), 2);
  EXPECT_EQ(window.Cell(0, 0), "1.");
  EXPECT_EQ(window.Cell(0, 2), "Eva");
  EXPECT_EQ(window.Cell(0, 3), "Russia");
  EXPECT_EQ(window.Cell(0, 5), "1200");
  EXPECT_EQ(window.Count(), "Number of games: 2");
  // Bo's 900 is second behind Eva's 1200, which gives place 2.
  EXPECT_EQ(window.Own(), "Bo.  Your score: 900   Your place: 2");

  // The passport edited from the window: "your" entries are the new passport's.
  ModalAnswerer passport("TFormPassport", [](QWidget* dialog) {
    auto* nick = dialog->findChild<QLineEdit*>("EditNick");
    nick->clear();
    QTest::keyClicks(nick, "Eva");
    Click(ButtonOf(dialog, "Button1"));
  });
  // The passport answerer renames Bo to Eva and confirms. The window's own line then follows the
  // new nick, and Eva's 1200 ranks first.
  window.show();
  Click(ButtonOf(&window, "ButtonPassport"));
  EXPECT_EQ(passport.Answered(), 1);
  EXPECT_EQ(settings_.passportNick, "Eva");
  EXPECT_EQ(window.Own(), "Eva.  Your score: 1200   Your place: 1");

  // No Android record matches the passport's nick, so the own line is empty.
  window.ShowCategory(WorldCategory::kAndroidCycles);
  EXPECT_EQ(window.Cell(0, 2), "Droid");
  EXPECT_EQ(window.Count(), "Number of games: 1");
  EXPECT_EQ(window.Own(), "");

  // Local games come from the sources rather than the service, so no connection failure is
  // reported.
  window.ShowCategory(WorldCategory::kLocalGames);
  EXPECT_FALSE(window.NoConnect());
  ASSERT_EQ(window.Rows(), 1);
  EXPECT_EQ(window.Cell(0, 2), "Mr.X");
  EXPECT_EQ(window.Cell(0, 5), "1500");
  // A club file that could not be read shows an empty list, not a connection failure.
  window.ShowCategory(WorldCategory::kNetGames);
  EXPECT_EQ(window.Rows(), 0);
  EXPECT_FALSE(window.NoConnect());
  // No tournament game has been played at this club: an empty list in the chosen order,
  // chosen by key or by its button.
  window.ShowCategory(WorldCategory::kTournament);
  EXPECT_FALSE(window.NoConnect());
  EXPECT_EQ(window.Rows(), 0);
  // Column 5's header names the value the tournament list is ordered by.
  const auto valueHeading = [&] {
    return window.findChild<QTableWidget*>("GridTop")->horizontalHeaderItem(5)->text();
  };
  EXPECT_EQ(valueHeading(), "Score");
  // The R key orders by rating. The TourChoicek button orders by games and becomes the only
  // checked choice, so the choices act as one group. TourChoices then returns to the score order.
  QTest::keyClick(&window, Qt::Key_R);
  EXPECT_EQ(valueHeading(), "Rating");
  Click(ButtonOf(&window, "TourChoicek"));
  EXPECT_EQ(valueHeading(), "Games");
  EXPECT_TRUE(ButtonOf(&window, "TourChoicek")->isChecked());
  EXPECT_FALSE(ButtonOf(&window, "TourChoicer")->isChecked());
  Click(ButtonOf(&window, "TourChoices"));

  // A result that arrives while the window is open shows at the next refresh.
  window.ShowCategory(WorldCategory::kAccountRating);
  RatedMember("Ida", "Ulm", 300);
  EXPECT_TRUE(
      WaitFor([&] { return window.Cell(0, 2) == "Ida"; }, TFormWorldTopTen::kRefreshMs + 3000));
}

// Every service-backed category against the dead service reports NoConnect, with no rows and an
// empty count. The category is printed by number if a check fails.
TEST_F(WorldWindows, ADeadOrSilentServiceShowsNoConnectAndNoLike) {
  WorldTopTenSources sources;
  // Only entry 0 is set, and the other nine keep their defaults. One row still shows, so default
  // entries are left out as well.
  WorldTopTenSources::LocalTopTen local{};
  local[0] = {"Mr.X", 1500};
  sources.localGames = local;
  TFormWorldTopTen top(dead_, sources, 2, nullptr);
  for (const WorldCategory c :
       {WorldCategory::kAccountRating, WorldCategory::kAccountCycles, WorldCategory::kWindowsCycles,
        WorldCategory::kAndroidCycles, WorldCategory::kTournament}) {
    top.ShowCategory(c);
    EXPECT_TRUE(top.NoConnect()) << static_cast<int>(c);
    EXPECT_EQ(top.Rows(), 0);
    EXPECT_EQ(top.Count(), "");
  }
  top.ShowCategory(WorldCategory::kLocalGames);
  EXPECT_FALSE(top.NoConnect());
  EXPECT_EQ(top.Rows(), 1);

  // A service that takes the connection and never answers holds a refresh for one short
  // time-out, not one of the default length per read.
  QTcpServer silent;
  // Port 0 lets the system choose a free port. The listener accepts the connection but never
  // replies.
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  online::ClubService silentClub("http://127.0.0.1:" + std::to_string(silent.serverPort()), web_);
  TFormWorldTopTen waiting(silentClub, sources, 2, nullptr);
  QElapsedTimer clock;
  clock.start();
  waiting.ShowCategory(WorldCategory::kWindowsCycles);
  EXPECT_TRUE(waiting.NoConnect());
  // The whole refresh, across all the reads it makes, must finish within a single default
  // time-out.
  EXPECT_LT(clock.elapsed(), online::kDefaultTimeoutMs);

  // With no service, the notice reads "No Connect", the values are empty and the like button stays
  // disabled.
  TFormWorldStats stats(dead_, "Bo", false, 2, nullptr);
  EXPECT_EQ(stats.Notice(), "No Connect");
  EXPECT_EQ(stats.Value(0), "");
  EXPECT_FALSE(ButtonOf(&stats, "ButtonLike")->isEnabled());
}

TEST_F(WorldWindows, WorldStatsShowTheCountersAndALikeIsCountedOnce) {
  // Two starts and three counters feed the values below. For example, the lost computer game
  // posted as -40 appears as "40" in row 7, and the single duel game appears as "1" in row 8.
  ASSERT_TRUE(club_.PostStart(true));
  ASSERT_TRUE(club_.PostStart(false));
  ASSERT_TRUE(club_.PostGameCounters({online::GameCounters::Kind::kComputer, true, 120}));
  ASSERT_TRUE(club_.PostGameCounters({online::GameCounters::Kind::kComputer, false, -40}));
  ASSERT_TRUE(club_.PostGameCounters({online::GameCounters::Kind::kDuelServer, false, 10}));

  TFormWorldStats stats(club_, "Incognito", false, 2, nullptr);
  EXPECT_EQ(stats.Notice(), "This statistic is maintained since version 5.2");
  const std::array<QString, 10> before = {"2", "1", "0", "", "2", "1", "120", "40", "1", "0"};
  for (int row = 0; row < 10; ++row) EXPECT_EQ(stats.Value(row), before[row]) << row;

  // This counts emissions of Liked, to prove the like is sent only once.
  int liked = 0;
  QObject::connect(&stats, &TFormWorldStats::Liked, [&] { ++liked; });
  QPushButton* like = ButtonOf(&stats, "ButtonLike");
  ASSERT_TRUE(like->isEnabled());
  {
    // "Incognito" has no name to like with: one is asked for, at most 12 characters of a
    // nick's.
    ModalAnswerer name("LikerName", [](QWidget* dialog) {
      auto* edit = dialog->findChild<QLineEdit*>();
      Type(edit, "Василий Петрович");
      static_cast<QInputDialog*>(dialog)->accept();
    });
    stats.show();
    Click(like);
    EXPECT_EQ(name.Answered(), 1);
  }
  // After one like, the signal has fired once, the button is off, and both the window and the
  // server count one like under the shortened name.
  EXPECT_EQ(liked, 1);
  EXPECT_FALSE(like->isEnabled());
  EXPECT_EQ(stats.Value(2), "1");
  EXPECT_EQ(stats.Value(3), "ВасилийПетро");
  const std::optional<online::TVelStat> stat = club_.ReadStats();
  ASSERT_TRUE(stat);
  EXPECT_EQ(stat->Stat3, 1);
  EXPECT_EQ(stat->Stat4, "ВасилийПетро");

  // An installation that has liked cannot like again.
  TFormWorldStats again(club_, "Bo", true, 2, nullptr);
  EXPECT_EQ(again.Value(2), "1");
  EXPECT_FALSE(ButtonOf(&again, "ButtonLike")->isEnabled());
}

TEST_F(WorldWindows, ThePassportsLampsFollowItsChecksAndItStaysOpenWhileAFieldIsRed) {
  settings_.passportNick = "Incognito";
  settings_.city = "Moscow";
  TFormPassport passport(settings_, 2, nullptr);
  passport.show();
  auto* nick = passport.findChild<QLineEdit*>("EditNick");
  auto* city = passport.findChild<QLineEdit*>("EditCity");
  auto* lampNick = passport.findChild<QLabel*>("LampNick");
  auto* lampCity = passport.findChild<QLabel*>("LampCity");
  QPushButton* ok = ButtonOf(&passport, "Button1");
  // The lamp's "check" property holds a FieldCheck as an int. The initial 3 is the same value the
  // city lamp keeps at the end of the loop.
  EXPECT_EQ(lampNick->property("check").toInt(), 3);

  // For each case, the nick is cleared and retyped. The case then checks the result, a lamp equal
  // to that result, OK enabled unless the result is kInvalid, and the nick saved to the settings.
  struct Case {
    const char* typed;
    FieldCheck check;
    const char* kept;  // the passport's nick afterwards
  };
  const Case cases[] = {
      {"Bo", FieldCheck::kValid, "Bo"},
      {"Аня", FieldCheck::kReserved, "Аня"},
      {"A", FieldCheck::kInvalid, "Аня"},
      // Typed a letter at a time: the twelve letters were kept before the thirteenth came.
      {"Abcdefghijklm", FieldCheck::kInvalid, "Abcdefghijkl"},
      {"a b$c", FieldCheck::kValid, "abc"},  // what the passport refuses is not typed
  };
  // The settings take a nick only when it is not invalid. "A" therefore leaves "Аня" in place,
  // while "Abcdefghijklm" saved its first twelve letters before the thirteenth made it invalid.
  for (const Case& c : cases) {
    nick->clear();
    Type(nick, QString::fromUtf8(c.typed));
    EXPECT_EQ(passport.NickCheck(), c.check) << c.typed;
    EXPECT_EQ(lampNick->property("check").toInt(), static_cast<int>(c.check)) << c.typed;
    EXPECT_EQ(ok->isEnabled(), c.check != FieldCheck::kInvalid) << c.typed;
    EXPECT_EQ(settings_.passportNick, c.kept) << c.typed;
  }
  EXPECT_EQ(lampCity->property("check").toInt(), 3) << "only the changed field's lamp moves";

  // While the city is red the nick is not kept either, and nothing closes the window.
  city->clear();
  Type(city, "U");
  nick->clear();
  QTest::keyClicks(nick, "Zed");
  EXPECT_EQ(settings_.passportNick, "abc");
  EXPECT_EQ(lampCity->property("check").toInt(), 1);
  EXPECT_FALSE(ok->isEnabled());
  QTest::keyClick(&passport, Qt::Key_Escape);
  EXPECT_TRUE(passport.isVisible());
  passport.close();
  EXPECT_TRUE(passport.isVisible());
  // Focus is held on the red field, so the remaining letters go to the city.
  EXPECT_EQ(passport.focusWidget(), city);
  // Completing "Ulm" saves the city, but the nick stays "abc" because "Zed" was typed while the
  // city was red.
  Type(city, "lm");
  EXPECT_EQ(settings_.city, "Ulm");
  EXPECT_EQ(settings_.passportNick, "abc") << "only the field that changed is kept";

  // A continent starts at its "Unknown"; a country is kept by its place in the list.
  auto* continent = passport.findChild<QComboBox*>("ComboContinent");
  auto* country = passport.findChild<QComboBox*>("ComboCountry");
  // activated is called directly because setCurrentIndex alone does not emit it, and the passport
  // reacts to activation as it would to a user's choice. Continent index 1 gives "2-000", and
  // country index 10 gives "2-010".
  continent->setCurrentIndex(1);
  continent->activated(1);
  EXPECT_EQ(settings_.region, "2-000");
  EXPECT_EQ(country->currentText(), "Unknown");
  country->setCurrentIndex(10);
  country->activated(10);
  EXPECT_EQ(settings_.region, "2-010");
  EXPECT_EQ(country->currentText(), "China");
  // Sex index 1 is saved as 'W'.
  passport.findChild<QComboBox*>("ComboSex")->activated(1);
  EXPECT_EQ(settings_.sex, 'W');
  Click(ok);
  EXPECT_FALSE(passport.isVisible());
}

TEST_F(WorldWindows, ACyclesTotalIsSentUnderThePassportAndItsPlaceShown) {
  // A 1200 record already exists, so the 1000 sent here ranks second.
  ASSERT_TRUE(club_.WriteRecord(Entry(online::kWindowsTable, "Eva", "Omsk", 1200)));
  settings_.passportNick = "Incognito";
  settings_.city = "Omsk";
  settings_.region = "1-016";
  settings_.sex = 'W';
  // The dialog's 1000 is the cycle total that ends up as the record's Score.
  TFormTopTenSend send(club_, settings_, 1000, 2, nullptr);
  QString place;
  // While the nick is "Incognito", the passport opens before the sending dialog, and this answerer
  // renames the player to Greta.
  ModalAnswerer passport("TFormPassport", [](QWidget* dialog) {
    auto* nick = dialog->findChild<QLineEdit*>("EditNick");
    nick->clear();
    QTest::keyClicks(nick, "Greta");
    Click(ButtonOf(dialog, "Button1"));
  });
  ModalAnswerer sending("TFormTopTenSend", [&](QWidget* dialog) {
    QPushButton* sendButton = ButtonOf(dialog, "ButtonSend");
    EXPECT_TRUE(sendButton->isEnabled());
    Click(sendButton);
    place = static_cast<TFormTopTenSend*>(dialog)->Place();
    // After a successful send, the button stays off.
    EXPECT_FALSE(sendButton->isEnabled()) << "a result is sent once";
    Click(ButtonOf(dialog, "ButtonClose"));
  });
  send.exec();
  EXPECT_EQ(passport.Answered(), 1) << "the passport comes first while it is Incognito's";
  EXPECT_EQ(place, "Your place: 2");
  const auto records = club_.ReadRecords(online::kWindowsTable);
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 2u);
  // The new record carries the passport's city and region, and its sex is stored in R07 as the
  // text "W".
  EXPECT_EQ((*records)[1].Nick, "Greta");
  EXPECT_EQ((*records)[1].City, "Omsk");
  EXPECT_EQ((*records)[1].Country, "1-016");
  EXPECT_EQ((*records)[1].Score, 1000);
  EXPECT_EQ((*records)[1].R07, "W");
}

TEST_F(WorldWindows, TheSendingDialogsButtonFollowsThePassportAndAFailedWriteIsTold) {
  settings_.passportNick = "Аня";
  settings_.city = "Omsk";
  // "Аня" is the nick, and the write goes to the dead service.
  TFormTopTenSend send(dead_, settings_, 1000, 2, nullptr);
  int told = 0;
  // A failed write is reported in a box that this answerer accepts and counts.
  ModalAnswerer unable("UnableToWrite", [&](QWidget* box) {
    ++told;
    static_cast<QMessageBox*>(box)->accept();
  });
  ModalAnswerer passport("TFormPassport",
                         [](QWidget* dialog) { Click(ButtonOf(dialog, "Button1")); });
  ModalAnswerer sending("TFormTopTenSend", [&](QWidget* dialog) {
    QPushButton* sendButton = ButtonOf(dialog, "ButtonSend");
    // A Cyrillic nick may be sent as it was; edited here, it must be Latin.
    EXPECT_TRUE(sendButton->isEnabled());
    Click(sendButton);
    // The wait gives the failure box up to five seconds to be shown and accepted.
    EXPECT_TRUE(WaitFor([&] { return told == 1; }, 5000));
    EXPECT_TRUE(sendButton->isEnabled()) << "a failed write may be tried again";
    EXPECT_EQ(static_cast<TFormTopTenSend*>(dialog)->Place(), "");
    Click(ButtonOf(dialog, "ButtonPassport"));
    EXPECT_FALSE(sendButton->isEnabled());
    Click(ButtonOf(dialog, "ButtonClose"));
  });
  send.exec();
  EXPECT_EQ(passport.Answered(), 1);
}

// The main window with its club at a klondar-server started with the options.
class WorldFromTheWindow : public ::testing::Test {
 protected:
  // Opening starts a server with the given options, writes its address into the club address file
  // in the home directory, and opens the main window on that home.
  void Open(const QStringList& serverOptions) {
    server_ = std::make_unique<RunningServer>(data_.path(), serverOptions);
    ASSERT_NE(server_->Port(), 0) << server_->Log().toStdString();
    std::ofstream(Home() / online::kClubAddressFileName) << Address() << "\n";
    window_ = OpenClubWindow(Home(), 7);
    ASSERT_NE(window_, nullptr);
  }
  std::filesystem::path Home() const { return home_.path().toStdString(); }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(server_->Port()); }
  // The window's current settings are copied, changed and handed back, so each test alters only
  // the fields it names.
  void UseSettings(const std::function<void(storage::Settings&)>& change) {
    storage::Settings settings = window_->CurrentSettings();
    change(settings);
    window_->UseSettings(settings);
  }
  // The popup is opened at a fixed point of the main window, and the named item is chosen from it.
  void Popup(const char* item) { ChoosePopupItem(*window_, QPoint(380, 460), item); }

  // home_ and data_ are declared first, so they outlive the server and the window that use them.
  QTemporaryDir home_, data_;
  std::unique_ptr<RunningServer> server_;
  std::unique_ptr<TForm1> window_;
};

// The first popup offers the like and sends it. The second finds likeVoteSent already set, both in
// the window and in the settings file, so the like is not offered.
TEST_F(WorldFromTheWindow, ThePopupsStatisticsLikeIsSentOnceAndKeptInTheSettingsFile) {
  Open({});
  UseSettings([](storage::Settings& s) {
    s.likeVoteSent = false;
    s.passportNick = "Greta";
  });
  bool likeOffered = false;
  {
    ModalAnswerer stats("TFormWorldStats", [&](QWidget* dialog) {
      QPushButton* like = ButtonOf(dialog, "ButtonLike");
      likeOffered = like->isEnabled();
      if (likeOffered) Click(like);
      Click(ButtonOf(dialog, "Button1"));
    });
    Popup("WorldStats");
    ASSERT_TRUE(WaitFor([&] { return stats.Answered() == 1; }, 5000));
  }
  EXPECT_TRUE(likeOffered);
  EXPECT_TRUE(window_->CurrentSettings().likeVoteSent);
  EXPECT_TRUE(storage::LoadSettings(Home()).settings.likeVoteSent) << "written at once";
  {
    ModalAnswerer stats("TFormWorldStats", [&](QWidget* dialog) {
      likeOffered = ButtonOf(dialog, "ButtonLike")->isEnabled();
      Click(ButtonOf(dialog, "Button1"));
    });
    Popup("WorldStats");
    ASSERT_TRUE(WaitFor([&] { return stats.Answered() == 1; }, 5000));
  }
  EXPECT_FALSE(likeOffered);
  online::WebExchange web;
  online::ClubService club(Address(), web);
  // A separate client confirms that the server counted one like, under the passport's nick.
  const std::optional<online::TVelStat> stat = club.ReadStats();
  ASSERT_TRUE(stat);
  EXPECT_EQ(stat->Stat3, 1);
  EXPECT_EQ(stat->Stat4, "Greta");
}

TEST_F(WorldFromTheWindow, TopTenOpensTheWorldsInTheCustomizableDesignUnlessTheClubPausedIt) {
  Open({});
  // With auxiliaryCustom set, Button9 opens the World Top Ten each time, and the local top ten
  // never opens.
  UseSettings([](storage::Settings& s) { s.auxiliaryCustom = true; });
  ModalAnswerer local("TFormTopTen", [](QWidget* dialog) { Click(ButtonOf(dialog, "Button1")); });
  for (int time = 0; time < 2; ++time) {
    ModalAnswerer world("TFormWorldTopTen",
                        [](QWidget* dialog) { Click(ButtonOf(dialog, "Button1")); });
    Click(ButtonOf(window_.get(), "Button9"));
    EXPECT_TRUE(WaitFor([&] { return world.Answered() == 1; }, 5000)) << "time " << time;
  }
  EXPECT_EQ(local.Answered(), 0);
  // The window closes before Open replaces server_, which stops the old server.
  window_.reset();

  // The server is started with the World Top Ten paused. After StartOnline, choosing the popup
  // item brings a message box instead of the window.
  Open({"--top-ten-paused", "yes"});
  window_->StartOnline();
  QString told;
  ModalAnswerer paused("TopTenUnavailable", [&](QWidget* box) {
    told = static_cast<QMessageBox*>(box)->text();
    static_cast<QMessageBox*>(box)->accept();
  });
  Popup("WorldTopTen");
  ASSERT_TRUE(WaitFor([&] { return paused.Answered() == 1; }, 5000));
  EXPECT_EQ(told, "World Top Ten Tournament is temporarily unavailable!");
}

}  // namespace
}  // namespace klondar::table::testing
