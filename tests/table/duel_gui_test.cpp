// Duels of the main window over 127.0.0.1, set up through "Welcome!" and "Please, wait..."
// as a player does it: against klondar-tool duel in either role, and two windows against
// each other.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>

#include "engine/engine.h"
#include "gui_driver.h"
#include "storage/history_file.h"
#include "table/dialogs/suit_dialog.h"
#include "table/look/skin_button.h"
#include "table/shell/club_startup.h"

namespace klondar::table::testing {
namespace {

TableOptions DuelOptions() {
  TableOptions options;
  options.flightSpeed = 6;
  options.sounds = false;
  options.saluteButtons = false;
  options.saluteCards = false;
  options.pausePercent = 2;
  return options;
}

std::unique_ptr<TForm1> OpenDuelWindow(const std::filesystem::path& home, std::uint64_t seed) {
  if (!PrepareClubFiles(home, nullptr).usable) return nullptr;
  auto window = std::make_unique<TForm1>(DuelOptions(), home, seed);
  storage::Settings settings = QuickGameSettings();
  settings.duelMode = true;
  settings.flyingCards = true;  // a peer's message must wait for a card in flight
  window->UseSettings(settings);
  window->UseClub(true, true);
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
  QTest::keyClick(window.get(), Qt::Key_Space);
  if (window->CurrentScreen() != Screen::kMenu) return nullptr;
  return window;
}

quint16 FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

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

// The "Welcome!" dialog of a duel answered with a name, a role and the port.
void AnswerWelcome(QWidget* dialog, const QString& name, bool server, quint16 port) {
  auto* edit = dialog->findChild<QLineEdit*>("NameEdit");
  edit->clear();
  QTest::keyClicks(edit, name);
  Click(dialog->findChild<QRadioButton*>(server ? "ServerRadio" : "ClientRadio"));
  if (!server) {
    auto* address = dialog->findChild<QLineEdit*>("AddressEdit");
    address->clear();
    QTest::keyClicks(address, "127.0.0.1");
  }
  auto* portEdit = dialog->findChild<QLineEdit*>("PortEdit");
  portEdit->clear();
  QTest::keyClicks(portEdit, QString::number(port));
  Click(ButtonOf(dialog, "OkButton"));
}

// One decision of the window's player when the table offers one: pass first on odd deals
// and take on even ones, exchange the seven, play the first card allowed, sum the game up
// and leave it.
bool ActAtTable(TForm1& window) {
  if (window.StepRunning() || window.CurrentScreen() != Screen::kTable) return false;
  const GameState& s = window.State();
  QPushButton* b7 = ButtonOf(&window, "Button7");
  QPushButton* b8 = ButtonOf(&window, "Button8");
  const auto offered = [](QPushButton* b) { return b->isVisible() && b->isEnabled(); };
  if (s.phase == phase::kPlayLocal) return PlayFirstLegalCard(window);
  if (s.phase == phase::kBid1Local && offered(b8)) {
    Click(s.dealNumber % 2 == 1 ? b8 : b7);
    return true;
  }
  if (s.phase == phase::kGameOver && s.gameSummarised != 0 && offered(b8)) {
    Click(b8);
    return true;
  }
  if (offered(b7)) {
    Click(b7);
    return true;
  }
  return false;
}

// Stage 2: pass on odd deals, so that both passing throws the deal in; name a suit on even.
ModalAnswerer TrumpAnswers(TForm1& window) {
  return ModalAnswerer("TFormMastKlo", [&window](QWidget* dialog) {
    auto* mast = static_cast<TFormMastKlo*>(dialog);
    if (window.State().dealNumber % 2 == 1) {
      Click(mast->PassButton());
      return;
    }
    for (int suit = 1; suit <= 4; ++suit) {
      if (mast->SuitButton(suit)->isEnabled()) {
        Click(mast->SuitButton(suit));
        return;
      }
    }
  });
}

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

}  // namespace
}  // namespace klondar::table::testing
