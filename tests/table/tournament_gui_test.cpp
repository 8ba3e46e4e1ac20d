// Tournament games of the main window against a real klondar-server: the lobby opened from
// the menu, a seat taken, klondar-tool tournament taking the other seat of the table, the
// game through the relay to its end and the lobby again; the other player leaving, and the
// window's own move clock running out.
#include <gtest/gtest.h>

#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <fstream>

#include "duel_driver.h"
#include "online/club_address.h"
#include "online/club_service.h"
#include "online/web_exchange.h"
#include "running_server.h"
#include "storage/history_file.h"
#include "storage/login_file.h"
#include "table/dialogs/tournament_window.h"
#include "table/dialogs/world_top_ten_window.h"

namespace klondar::table::testing {
namespace {

using server::testing::RunningServer;

constexpr int kTable = 2;

class TournamentGui : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(server_.Port(), 0) << server_.Log().toStdString();
    online::WebExchange web;
    online::ClubService club(Address(), web);
    for (const char* nick : {"Anna", "Boris"}) {
      online::TVelUser user;
      user.Nick = nick;
      user.Pw = "secret1";
      user.City = "Omsk";
      user.EMail = "a@b.ru";
      user.Country2 = "1-001";
      ASSERT_EQ(club.CreateAccount(user), online::CreateResult::kCreated) << nick;
    }
  }
  ~TournamentGui() override {
    if (tool_.state() != QProcess::NotRunning) {
      tool_.kill();
      tool_.waitForFinished();
    }
  }

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(server_.Port()); }
  std::filesystem::path Game() const {
    return std::filesystem::path(home_.path().toStdString()) / "game";
  }

  // Anna's window, signed in from the login file of its shared folder.
  void Open() {
    std::filesystem::create_directories(Game());
    std::ofstream(Game() / online::kClubAddressFileName) << Address() << "\n";
    ASSERT_TRUE(storage::SaveLogin(home_.path().toStdString(), {"Anna", "secret1"}).ok);
    window_ = OpenDuelWindow(Game(), 7, 12);
    ASSERT_TRUE(window_);
    window_->StartOnline();
    ASSERT_TRUE(window_->Online().SignedIn());
  }

  // The lobby: seat 1 of the table, then Boris's computer comes to seat 2; when the lobby
  // opens again after the game, it is closed.
  void SitDownAgainstTheTool() {
    lobby_ = std::make_unique<ModalAnswerer>("TFormTour", [this](QWidget* dialog) {
      auto* lobby = static_cast<TFormTour*>(dialog);
      if (!seated_) {
        seated_ = true;
        seatCaption_ = lobby->SeatButtonAt(kTable, 1)->text();
        Click(lobby->SeatButtonAt(kTable, 1));
        heldCaption_ = lobby->SeatButtonAt(kTable, 1)->text();
        otherSeatCaption_ = lobby->SeatButtonAt(kTable, 2)->text();
        tool_.start(KLONDAR_TOOL, {"tournament", "--service", QString::fromStdString(Address()),
                                   "--nick", "Boris", "--password", "secret1", "--table",
                                   QString::number(kTable), "--seed", "3"});
        return;
      }
      if (lobby->Held().Held()) return;
      ++lobbiesAfter_;
      Click(ButtonOf(dialog, "ButtonClose"));
    });
    Click(ButtonOf(window_.get(), "ImTR"));
  }

  storage::HistoryCheck History() const {
    return storage::CheckHistoryFile(storage::HistoryFilePath(Game(), 1));
  }
  QString ToolOutput() {
    tool_.waitForFinished(60000);
    return QString::fromUtf8(tool_.readAllStandardOutput());
  }

  QTemporaryDir data_, home_;
  RunningServer server_{data_.path()};
  std::unique_ptr<TForm1> window_;
  QProcess tool_;
  std::unique_ptr<ModalAnswerer> lobby_;
  bool seated_ = false;
  int lobbiesAfter_ = 0;
  QString seatCaption_, heldCaption_, otherSeatCaption_;
};

TEST_F(TournamentGui, AWholeGameAtATableIsRecordedByTheServiceAndInTheHistory) {
  Open();
  const ModalAnswerer trump = TrumpAnswers(*window_);
  SitDownAgainstTheTool();
  ASSERT_TRUE(WaitFor([&] { return window_->CurrentScreen() == Screen::kTable; }, 20000));
  EXPECT_EQ(seatCaption_, "Take the place of");
  EXPECT_EQ(heldCaption_, "Log off");
  EXPECT_EQ(otherSeatCaption_, "Take the place of");
  EXPECT_TRUE(window_->InTournament());
  // Both players' pictures, for the balloons of their bubbles: no photo, the portraits.
  for (const char* nick : {"Anna", "Boris"}) {
    const QImage picture(
        QString::fromStdString((Game() / "History" / (std::string(nick) + ".bmp")).string()));
    EXPECT_EQ(picture.size(), QSize(200, 250)) << nick;
  }
  ASSERT_TRUE(WaitFor(
      [&] {
        ActAtTable(*window_);
        return lobbiesAfter_ == 1;
      },
      180000))
      << "phase " << int{window_->State().phase} << " summarised "
      << int{window_->State().gameSummarised} << " screen "
      << static_cast<int>(window_->CurrentScreen()) << " b7 "
      << ButtonOf(window_.get(), "Button7")->isEnabled() << " b8 "
      << ButtonOf(window_.get(), "Button8")->isEnabled() << " "
      << ButtonOf(window_.get(), "Button8")->text().toStdString() << " step "
      << window_->StepRunning();
  const QString output = ToolOutput();
  EXPECT_EQ(tool_.exitCode(), 0) << output.toStdString();
  const QRegularExpressionMatch stored =
      QRegularExpression("stored score (-?\\d+) games 1 rating (\\d+)").match(output);
  ASSERT_TRUE(stored.hasMatch()) << output.toStdString() << server_.Log().toStdString();
  // Anna at seat 1 reported the game; the service gave Boris its negation.
  const int annas = -stored.captured(1).toInt();
  EXPECT_EQ(window_->State().gamePoints[2], annas);
  EXPECT_GE(std::max(window_->State().gamePoints[1], window_->State().gamePoints[2]), 0);
  const storage::HistoryCheck history = History();
  ASSERT_TRUE(history.valid) << history.problem;
  ASSERT_EQ(history.rows.size(), 1u);
  EXPECT_EQ(history.rows[0].name, "Anna");
  EXPECT_EQ(history.rows[0].kind, storage::HistoryKind::kTournament);
  EXPECT_EQ(history.rows[0].result, std::to_string(annas));
  EXPECT_EQ(history.rows[0].games, "1");
  EXPECT_EQ(window_->CurrentScreen(), Screen::kMenu);
}

TEST_F(TournamentGui, TheOtherPlayerLeavingWinsTheGameForTheOneWhoStays) {
  Open();
  const ModalAnswerer trump = TrumpAnswers(*window_);
  QString told;
  ModalAnswerer ended("TournamentEnded", [&](QWidget* box) {
    told = static_cast<QMessageBox*>(box)->text();
    static_cast<QMessageBox*>(box)->accept();
  });
  SitDownAgainstTheTool();
  ASSERT_TRUE(WaitFor([&] { return window_->CurrentScreen() == Screen::kTable; }, 20000));
  // A few tricks into the game, Boris's program goes away.
  ASSERT_TRUE(WaitFor(
      [&] {
        ActAtTable(*window_);
        return window_->State().trickNumber >= 3;
      },
      60000));
  tool_.kill();
  ASSERT_TRUE(WaitFor([&] { return !told.isEmpty(); }, 20000));
  EXPECT_EQ(told, "Player Boris interrupted the game!\nYou won!");
  EXPECT_EQ(window_->Scene().clock[1], -1);
  EXPECT_EQ(window_->Scene().clock[2], -1);
  // "Exit to menu" leaves the game for the lobby.
  QPushButton* exit = ButtonOf(window_.get(), "Button8");
  EXPECT_EQ(exit->text(), "Exit to menu");
  ASSERT_TRUE(WaitFor([&] { return !window_->StepRunning() && exit->isEnabled(); }));
  Click(exit);
  ASSERT_TRUE(WaitFor([&] { return lobbiesAfter_ == 1; }));
  const storage::HistoryCheck history = History();
  ASSERT_TRUE(history.valid) << history.problem;
  ASSERT_EQ(history.rows.size(), 1u);
  EXPECT_EQ(history.rows[0].kind, storage::HistoryKind::kTournament);
}

TEST_F(TournamentGui, TheWindowsOwnClockRunningOutLosesTheGame) {
  Open();
  QString told;
  ModalAnswerer ended("TournamentEnded", [&](QWidget* box) {
    told = static_cast<QMessageBox*>(box)->text();
    static_cast<QMessageBox*>(box)->accept();
  });
  // Nobody answers the trump dialog either: the clock closes it.
  SitDownAgainstTheTool();
  ASSERT_TRUE(WaitFor([&] { return window_->CurrentScreen() == Screen::kTable; }, 20000));
  // The window never acts: once the deal waits for Anna, her clock counts down from 26.
  ASSERT_TRUE(WaitFor([&] { return window_->Scene().clock[2] > 0; }, 20000));
  ASSERT_TRUE(WaitFor([&] { return !told.isEmpty(); }, 40000));
  EXPECT_EQ(told, "Your time is up!\nYou lose!");
  const QString output = ToolOutput();
  EXPECT_TRUE(output.contains("opponent's time is up")) << output.toStdString();
}

// Two windows of one program, Anna's and Boris's, each signed in from its own shared folder,
// sit down at one table and play the game out; the service and both histories have it.
TEST_F(TournamentGui, TwoWindowsPlayAGameAtOneTableAndBothRecordIt) {
  Open();
  QTemporaryDir borisHome;
  const std::filesystem::path borisGame =
      std::filesystem::path(borisHome.path().toStdString()) / "game";
  std::filesystem::create_directories(borisGame);
  std::ofstream(borisGame / online::kClubAddressFileName) << Address() << "\n";
  ASSERT_TRUE(storage::SaveLogin(borisHome.path().toStdString(), {"Boris", "secret1"}).ok);
  std::unique_ptr<TForm1> boris = OpenDuelWindow(borisGame, 8, 12);
  ASSERT_TRUE(boris);
  boris->StartOnline();
  ASSERT_TRUE(boris->Online().SignedIn());

  std::array<bool, 2> seated{};
  std::array<int, 2> lobbiesAfter{};
  // One answerer a window: Boris's lobby opens while Anna's answerer is still at work.
  const auto answerLobby = [&](TForm1* owner, int who) {
    return std::make_unique<ModalAnswerer>("TFormTour", [&, owner, who](QWidget* dialog) {
      if (dialog->parentWidget() != owner) return;
      auto* lobby = static_cast<TFormTour*>(dialog);
      if (!seated[static_cast<std::size_t>(who)]) {
        seated[static_cast<std::size_t>(who)] = true;
        Click(lobby->SeatButtonAt(kTable, who + 1));
        // Anna waits at seat 1; Boris comes to the table meanwhile.
        if (who == 0) ButtonOf(boris.get(), "ImTR")->click();
        return;
      }
      if (lobby->Held().Held()) return;
      ++lobbiesAfter[static_cast<std::size_t>(who)];
      Click(ButtonOf(dialog, "ButtonClose"));
    });
  };
  const auto annasLobby = answerLobby(window_.get(), 0);
  const auto borissLobby = answerLobby(boris.get(), 1);
  const ModalAnswerer trump = TrumpAnswers(*window_);
  Click(ButtonOf(window_.get(), "ImTR"));
  ASSERT_TRUE(WaitFor([&] {
    return window_->CurrentScreen() == Screen::kTable && boris->CurrentScreen() == Screen::kTable;
  }));
  ASSERT_TRUE(WaitFor(
      [&] {
        ActAtTable(*window_);
        ActAtTable(*boris);
        return lobbiesAfter[0] == 1 && lobbiesAfter[1] == 1;
      },
      180000))
      << "phases " << int{window_->State().phase} << " " << int{boris->State().phase};
  online::WebExchange web;
  online::ClubService club(Address(), web);
  const auto annas = club.ReadTourRating("Anna");
  const auto boriss = club.ReadTourRating("Boris");
  ASSERT_TRUE(annas && boriss);
  EXPECT_EQ(annas->Kon, 1);
  EXPECT_EQ(annas->Score, -boriss->Score);
  EXPECT_EQ(annas->Score, window_->State().gamePoints[2]) << "the referee's result is Anna's";
  EXPECT_EQ(boriss->Score, boris->State().gamePoints[2]);
  EXPECT_FALSE(server_.Log().contains("refused")) << server_.Log().toStdString();
  const std::array<std::pair<std::filesystem::path, int>, 2> histories = {
      {{Game(), annas->Score}, {borisGame, boriss->Score}}};
  for (const auto& [game, score] : histories) {
    const storage::HistoryCheck history =
        storage::CheckHistoryFile(storage::HistoryFilePath(game, 1));
    ASSERT_TRUE(history.valid) << history.problem;
    ASSERT_EQ(history.rows.size(), 1u);
    EXPECT_EQ(history.rows[0].kind, storage::HistoryKind::kTournament);
    EXPECT_EQ(history.rows[0].result, std::to_string(score));
  }
  // The tournament's top ten has both; Anna's own place among them wins its medal.
  WorldTopTenSources sources;
  sources.account = WorldIdentity{"Anna", "Omsk"};
  TFormWorldTopTen topTen(club, sources, 2, nullptr);
  topTen.ShowCategory(WorldCategory::kTournament);
  ASSERT_EQ(topTen.Rows(), 2);
  const int annasPlace = annas->Score > boriss->Score ? 1 : 2;
  EXPECT_EQ(topTen.Cell(annasPlace - 1, 2), "Anna");
  EXPECT_EQ(topTen.MedalPlace(), annasPlace);
}

TEST_F(TournamentGui, TheLobbyHoldsASeatUntilItIsGivenUp) {
  Open();
  online::WebExchange web;
  online::ClubService club(Address(), web);
  bool checked = false;
  ModalAnswerer lobby("TFormTour", [&](QWidget* dialog) {
    auto* tour = static_cast<TFormTour*>(dialog);
    if (checked) return;
    checked = true;
    EXPECT_TRUE(tour->ServerOn());
    EXPECT_EQ(tour->OwnValue(0), "Anna");
    EXPECT_EQ(tour->SeatButtonAt(3, 2)->text(), "Free");
    EXPECT_FALSE(tour->SeatButtonAt(3, 2)->isEnabled());
    Click(tour->SeatButtonAt(3, 1));
    EXPECT_EQ(tour->SeatButtonAt(3, 1)->text(), "Log off");
    EXPECT_EQ(tour->SeatButtonAt(3, 2)->text(), "Take the place of");
    EXPECT_FALSE(tour->SeatButtonAt(3, 2)->isEnabled()) << "one seat at a time";
    EXPECT_FALSE(tour->SeatButtonAt(4, 1)->isEnabled());
    EXPECT_FALSE(ButtonOf(dialog, "ButtonClose")->isEnabled());
    EXPECT_TRUE(WaitFor([&] { return server_.Log().contains("table 3: seat 1 from"); }, 5000));
    const auto seat = club.ReadSeat(3, 1);
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->Nick, "Anna");
    // Escape does not close a lobby with a seat held: the other player may come any moment.
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    // "Log off": the seat is free at the service, the relay hears it is given up.
    Click(tour->SeatButtonAt(3, 1));
    EXPECT_EQ(tour->SeatButtonAt(3, 1)->text(), "Take the place of");
    EXPECT_TRUE(tour->SeatButtonAt(4, 1)->isEnabled());
    EXPECT_TRUE(WaitFor([&] { return server_.Log().contains("table 3: seat 1 left"); }, 5000));
    EXPECT_TRUE(club.ReadSeat(3, 1)->Free());
    Click(ButtonOf(dialog, "ButtonClose"));
  });
  Click(ButtonOf(window_.get(), "ImTR"));
  EXPECT_TRUE(checked);
  EXPECT_EQ(window_->CurrentScreen(), Screen::kMenu);
}

TEST(TournamentLobby, AServiceThatCannotBeReachedShowsEverySeatOff) {
  online::WebExchange web;
  online::ClubService club("http://127.0.0.1:9", web);
  online::TVelUser user;
  user.Nick = "Anna";
  TFormTour lobby(club, user, "1.2.3.4", 2, {}, nullptr);
  EXPECT_FALSE(lobby.ServerOn());
  EXPECT_EQ(lobby.Welcome(), "No Connect");
  for (int table = 1; table <= online::kTourTables; ++table) {
    for (int seat = 1; seat <= 2; ++seat) {
      EXPECT_EQ(lobby.SeatButtonAt(table, seat)->text(), "Server Off");
      EXPECT_FALSE(lobby.SeatButtonAt(table, seat)->isEnabled());
    }
  }
  EXPECT_EQ(lobby.OwnValue(2), "No Connect") << "the place could not be read";
}

}  // namespace
}  // namespace klondar::table::testing
