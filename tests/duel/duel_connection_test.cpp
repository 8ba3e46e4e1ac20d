#include "duel/duel_connection.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "duel/handshake.h"

namespace klondar::duel {
namespace {

bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000) {
  QDeadlineTimer deadline(milliseconds);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// One end of a duel with what its handlers were told.
struct End {
  End(Side side, const std::string& name) {
    DuelConnection::Handlers handlers;
    handlers.peerJoined = [this](const QString& peer) { joinedAs.push_back(peer); };
    handlers.received = [this](const Incoming& message) { received.push_back(message); };
    handlers.peerLeft = [this] { ++left; };
    handlers.failed = [this](const QString& why) { failures.push_back(why); };
    connection = std::make_unique<DuelConnection>(side, name, handlers);
  }

  std::unique_ptr<DuelConnection> connection;
  std::vector<QString> joinedAs;
  std::vector<Incoming> received;
  std::vector<QString> failures;
  int left = 0;
};

quint16 Listen(End& server) {
  QString why;
  EXPECT_TRUE(server.connection->Listen(0, &why)) << why.toStdString();
  return server.connection->ListeningPort();
}

TEST(DuelConnectionTest, HandshakeThenMessagesBothWaysThenLeaving) {
  End server(Side::kServer, "Alice");
  End client(Side::kClient, "Борис");
  client.connection->Connect("127.0.0.1", Listen(server));
  ASSERT_TRUE(WaitFor([&] { return !server.joinedAs.empty() && !client.joinedAs.empty(); }));
  EXPECT_EQ(server.joinedAs.front(), "Борис");
  EXPECT_EQ(client.joinedAs.front(), "Alice");

  // Messages glued in one write and a message cut over two writes arrive whole, in order.
  client.connection->Send("t100t200h3");
  client.connection->Send("00");
  server.connection->Send("xslt");
  ASSERT_TRUE(WaitFor([&] { return server.received.size() == 3 && client.received.size() == 1; }));
  EXPECT_EQ(std::get<GameMessage>(server.received[0]).kind, GameMessageKind::kTakeTrump);
  EXPECT_EQ(std::get<GameMessage>(server.received[1]).kind, GameMessageKind::kPassStage1);
  EXPECT_EQ(std::get<GameMessage>(server.received[2]).slot, 3);
  EXPECT_EQ(std::get<GameMessage>(client.received[0]).kind, GameMessageKind::kCollectTrick);

  // The last message written before closing still arrives; the peer is told once.
  client.connection->Send(FormatChat("bye"));
  client.connection->Close();
  ASSERT_TRUE(WaitFor([&] { return server.left == 1; }));
  ASSERT_EQ(server.received.size(), 4u);
  EXPECT_EQ(std::get<ChatLine>(server.received[3]).text, "bye");
  QCoreApplication::processEvents();
  EXPECT_EQ(server.left, 1);
  EXPECT_EQ(client.left, 0) << "no handler runs after the own side closed";
}

TEST(DuelConnectionTest, StrangersAreNotAnsweredAndLatecomersAreTurnedAway) {
  End server(Side::kServer, "Alice");
  const quint16 port = Listen(server);

  // A program of another game greets the server: no reply, and the server keeps waiting.
  QTcpSocket stranger;
  stranger.connectToHost("127.0.0.1", port);
  ASSERT_TRUE(stranger.waitForConnected(5000));
  stranger.write(FormatClientHello("Other", 38).c_str());
  stranger.flush();
  EXPECT_FALSE(WaitFor([&] { return stranger.bytesAvailable() > 0; }, 300));
  EXPECT_TRUE(server.joinedAs.empty());
  stranger.disconnectFromHost();

  End client(Side::kClient, "Bob");
  client.connection->Connect("127.0.0.1", port);
  ASSERT_TRUE(WaitFor([&] { return !client.joinedAs.empty(); }));

  // The table is full: a second player is not served.
  End late(Side::kClient, "Carol");
  late.connection->Connect("127.0.0.1", port);
  ASSERT_TRUE(WaitFor([&] { return !late.failures.empty(); }));
  EXPECT_TRUE(late.joinedAs.empty());
  EXPECT_EQ(server.joinedAs.size(), 1u);
}

TEST(DuelConnectionTest, ClientWithoutServerFailsAndServerLosesClientMidGame) {
  // A port nobody listens on: take a free one and give it back.
  quint16 port = 0;
  {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    port = probe.serverPort();
  }
  End lonely(Side::kClient, "Bob");
  lonely.connection->Connect("127.0.0.1", port);
  ASSERT_TRUE(WaitFor([&] { return !lonely.failures.empty(); }));
  EXPECT_EQ(lonely.left, 0);

  End server(Side::kServer, "Alice");
  auto client = std::make_unique<End>(Side::kClient, "Bob");
  client->connection->Connect("127.0.0.1", Listen(server));
  ASSERT_TRUE(WaitFor([&] { return !server.joinedAs.empty(); }));
  client.reset();  // the program went away
  ASSERT_TRUE(WaitFor([&] { return server.left == 1; }));
  EXPECT_FALSE(server.connection->Joined());
}

}  // namespace
}  // namespace klondar::duel
