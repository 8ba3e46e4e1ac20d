// The tournament relay of a running klondar-server, with two players' real sockets.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>

#include "duel/deal_message.h"
#include "duel/read_split.h"
#include "relay_seat.h"
#include "server_fixture.h"

namespace klondar::server::testing {
namespace {

class RelayTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    if (IsSkipped()) return;
    base_ = server_->RelayBase();
  }
  quint16 Table(int table) const { return static_cast<quint16>(base_ + table); }

  // Both seats of a table announced: each gets the same deal of the relay.
  std::pair<std::unique_ptr<RelaySeat>, std::unique_ptr<RelaySeat>> SitDown(int table) {
    auto one = std::make_unique<RelaySeat>(Table(table), 1);
    auto two = std::make_unique<RelaySeat>(Table(table), 2);
    EXPECT_TRUE(one->connected && two->connected);
    one->Say("connect1");
    two->Say("connect2");
    const QByteArray deal1 = one->Take(duel::kRelayDealSize);
    const QByteArray deal2 = two->Take(duel::kRelayDealSize);
    EXPECT_EQ(deal1, deal2);
    EXPECT_TRUE(duel::ParseRelayDeal(deal1.toStdString()).value.has_value()) << deal1.toStdString();
    return {std::move(one), std::move(two)};
  }

  quint16 base_ = 0;
};

// The first deal is seat 2's to open: seat 1's messages are refereed as seat 2's program
// would take them, and the relay's words are its own.
TEST_P(RelayTest, ForwardsWhatTheRulesAllowAndStopsAFoul) {
  auto [one, two] = SitDown(3);
  two->Say("t200");
  two->Say("sHello there");
  EXPECT_EQ(one->Take(40), QByteArray::fromStdString(duel::FrameForRelay("t200", 2) +
                                                     duel::FrameForRelay("sHello there", 2)));
  one->Say("t100");
  EXPECT_EQ(two->Take(20), QByteArray::fromStdString(duel::FrameForRelay("t100", 1)));
  // The cards are bought before any is played: seat 1's card now is a foul. Seat 2 hears
  // that seat 1 left, and seat 1 is sent away.
  one->Say("h100");
  EXPECT_EQ(duel::RelayBlockMessage(two->Take(20).toStdString()), "a");
  one->Await(1, 500);
  EXPECT_NE(one->socket.state(), QAbstractSocket::ConnectedState);
  EXPECT_TRUE(server_->Log().contains("seat 1 refused"));
}

TEST_P(RelayTest, TheNextDealOnlyOnceADealIsOver) {
  auto [one, two] = SitDown(7);
  // A new shuffle in the middle of a deal would let seat 1 deal itself better cards.
  one->Say("bnext");
  EXPECT_EQ(duel::RelayBlockMessage(two->Take(20).toStdString()), "a");
  EXPECT_TRUE(server_->Log().contains("asked for a deal while one is played"));
}

TEST_P(RelayTest, LeavingTimeOutsAndStrangers) {
  {
    // "disA" and a closed connection both tell the other player "a".
    auto [one, two] = SitDown(1);
    one->Say("disA");
    EXPECT_EQ(duel::RelayBlockMessage(two->Take(20).toStdString()), "a");
  }
  {
    auto [one, two] = SitDown(2);
    two->socket.abort();
    EXPECT_EQ(duel::RelayBlockMessage(one->Take(20).toStdString()), "a");
  }
  {
    auto [one, two] = SitDown(4);
    two->Say("TOut");
    EXPECT_EQ(duel::RelayBlockMessage(one->Take(20).toStdString()), "T");
  }
  // A taken seat, a block speaking for the other seat, bytes that announce nothing, and a
  // flood are each refused by closing that connection; the seated player stays.
  auto [one, two] = SitDown(5);
  RelaySeat again(Table(5), 1);
  again.Say("connect1");
  again.Await(1, 500);
  EXPECT_NE(again.socket.state(), QAbstractSocket::ConnectedState);
  RelaySeat stranger(Table(6), 1);
  stranger.socket.write("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
  stranger.socket.flush();
  stranger.Await(1, 500);
  EXPECT_NE(stranger.socket.state(), QAbstractSocket::ConnectedState);
  two->Say("t200");
  EXPECT_EQ(one->Take(20), QByteArray::fromStdString(duel::FrameForRelay("t200", 2)));
  two->socket.write(QByteArray::fromStdString(duel::FrameForRelay("t100", 1)));
  two->socket.flush();
  EXPECT_EQ(duel::RelayBlockMessage(one->Take(20).toStdString()), "a");
  EXPECT_TRUE(server_->Log().contains("spoke for another seat"));
}

// The relay keeps nothing in the store: one store is enough.
INSTANTIATE_TEST_SUITE_P(Store, RelayTest, ::testing::Values(Store::kSqlite), StoreName);

}  // namespace
}  // namespace klondar::server::testing
