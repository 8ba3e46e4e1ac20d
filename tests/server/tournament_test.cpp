// The tournament's endpoint of a running klondar-server: the lobby's tables and seats, the
// records the relay's reports make, their top ten and places.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <memory>
#include <thread>

#include "duel/deal_message.h"
#include "relay_seat.h"
#include "server_fixture.h"

namespace klondar::server::testing {
namespace {

// Two members, Anna and Boris, are created through /account with password secret1 before each
// test.
class TournamentTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    // ServerTest::SetUp skips when no PostgreSQL can be made; nothing more may run then.
    if (IsSkipped()) return;
    for (const char* nick : {"Anna", "Boris"}) {
      ASSERT_EQ(server_
                    ->Post("/account", FormOf({QString("nick=") + nick, "pw=secret1", "city=Omsk",
                                               "country1=Russia", "country2=1-001", "sex=W",
                                               "email=a@b.ru", "dater=12.12.2026", "R01=xxx",
                                               "R02=xxx", "R03=xxx", "R04=0", "R05=0", "R06=0"}))
                    .body,
                "ok");
    }
  }
  // All tournament operations go to /tournament, and these tests look only at the reply body.
  QByteArray Post(const QStringList& fields) {
    return server_->Post("/tournament", FormOf(fields)).body;
  }
  // UpdateSeat as the game sends it, with the member who asks and the password.
  QByteArray Seat(int table, int seat, int action, const QString& nick, const QString& asking,
                  const QString& password = "secret1") {
    const QString s = QString::number(seat);
    // The seat number is part of the field names (clienton2, nick2, ...); can is the action, 1 to
    // take a seat and 2 to give it up; nick and pw name the member who asks.
    return Post({"client" + QString("on") + s + "=0", "gid=37", "num=" + QString::number(table),
                 "can=" + QString::number(action), "nick" + s + "=" + nick, "score" + s + "=0",
                 "kon" + s + "=0", "rating" + s + "=0", "country" + s + "=Russia",
                 "city" + s + "=Omsk", "sex" + s + "=W", "ip" + s + "=1.2.3.4", "nick=" + asking,
                 "pw=" + password});
  }
  QByteArray ReadSeat(int table, int seat) {
    return Post(
        {"readclient" + QString::number(seat) + "=0", "gid=37", "num=" + QString::number(table)});
  }
};

TEST_P(TournamentTest, TheLobbyTakesSeatsInOrderAndGivesThemBack) {
  const QByteArray tables = Post({"readtable10=37", "gid=37"});
  const QByteArrayList records = tables.split('*');
  ASSERT_EQ(records.size(), 11) << tables.toStdString();
  // mid(1) drops the record's leading character; field 2 is table 1's relay port, RelayBase() + 1.
  const QByteArrayList first = records[0].mid(1).split(' ');
  ASSERT_EQ(first.size(), 22);
  EXPECT_EQ(first[1], "127.0.0.1");
  EXPECT_EQ(first[2].toInt(), server_->RelayBase() + 1);
  EXPECT_EQ(first[6], "X") << "seat 1 free";
  EXPECT_EQ(Post({"serverinforead=0", "gid=37"}).left(3), "$Y ");

  // Order matters here: each call sees the seats as the calls before left them.
  EXPECT_EQ(Seat(3, 2, 1, "Boris", "Boris"), "is") << "seat 2 waits for seat 1";
  EXPECT_EQ(Seat(3, 1, 1, "Anna", "Anna", "wrong"), "no");
  EXPECT_EQ(Seat(3, 1, 1, "Anna", "Anna"), "ok");
  EXPECT_EQ(Seat(4, 1, 1, "Anna", "Anna"), "is") << "one seat a member";
  EXPECT_EQ(Seat(3, 1, 1, "Boris", "Boris"), "is") << "taken";
  EXPECT_EQ(ReadSeat(3, 1), "$Anna 0 0 1500 Russia Omsk W 127.0.0.1$");
  EXPECT_EQ(Seat(3, 1, 2, "X", "Boris"), "is") << "only its holder gives a seat up";
  EXPECT_EQ(Seat(3, 1, 2, "X", "Anna"), "ok");
  // A free seat reads with X in every text field.
  EXPECT_EQ(ReadSeat(3, 1), "$X 0 0 1500 X X X X$");
  for (const char* unknown : {"can=7", "num=11"}) {
    // Each bad value comes before a valid num or can of the same name, so the request holds both
    // and must still be refused.
    EXPECT_EQ(Post({"clienton1=0", "gid=37", unknown, "num=3", "can=1", "nick1=Anna", "nick=Anna",
                    "pw=secret1"}),
              "no")
        << unknown;
  }
}

// A game that ends early goes to the player who stayed; a report that is not the referee's
// changes nothing.
TEST_P(TournamentTest, ARunOutClockLosesTheGameAndReportsAreCheckedByTheReferee) {
  // Both seats at table 2, which the relay serves on RelayBase() + 2.
  ASSERT_EQ(Seat(2, 1, 1, "Anna", "Anna"), "ok");
  ASSERT_EQ(Seat(2, 2, 1, "Boris", "Boris"), "ok");
  {
    RelaySeat one(static_cast<quint16>(server_->RelayBase() + 2), 1);
    RelaySeat two(static_cast<quint16>(server_->RelayBase() + 2), 2);
    ASSERT_TRUE(one.connected && two.connected);
    one.Say("connect1");
    two.Say("connect2");
    // Seat 1 receives the deal once both seats have connected.
    ASSERT_EQ(one.Take(duel::kRelayDealSize).size(), duel::kRelayDealSize);
    one.Say("o 300-300");
    // Seat 2 reports that its clock ran out, which ends the game; seat 1's later 120-120 is a
    // report that differs from the referee's, and the log must show its refusal.
    two.Say("TOut");
    one.Say("o 120-120");
    // Gives the relay time to handle the messages before both sockets close at the end of the
    // block.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  // Time for the server to record the result and free the seats after the disconnects.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(server_->Log().contains("differs from the referee's, refused"));
  // Nobody led yet: Anna wins by one point.
  EXPECT_EQ(Post({"readrating37=0", "nick=anna"}), "$1 1 1516$");
  // Asked as "anna", the service still finds Anna's record. The fields are score, games and
  // rating: Anna's 1500 rose by 16 to 1516, and Boris's fell by 16 to 1484.
  EXPECT_EQ(Post({"readrating37=0", "nick=Boris"}), "$-1 1 1484$");
  EXPECT_EQ(Post({"readrating37=0", "nick=Nobody"}), "no");
  EXPECT_EQ(Post({"top10s37=0", "nick=z"}), "$1 Anna Omsk Russia W 1*$2 Boris Omsk Russia W -1*");
  EXPECT_EQ(Post({"top10r37=0", "nick=z"}).left(21), "$1 Anna Omsk Russia W");
  // A rating of 1500 lies between 1516 and 1484, so it places second; a score of -1 ties Boris
  // behind Anna's 1, again second; one game ties both players for first.
  EXPECT_EQ(Post({"placer37=0", "rating1=1500"}), "$2");
  EXPECT_EQ(Post({"places37=0", "score1=-1"}), "$2");
  EXPECT_EQ(Post({"placek37=0", "kon1=1"}), "$1");
  // The players left the relay: their seats are free again.
  EXPECT_EQ(ReadSeat(2, 1), "$X 0 0 1500 X X X X$");
  EXPECT_EQ(ReadSeat(2, 2), "$X 0 0 1500 X X X X$");
}

// Two members' computers play a whole game at one table through klondar-tool, and the
// service's records hold the referee's result, which is what seat 1 reported.
TEST_P(TournamentTest, KlondarToolPlaysAWholeGameAtATable) {
  const auto run = [&](const QString& nick, const QString& seed) {
    // Held in a unique_ptr so the process object outlives the lambda until the test has waited for
    // it.
    auto tool = std::make_unique<QProcess>();
    tool->start(KLONDAR_TOOL, {"tournament", "--service", server_->Url(""), "--nick", nick,
                               "--password", "secret1", "--table", "4", "--seed", seed});
    return tool;
  };
  const auto first = run("Anna", "3");
  // The first comes to the empty table and takes seat 1.
  for (int i = 0; i < 100 && !ReadSeat(4, 1).startsWith("$Anna"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const auto second = run("Boris", "4");
  std::array<QString, 2> out;
  // Pointers to the two owners let one loop wait for both tools.
  std::array<const std::unique_ptr<QProcess>*, 2> tools{&first, &second};
  for (int i = 0; i < 2; ++i) {
    QProcess& tool = **tools[static_cast<std::size_t>(i)];
    // Each tool is allowed up to two minutes for the whole game.
    ASSERT_TRUE(tool.waitForFinished(120000));
    out[static_cast<std::size_t>(i)] = QString::fromUtf8(tool.readAllStandardOutput());
    EXPECT_EQ(tool.exitCode(), 0) << out[static_cast<std::size_t>(i)].toStdString()
                                  << tool.readAllStandardError().toStdString();
  }
  EXPECT_TRUE(out[0].startsWith("table 4 seat 1 ")) << out[0].toStdString();
  EXPECT_TRUE(out[1].startsWith("table 4 seat 2 ")) << out[1].toStdString();
  const QRegularExpression stored("stored score (-?\\d+) games 1 rating (\\d+)");
  const QRegularExpressionMatch anna = stored.match(out[0]);
  const QRegularExpressionMatch boris = stored.match(out[1]);
  ASSERT_TRUE(anna.hasMatch() && boris.hasMatch()) << out[0].toStdString() << out[1].toStdString();
  const int score = anna.captured(1).toInt();
  // The test expects a nonzero score, and Boris's must be its negative.
  EXPECT_NE(score, 0);
  EXPECT_EQ(boris.captured(1).toInt(), -score);
  EXPECT_EQ(out[0].contains(" won\n"), score > 0) << out[0].toStdString();
  EXPECT_EQ(out[1].contains(" won\n"), score < 0) << out[1].toStdString();
  // The service's record for Anna matches the score and rating her tool printed as stored.
  EXPECT_EQ(Post({"readrating37=0", "nick=Anna"}),
            QString("$%1 1 %2$").arg(score).arg(anna.captured(2)).toUtf8());
  // The relay's referee followed every move and computed what seat 1 reported.
  EXPECT_TRUE(server_->Log().contains("game over")) << server_->Log().toStdString();
  EXPECT_FALSE(server_->Log().contains("refused")) << server_->Log().toStdString();
}

// Runs each test once on SQLite and once on PostgreSQL.
KLONDAR_ON_BOTH_STORES(TournamentTest);

}  // namespace
}  // namespace klondar::server::testing
