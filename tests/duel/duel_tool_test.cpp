// klondar-tool duel as a player starts it: two processes on 127.0.0.1, or one process and
// a hand-made peer that misbehaves.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <string>

#include "duel/duel_connection.h"

namespace klondar::duel {
namespace {

bool WaitFor(const std::function<bool()>& done, int milliseconds) {
  QDeadlineTimer deadline(milliseconds);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// A duel program of the tool; the server tells the port it took.
struct Tool {
  explicit Tool(const QStringList& arguments) {
    process.setProgram(KLONDAR_TOOL);
    process.setArguments(QStringList{"duel"} + arguments);
    process.start();
  }
  ~Tool() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished();
    }
  }

  quint16 Port() {
    QString seen;
    const QRegularExpression pattern("listening on port (\\d+)");
    QRegularExpressionMatch match;
    WaitFor(
        [&] {
          seen += QString::fromUtf8(process.readAllStandardOutput());
          match = pattern.match(seen);
          return match.hasMatch();
        },
        10000);
    output = seen;
    return match.hasMatch() ? static_cast<quint16>(match.captured(1).toUInt()) : 0;
  }

  // Waits for the end; the whole output.
  QString Finish() {
    WaitFor([&] { return process.state() == QProcess::NotRunning; }, 180000);
    output += QString::fromUtf8(process.readAllStandardOutput());
    return output;
  }

  QProcess process;
  QString output;
};

QString Summary(const QString& output) {
  const QRegularExpressionMatch match = QRegularExpression("summary .*").match(output);
  return match.captured(0);
}

TEST(DuelToolTest, TwoToolsPlayWholeGamesWithMirroredScores) {
  Tool server({"--listen", "0", "--games", "2", "--target", "301", "--name", "Alpha", "--trace"});
  const quint16 port = server.Port();
  ASSERT_NE(port, 0) << server.output.toStdString();
  Tool client({"--connect", "127.0.0.1:" + QString::number(port), "--name", "Beta", "--trace"});
  const QString clientOut = client.Finish();
  const QString serverOut = server.Finish();
  ASSERT_EQ(server.process.exitCode(), 0) << serverOut.toStdString();
  ASSERT_EQ(client.process.exitCode(), 0) << clientOut.toStdString();

  const QRegularExpression summary(
      "summary games (\\d+) won (\\d+) .* last-game points (\\d+):(\\d+) peer (\\S+)");
  const QRegularExpressionMatch s = summary.match(Summary(serverOut));
  const QRegularExpressionMatch c = summary.match(Summary(clientOut));
  ASSERT_TRUE(s.hasMatch() && c.hasMatch()) << Summary(serverOut).toStdString();
  EXPECT_EQ(s.captured(1), "2");
  EXPECT_EQ(c.captured(1), "2");
  EXPECT_EQ(s.captured(2).toInt() + c.captured(2).toInt(), 2) << "each game has one winner";
  EXPECT_EQ(s.captured(3), c.captured(4));
  EXPECT_EQ(s.captured(4), c.captured(3));
  EXPECT_EQ(s.captured(5), "Beta");
  EXPECT_EQ(c.captured(5), "Alpha");
  // Both traces tell the same cards of the same tricks.
  const QRegularExpression trick("  trick \\d: \\S+ \\S+");
  QStringList serverTricks;
  QStringList clientTricks;
  for (const auto& m : trick.globalMatch(serverOut)) serverTricks << m.captured(0);
  for (const auto& m : trick.globalMatch(clientOut)) clientTricks << m.captured(0);
  EXPECT_GE(serverTricks.size(), 36);
  EXPECT_EQ(serverTricks, clientTricks);
  // The games reach what each side decides or shows for itself, on both sides.
  for (const char* name : {"Alpha", "Beta"}) {
    for (const QString& what :
         {QString("trump seven exchanged by "), QString("combinations of ")}) {
      EXPECT_TRUE(serverOut.contains(what + name) && clientOut.contains(what + name))
          << (what + name).toStdString();
    }
  }
  EXPECT_TRUE(serverOut.contains("thrown in") && clientOut.contains("thrown in"));
}

// A peer that greets properly and then sends bytes of its own: the tool ends the duel with
// the reason, and a peer that goes away mid-game is the other's interruption.
TEST(DuelToolTest, MisbehavingPeerEndsTheDuelWithAReason) {
  struct Case {
    std::string bytes;  // after the first deal arrived; empty: the peer leaves
    const char* failure;
  };
  const Case cases[] = {
      {"h900", "refused"},  // a card out of turn
      {"t500", "refused"},  // the server's own message
      {"zzzz", "refused: not a message"},
      {"", "Client has interrupted game!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failure);
    Tool server({"--listen", "0", "--name", "Alpha"});
    const quint16 port = server.Port();
    ASSERT_NE(port, 0);
    bool dealt = false;
    DuelConnection::Handlers handlers;
    handlers.received = [&](const Incoming& message) {
      dealt = dealt || std::holds_alternative<DealMessage>(message);
    };
    DuelConnection peer(Side::kClient, "Mallory", handlers);
    peer.Connect("127.0.0.1", port);
    ASSERT_TRUE(WaitFor([&] { return dealt; }, 10000));
    if (c.bytes.empty()) {
      peer.Close();
    } else {
      peer.Send(c.bytes);
    }
    const QString output = server.Finish();
    EXPECT_EQ(server.process.exitCode(), 1) << output.toStdString();
    EXPECT_TRUE(output.contains(QString("FAILURE")) && output.contains(c.failure))
        << output.toStdString();
  }
}

}  // namespace
}  // namespace klondar::duel
