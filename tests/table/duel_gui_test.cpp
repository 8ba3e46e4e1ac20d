// Duels of the main window over 127.0.0.1, set up through "Welcome!" and "Please, wait..."
// as a player does it: against klondar-tool duel in either role, and two windows against
// each other.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "duel/duel_connection.h"
#include "duel_driver.h"
#include "running_server.h"
#include "storage/history_file.h"

namespace klondar::table::testing {
namespace {

// klondar-tool duel in a process of its own.
struct Tool {
  explicit Tool(const QStringList& arguments) {
    process.setProgram(KLONDAR_TOOL);
    process.setArguments(QStringList{"duel", "--name", "Tool", "--target", "301"} + arguments);
    process.start();
  }
  ~Tool() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished();
    }
  }
  quint16 Port() {
    const QRegularExpression pattern("listening on port (\\d+)");
    QRegularExpressionMatch match;
    WaitFor([&] {
      output += QString::fromUtf8(process.readAllStandardOutput());
      match = pattern.match(output);
      return match.hasMatch();
    });
    return match.hasMatch() ? static_cast<quint16>(match.captured(1).toUInt()) : 0;
  }
  bool Finished() { return process.state() == QProcess::NotRunning; }
  QString Output() { return output += QString::fromUtf8(process.readAllStandardOutput()); }

  QProcess process;
  QString output;
};

struct ToolSummary {
  int games = 0;
  int localPoints = 0;  // the tool's own total before the summing up
  int peerPoints = 0;
  QString peer;
};

ToolSummary Summary(const QString& output) {
  const QRegularExpressionMatch m =
      QRegularExpression("summary games (\\d+) .* last-game points (\\d+):(\\d+) peer (\\S+)")
          .match(output);
  if (!m.hasMatch()) return {};
  return {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4)};
}

// A whole game of the window against the tool; the window's history and club tell it after.
void PlayWholeGameAgainstTool(bool windowServes) {
  QTemporaryDir home;
  auto window = OpenDuelWindow(home.path().toStdString(), windowServes ? 5 : 6);
  ASSERT_TRUE(window);
  std::unique_ptr<Tool> tool;
  quint16 port = 0;
  if (windowServes) {
    port = FreePort();
  } else {
    tool = std::make_unique<Tool>(QStringList{"--listen", "0", "--seed", "9"});
    port = tool->Port();
    ASSERT_NE(port, 0);
  }
  ModalAnswerer welcome(
      "TFormWelcome", [&](QWidget* dialog) { AnswerWelcome(dialog, "Anna", windowServes, port); });
  // The server's player starts the game with "Ok" once the client has come.
  ModalAnswerer wait("TFormWait", [&](QWidget* dialog) {
    if (!windowServes) return;
    if (!tool) {
      tool = std::make_unique<Tool>(
          QStringList{"--connect", "127.0.0.1:" + QString::number(port), "--seed", "9"});
    }
    QPushButton* ok = ButtonOf(dialog, "ButtonOk");
    if (ok->isEnabled()) Click(ok);
  });
  const ModalAnswerer trump = TrumpAnswers(*window);
  int interruptions = 0;
  ModalAnswerer interrupted("PeerInterrupted", [&](QWidget* box) {
    ++interruptions;
    static_cast<QDialog*>(box)->accept();
  });

  Click(ButtonOf(window.get(), "Button6"));
  ASSERT_TRUE(WaitFor([&] { return window->CurrentScreen() == Screen::kTable; }, 20000));
  EXPECT_TRUE(window->InDuel());
  int decisions = 0;
  ASSERT_TRUE(WaitFor(
      [&] {
        if (ActAtTable(*window)) ++decisions;
        return window->CurrentScreen() == Screen::kMenu;
      },
      180000))
      << "phase " << int{window->State().phase};
  ASSERT_TRUE(WaitFor([&] { return tool->Finished(); }, 20000));
  const QString output = tool->Output();
  EXPECT_EQ(tool->process.exitCode(), 0) << output.toStdString();
  EXPECT_EQ(interruptions, 0) << "the peer left after the final result";
  EXPECT_FALSE(window->InDuel());

  const ToolSummary peer = Summary(output);
  EXPECT_EQ(peer.games, 1) << output.toStdString();
  EXPECT_EQ(peer.peer, "Anna");
  // The window's game, summed up, is the tool's mirrored.
  EXPECT_EQ(window->State().gamePoints[2], peer.peerPoints - peer.localPoints);
  EXPECT_GE(std::max(peer.peerPoints, peer.localPoints), 301);
  const auto history =
      storage::CheckHistoryFile(storage::HistoryFilePath(home.path().toStdString(), 1));
  ASSERT_TRUE(history.valid) << history.problem;
  ASSERT_EQ(history.rows.size(), 1u);
  EXPECT_EQ(history.rows[0].name, "Anna/Tool");
  EXPECT_EQ(history.rows[0].kind, storage::HistoryKind::kNetwork);
  EXPECT_EQ(history.rows[0].result, std::to_string(peer.peerPoints - peer.localPoints));
}

TEST(DuelWindow, ServerWindowPlaysAWholeGameAgainstTheToolAsClient) {
  PlayWholeGameAgainstTool(true);
}

TEST(DuelWindow, ClientWindowPlaysAWholeGameAgainstTheToolAsServer) {
  PlayWholeGameAgainstTool(false);
}

// Two windows of one program in a duel with each other, set up through their dialogs: the
// client's "New Player" is pressed while the server waits in "Please, wait...".
class TwoWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = OpenDuelWindow(serverHome_.path().toStdString(), 21, serverFlightSpeed_);
    client_ = OpenDuelWindow(clientHome_.path().toStdString(), 22);
    ASSERT_TRUE(server_ && client_);
    ASSERT_TRUE(StartTwoWindowDuel(*server_, *client_));
  }

  void SendChat(TForm1& window, const QString& text) { ASSERT_TRUE(SendChatLine(window, text)); }

  // Slow on the server, so that the client can answer while the server's card flies.
  int serverFlightSpeed_ = 2;
  QTemporaryDir serverHome_;
  QTemporaryDir clientHome_;
  std::unique_ptr<TForm1> server_;
  std::unique_ptr<TForm1> client_;
};

TEST_F(TwoWindows, ChatBothWaysAnswersInFlightAndTheClientLeavingMidDeal) {
  // Chat both ways: each line on both panels, in the colour of the side that shows it.
  SendChat(*server_, "hello");
  ASSERT_TRUE(WaitFor([&] { return ChatLines(*client_).size() == 1; }));
  SendChat(*client_, "привет");
  ASSERT_TRUE(WaitFor([&] { return ChatLines(*server_).size() == 2; }));
  EXPECT_EQ(ChatLines(*server_), (QStringList{"hello", "привет"}));
  EXPECT_EQ(ChatLines(*client_), (QStringList{"hello", "привет"}));
  EXPECT_EQ(client_->Scene().chat.Lines()[0].colour, QColor(0, 0, 128));
  EXPECT_EQ(server_->Scene().chat.Lines()[0].colour, QColor(128, 0, 0));

  // 71948 typed on the send button turns the opponent's hand up, and again down.
  auto* send = server_->findChild<QPushButton*>("BitBtn1");
  send->setFocus();
  ASSERT_FALSE(server_->Scene().faceUp[1]);
  QTest::keyClicks(send, "71948");
  EXPECT_TRUE(server_->Scene().faceUp[1]);
  QTest::keyClicks(send, "71948");
  EXPECT_FALSE(server_->Scene().faceUp[1]);

  // The client answers the server's lead while the server's card is still flying: its
  // message waits for the flight, or the server would refuse a card out of turn.
  int answeredInFlight = 0;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    const GameState& c = client_->State();
    if (server_->ShowingFlight() && server_->State().phase == phase::kPlayLocal &&
        c.phase == phase::kPlayLocal && c.trickPos == 2 && !client_->StepRunning() &&
        PlayFirstLegalCard(*client_)) {
      ++answeredInFlight;
    }
  });
  watcher.start(2);
  int broken = 0;
  ModalAnswerer brokenBox("PeerBroken", [&](QWidget* box) {
    ++broken;
    static_cast<QDialog*>(box)->accept();
  });
  const ModalAnswerer trump = TrumpAnswers(*server_);
  ASSERT_TRUE(WaitFor(
      [&] {
        ActAtTable(*server_);
        ActAtTable(*client_);
        return answeredInFlight > 0 && server_->State().trickNumber >= 4;
      },
      60000));
  watcher.stop();
  EXPECT_EQ(broken, 0);

  // The client's program goes away in the middle of the deal: one box on the server, then
  // its menu, and nothing stored for the game.
  int interruptions = 0;
  QString told;
  ModalAnswerer interrupted("PeerInterrupted", [&](QWidget* box) {
    ++interruptions;
    told = static_cast<QMessageBox*>(box)->text();
    static_cast<QDialog*>(box)->accept();
  });
  ASSERT_TRUE(WaitFor([&] { return !server_->StepRunning() && !client_->StepRunning(); }));
  client_.reset();
  ASSERT_TRUE(WaitFor([&] { return server_->CurrentScreen() == Screen::kMenu; }));
  WaitFor([] { return false; }, 300);
  EXPECT_EQ(interruptions, 1);
  EXPECT_TRUE(told.startsWith("Client has interrupted game!")) << told.toStdString();
  EXPECT_FALSE(server_->InDuel());
  EXPECT_FALSE(
      std::filesystem::exists(storage::HistoryFilePath(serverHome_.path().toStdString(), 1)));
}

class TwoQuickWindows : public TwoWindows {
 protected:
  TwoQuickWindows() { serverFlightSpeed_ = 6; }
};

TEST_F(TwoQuickWindows, AWholeGameEndsMirroredAndBothRecordIt) {
  const ModalAnswerer trump = TrumpAnswers(*server_);
  int interruptions = 0;
  ModalAnswerer interrupted("PeerInterrupted", [&](QWidget* box) {
    ++interruptions;
    static_cast<QDialog*>(box)->accept();
  });
  int thrownIn = 0;
  int deal = 0;
  ASSERT_TRUE(WaitFor(
      [&] {
        const GameState& s = server_->State();
        if (s.dealNumber != deal && s.tableActive != 0) deal = s.dealNumber;
        if (s.phase == phase::kDealOver && s.trickNumber == 1 && thrownIn < deal) thrownIn = deal;
        ActAtTable(*server_);
        ActAtTable(*client_);
        return server_->CurrentScreen() == Screen::kMenu &&
               client_->CurrentScreen() == Screen::kMenu;
      },
      180000));
  WaitFor([] { return false; }, 300);
  EXPECT_EQ(interruptions, 0) << "each side left after the final result";
  EXPECT_GT(thrownIn, 0) << "both passing throws a deal in";
  const auto serverHistory =
      storage::CheckHistoryFile(storage::HistoryFilePath(serverHome_.path().toStdString(), 1));
  const auto clientHistory =
      storage::CheckHistoryFile(storage::HistoryFilePath(clientHome_.path().toStdString(), 1));
  ASSERT_EQ(serverHistory.rows.size(), 1u);
  ASSERT_EQ(clientHistory.rows.size(), 1u);
  EXPECT_EQ(serverHistory.rows[0].name, "Sam/Cleo");
  EXPECT_EQ(clientHistory.rows[0].name, "Cleo/Sam");
  EXPECT_NE(serverHistory.rows[0].result, "0");
  EXPECT_EQ(std::stoi(serverHistory.rows[0].result), -std::stoi(clientHistory.rows[0].result));
  EXPECT_EQ(server_->State().gamePoints[2], client_->State().gamePoints[1]);
}

TEST_F(TwoWindows, TheClientLeavingWhileTheServerChoosesTheTrumpClosesTheDialog) {
  // The server's player sits in the trump dialog when the client's program goes away.
  bool clientGone = false;
  ModalAnswerer trump("TFormMastKlo", [&](QWidget* dialog) {
    if (dialog->parentWidget() != server_.get()) {
      Click(static_cast<TFormMastKlo*>(dialog)->PassButton());
    } else if (!clientGone) {
      clientGone = true;
      client_.reset();
    }
  });
  int interruptions = 0;
  ModalAnswerer interrupted("PeerInterrupted", [&](QWidget* box) {
    ++interruptions;
    static_cast<QDialog*>(box)->accept();
  });
  // Both pass in stage 1 on the first deal, and the client, speaking first, in stage 2.
  ASSERT_TRUE(WaitFor(
      [&] {
        if (!clientGone) {
          ActAtTable(*server_);
          if (client_) ActAtTable(*client_);
        }
        return server_->CurrentScreen() == Screen::kMenu;
      },
      60000));
  WaitFor([] { return false; }, 300);
  EXPECT_TRUE(clientGone);
  EXPECT_EQ(interruptions, 1);
}

// "To receive the IP-addresses" asks the club's service named in the program folder for the
// address it sees, beside the machine's own and the loop.
TEST(DuelWindow, TheOutsideAddressComesFromTheClubsService) {
  QTemporaryDir home;
  QTemporaryDir clubData;
  server::testing::RunningServer club(clubData.path());
  ASSERT_NE(club.Port(), 0) << club.Log().toStdString();
  {
    QFile file(QDir(home.path()).filePath("KlondarClub.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("http://127.0.0.1:" + QByteArray::number(club.Port()) + "\n");
  }
  auto window = OpenDuelWindow(home.path().toStdString(), 3);
  ASSERT_TRUE(window);
  QStringList shown;
  ModalAnswerer welcome("TFormWelcome", [&](QWidget* dialog) {
    Click(ButtonOf(dialog, "AddressesButton"));
    for (QLineEdit* field : dialog->findChildren<QLineEdit*>()) {
      if (field->objectName().startsWith("AddressField")) shown << field->text();
    }
    Click(ButtonOf(dialog, "CancelButton"));
  });
  Click(ButtonOf(window.get(), "Button6"));
  ASSERT_EQ(welcome.Answered(), 1);
  EXPECT_EQ(shown.count("127.0.0.1"), 2) << shown.join(' ').toStdString();
  EXPECT_TRUE(club.Log().contains("GET /get_ip.php 200"));
}

// A peer whose program sends what the game cannot take ends the duel on the window's side
// with a box naming it, the menu, and nothing stored.
TEST(DuelWindow, APeerThatSendsNonsenseEndsTheDuelWithAReason) {
  for (const std::string bytes : {"h900", "zzzz"}) {
    SCOPED_TRACE(bytes);
    QTemporaryDir home;
    auto window = OpenDuelWindow(home.path().toStdString(), 3);
    ASSERT_TRUE(window);
    const quint16 port = FreePort();
    bool dealt = false;
    duel::DuelConnection::Handlers handlers;
    handlers.received = [&](const duel::Incoming& message) {
      dealt = dealt || std::holds_alternative<duel::DealMessage>(message);
    };
    duel::DuelConnection peer(duel::Side::kClient, "Mallory", handlers);
    ModalAnswerer welcome("TFormWelcome",
                          [&](QWidget* dialog) { AnswerWelcome(dialog, "Anna", true, port); });
    ModalAnswerer wait("TFormWait", [&](QWidget* dialog) {
      if (!peer.Joined()) peer.Connect("127.0.0.1", port);
      QPushButton* ok = ButtonOf(dialog, "ButtonOk");
      if (ok->isEnabled()) Click(ok);
    });
    QString told;
    ModalAnswerer box("PeerBroken", [&](QWidget* dialog) {
      told = static_cast<QMessageBox*>(dialog)->text();
      static_cast<QDialog*>(dialog)->accept();
    });
    Click(ButtonOf(window.get(), "Button6"));
    ASSERT_TRUE(WaitFor([&] { return dealt; }));
    peer.Send(bytes);
    ASSERT_TRUE(WaitFor([&] { return window->CurrentScreen() == Screen::kMenu; }));
    EXPECT_TRUE(told.contains(bytes == "h900" ? "out of phase" : "not a message"))
        << told.toStdString();
    EXPECT_FALSE(window->InDuel());
    EXPECT_FALSE(std::filesystem::exists(storage::HistoryFilePath(home.path().toStdString(), 1)));
  }
}

}  // namespace
}  // namespace klondar::table::testing
