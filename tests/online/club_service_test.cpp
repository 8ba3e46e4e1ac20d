// The game's club operations against a real klondar-server: an account from its creation to
// a completed cycle of rated games, the tables and statistics read back, and a dead or
// silent service.
#include "online/club_service.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QTcpServer>
#include <QTemporaryDir>

#include "online/rated_game.h"
#include "running_server.h"

namespace klondar::online {
namespace {

using server::testing::RunningServer;

// Builds a results entry without a password; the tests add one where the table refuses entries
// without it.
RecordToWrite Entry(int table, const char* nick, const char* city, const char* country,
                    std::int32_t score, char sex) {
  RecordToWrite record;
  record.table = table;
  record.nick = nick;
  record.city = city;
  record.country = country;
  record.score = score;
  record.sex = sex;
  return record;
}

// Each test runs its own server on a fresh temporary data folder and a client bound to that
// server's port; members are built in declaration order, so data_, server_ and club_ must keep
// this order.
class ClubServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A port of 0 means the server did not start; its log is printed to show why.
    ASSERT_NE(server_.Port(), 0) << server_.Log().toStdString();
    anna_.Nick = "Anna";
    anna_.Pw = "secret1";
    anna_.City = "Томск";
    anna_.Country1 = "Russia";
    anna_.Country2 = "1-001";
    anna_.Sex = 'W';
    anna_.EMail = "anna@club.ru";
    anna_.DateR = "12.12.2026";
    anna_.R01 = anna_.R02 = anna_.R03 = "xxx";
  }

  // One rated game as the game plays it: counted lost at its start, its result at its end.
  RatedGameEnd PlayRatedGame(std::int32_t difference) {
    // Reads the stats back between the two saves, so the end is computed from what the server
    // stored at the start, not from a local copy.
    const std::optional<TVelGame> before = club_.ReadGameStats(anna_);
    EXPECT_TRUE(before);
    EXPECT_TRUE(club_.SaveGameStats(anna_, StartRatedGame(before.value_or(TVelGame{}))));
    const std::optional<TVelGame> after = club_.ReadGameStats(anna_);
    EXPECT_TRUE(after);
    const RatedGameEnd end = EndRatedGame(after.value_or(TVelGame{}), difference);
    EXPECT_TRUE(club_.SaveGameStats(anna_, end.game));
    return end;
  }

  QTemporaryDir data_;
  RunningServer server_{data_.path()};
  WebExchange web_;
  // The client reaches the server over loopback at the port chosen when the server started.
  ClubService club_{"http://127.0.0.1:" + std::to_string(server_.Port()), web_};
  TVelUser anna_;
};

TEST_F(ClubServiceTest, AnAccountFromItsCreationToItsPage) {
  // A second creation with the same nick is refused as taken, and the member count stays at 1.
  EXPECT_EQ(club_.CreateAccount(anna_), CreateResult::kCreated);
  EXPECT_EQ(club_.CreateAccount(anna_), CreateResult::kNickTaken);
  EXPECT_EQ(club_.ReadMemberCount(), 1);

  TVelUser signIn;
  // The nick is typed in lower case: the wrong password fails, then the right one succeeds, so
  // nick matching ignores case.
  signIn.Nick = "anna";
  signIn.Pw = "wrong";
  EXPECT_FALSE(club_.ReadAccount(signIn));
  // A failed read leaves "#" in the city field instead of the typed value.
  EXPECT_EQ(signIn.City, "#");
  signIn.Pw = "secret1";
  ASSERT_TRUE(club_.ReadAccount(signIn));
  EXPECT_EQ(signIn.City, "Томск");
  EXPECT_EQ(signIn.Sex, 'W');
  EXPECT_EQ(signIn.DateR, "12.12.2026");

  // Each "$" and "~" is stored as a space, so the about text reads back with spaces in their
  // place.
  anna_.Info.About = "Cards $ and ~ tea";
  anna_.Info.Telegram = "@anna";
  EXPECT_TRUE(club_.SaveInfo(anna_));
  const std::optional<TInfo14> info = club_.ReadInfo("Anna");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->About, "Cards   and   tea");
  EXPECT_EQ(info->Telegram, "@anna");
  // A copy with a wrong password must not overwrite the page.
  TVelUser stranger = anna_;
  stranger.Pw = "guess";
  stranger.Info.About = "hacked";
  EXPECT_FALSE(club_.SaveInfo(stranger));

  QImage picture(200, 250, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "JPEG"));
  // Before any upload there is no photo; an upload with a wrong password is refused, and the
  // stored photo comes back byte for byte.
  EXPECT_FALSE(club_.FetchPhoto("Anna"));
  EXPECT_FALSE(club_.UploadPhoto(stranger, jpeg));
  EXPECT_TRUE(club_.UploadPhoto(anna_, jpeg));
  EXPECT_EQ(club_.FetchPhoto("Anna").value_or(""), jpeg);
}

TEST_F(ClubServiceTest, RatedGamesToACompletedCycleWithItsPlaceAndAward) {
  ASSERT_EQ(club_.CreateAccount(anna_), CreateResult::kCreated);

  // The first game: lost by 500 while it runs, its own result once it ends.
  const std::optional<TVelGame> fresh = club_.ReadGameStats(anna_);
  ASSERT_TRUE(fresh);
  // Starting a rated game already stores it as played and lost by 500, so the rating becomes -500
  // plus 1/25 for one game.
  ASSERT_TRUE(club_.SaveGameStats(anna_, StartRatedGame(*fresh)));
  const std::optional<TVelGame> running = club_.ReadGameStats(anna_);
  ASSERT_TRUE(running);
  EXPECT_EQ(running->Kon, 1);
  EXPECT_NEAR(running->Rating, -500 + 1.0 / 25, 1e-5);
  // Ending stores the game's own result 120 in place of the loss, giving 120 + 1/25, and counts it
  // as the cycle's first game.
  ASSERT_TRUE(club_.SaveGameStats(anna_, EndRatedGame(*running, 120).game));
  const std::optional<TVelGame> first = club_.ReadGameStats(anna_);
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->Rating, 120 + 1.0 / 25, 1e-5);
  EXPECT_EQ(first->KonL, 1);
  EXPECT_EQ(first->Score, 120);

  // Games 2 to 25; the 25th closes the cycle with its total.
  RatedGameEnd end;
  // Even games add 10 and odd games lose 5, twelve of each from 2 to 25, so the cycle totals 120 +
  // 120 - 60 = 180.
  for (int game = 2; game <= 25; ++game) end = PlayRatedGame(game % 2 == 0 ? 10 : -5);
  ASSERT_TRUE(end.cycleCompleted);
  EXPECT_EQ(end.cycleTotal, 120 + 12 * 10 - 12 * 5);
  const std::optional<TVelGame> closed = club_.ReadGameStats(anna_);
  ASSERT_TRUE(closed);
  // After closing, KonL restarts at 0 while Kon keeps counting, one session is finished and Best
  // takes the total 180.
  EXPECT_EQ(closed->Kon, 25);
  EXPECT_EQ(closed->KonL, 0);
  EXPECT_EQ(closed->Sessions, 1);
  EXPECT_EQ(closed->Best, 180);

  // The cycle's result enters the accounts' table once, with the member's password.
  RecordToWrite record = Entry(kAccountTable, "Anna", "Томск", "Russia", end.cycleTotal, 'W');
  // The account table refuses an entry that has no password.
  EXPECT_FALSE(club_.WriteRecord(record)) << "without the password";
  record.password = "secret1";
  const std::optional<std::int32_t> place = club_.WriteRecord(record);
  ASSERT_TRUE(place);
  // As the only entry, the cycle takes place 1.
  EXPECT_EQ(*place, 1);
  // Sending the same cycle again is refused.
  EXPECT_FALSE(club_.WriteRecord(record)) << "a cycle enters once";
  // Place 1 earns 25, and the currency read shows exactly that, so the account held none before.
  EXPECT_TRUE(club_.CreditCurrency(anna_, CycleAward(*place)));
  EXPECT_EQ(club_.ReadCurrency("Anna"), 25);

  // The tables read back.
  EXPECT_EQ(club_.SendRating(closed->Rating), 1);
  // With a single rated member, every entry after the first is empty.
  const auto top = club_.ReadRatingTopTen();
  ASSERT_TRUE(top);
  EXPECT_EQ((*top)[0].Nick, "Anna");
  EXPECT_EQ((*top)[0].City, "Томск");
  EXPECT_NEAR((*top)[0].Rating, closed->Rating, 1e-4);
  EXPECT_EQ((*top)[1].Nick, "");
  const auto records = club_.ReadRecords(kAccountTable);
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 1u);
  // The table keeps the cycle total 180, not the last game's result.
  EXPECT_EQ((*records)[0].Score, 180);
  EXPECT_EQ((*records)[0].City, "Томск");
  EXPECT_EQ(club_.ReadRecordCount(kAccountTable), 1);
  // Entries in one table do not show in another table's count.
  EXPECT_EQ(club_.ReadRecordCount(kWindowsTable), 0);
  EXPECT_EQ(club_.ReadOwnRecords(kAccountTable, "Anna", "Томск")
                .value_or(std::vector<TVelRecord>{})
                .size(),
            1u);
}

TEST_F(ClubServiceTest, ThePassportsResultsAndTheWorldStatistics) {
  // This table takes entries without a password.
  const RecordToWrite record = Entry(kWindowsTable, "Incognito", "Omsk", "1-001", 250, 'M');
  EXPECT_EQ(club_.WriteRecord(record), 1);
  // The second entry's 300 beats the first's 250, so it too is placed first.
  EXPECT_EQ(club_.WriteRecord(Entry(kWindowsTable, "Boris", "Omsk", "1-001", 300, 'M')), 1);
  EXPECT_EQ(club_.ReadRecords(kWindowsTable).value_or(std::vector<TVelRecord>{}).size(), 2u);

  // Stat1 counts both starts and Stat2 only the one passed true; Stat3 counts likes and Stat4
  // keeps the liked nick.
  EXPECT_TRUE(club_.PostStart(true));
  EXPECT_TRUE(club_.PostStart(false));
  EXPECT_TRUE(club_.PostLike("Анна"));
  // A computer game won by 120 adds to StatX[0], [1] and [2]; a lost duel played as server adds to
  // StatX[4].
  EXPECT_TRUE(club_.PostGameCounters({GameCounters::Kind::kComputer, true, 120}));
  EXPECT_TRUE(club_.PostGameCounters({GameCounters::Kind::kDuelServer, false, -30}));
  const std::optional<TVelStat> stat = club_.ReadStats();
  ASSERT_TRUE(stat);
  EXPECT_EQ(stat->Stat1, 2);
  EXPECT_EQ(stat->Stat2, 1);
  EXPECT_EQ(stat->Stat3, 1);
  EXPECT_EQ(stat->Stat4, "Анна");
  EXPECT_EQ(stat->StatX[0], 1);
  EXPECT_EQ(stat->StatX[1], 1);
  EXPECT_EQ(stat->StatX[2], 120);
  EXPECT_EQ(stat->StatX[4], 1);
}

TEST_F(ClubServiceTest, TheTournamentsLobbyAndRecords) {
  ASSERT_EQ(club_.CreateAccount(anna_), CreateResult::kCreated);
  const auto tables = club_.ReadTourTables();
  ASSERT_TRUE(tables);
  // Table 0 uses the port right after the server's relay base, and table 4 starts with its first
  // seat free.
  EXPECT_EQ((*tables)[0].Port, server_.RelayBase() + 1);
  EXPECT_TRUE((*tables)[4].seats[0].Free());
  const auto info = club_.ReadTourServerInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->status, 'Y');

  TVelClient record;
  record.Nick = "Anna";
  record.Country = "Russia";
  record.City = "Omsk";
  record.Sex = 'W';
  // Seat 2 of table 5 is refused while seat 1 is granted.
  EXPECT_EQ(club_.UpdateSeat(5, 2, SeatAction::kTake, record, anna_), SeatResult::kRefused);
  EXPECT_EQ(club_.UpdateSeat(5, 1, SeatAction::kTake, record, anna_), SeatResult::kDone);
  const auto seat = club_.ReadSeat(5, 1);
  ASSERT_TRUE(seat);
  EXPECT_EQ(seat->Nick, "Anna");
  // The sent record sets no IP, yet the seat reads back with the loopback address.
  EXPECT_EQ(seat->IP, "127.0.0.1");
  // Giving up with a blank seat frees it again.
  EXPECT_EQ(club_.UpdateSeat(5, 1, SeatAction::kGiveUp, BlankSeat(), anna_), SeatResult::kDone);
  EXPECT_TRUE(club_.ReadSeat(5, 1)->Free());

  const auto rating = club_.ReadTourRating("Anna");
  ASSERT_TRUE(rating);
  EXPECT_EQ(rating->Score, 0);
  EXPECT_EQ(rating->Rating, 1500);
  // value_or supplies one entry, so an empty list proves the read succeeded with no entries.
  EXPECT_TRUE(club_.ReadTourTopTen('s').value_or(std::vector<TourTopTenEntry>{{}}).empty());
  EXPECT_EQ(club_.ReadTourPlace('s', 0), 1);
}

TEST(ClubServiceDown, ADeadOrSilentServiceFailsWithinTheTimeOut) {
  QTcpServer silent;  // accepts, never answers
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  quint16 deadPort = 0;
  {
    // The probe's port is closed again when the block ends, so connecting to it is refused.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    deadPort = probe.serverPort();
  }
  WebExchange web;
  for (const quint16 port : {silent.serverPort(), deadPort}) {
    ClubService club("http://127.0.0.1:" + std::to_string(port), web);
    // Each exchange may wait at most 400 ms.
    club.SetTimeout(400);
    QElapsedTimer clock;
    clock.start();
    TVelUser user;
    user.Nick = "Anna";
    user.City = "Omsk";
    EXPECT_EQ(club.CreateAccount(user), CreateResult::kFailed);
    EXPECT_FALSE(club.ReadAccount(user));
    // A failed sign-in still sets the city to "#".
    EXPECT_EQ(user.City, "#");
    EXPECT_FALSE(club.ReadGameStats(user));
    EXPECT_FALSE(club.ReadRatingTopTen());
    EXPECT_FALSE(club.ReadStats());
    EXPECT_FALSE(club.WriteRecord({}));
    club.ReadConfiguration();
    EXPECT_TRUE(club.ChatAvailable()) << "a failed read keeps the built-in value";
    // Seven exchanges; the bound is generous for a loaded machine, the point is no hang.
    EXPECT_LT(clock.elapsed(), 7 * 400 + 5000);
  }
}

}  // namespace
}  // namespace klondar::online
