// Rated games, results tables and world statistics: forms and replies on stored bodies.
#include "online/results_operations.h"

#include <gtest/gtest.h>

namespace klondar::online {
namespace {

TEST(ResultsOperations, GameStatsTravelUnderTheGamesPrefix) {
  // Values in order: Kon, Best, Rating, Sessions, KonL, Score, R1, R2; the rating's comma is read
  // as a decimal point.
  const std::optional<TVelGame> game = ReadGameStatsReply("$26 310 12,44 1 0 0 0 #");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->Kon, 26);
  EXPECT_EQ(game->Best, 310);
  EXPECT_DOUBLE_EQ(game->Rating, 12.44);
  EXPECT_EQ(game->Sessions, 1);
  EXPECT_EQ(game->R2, "#");
  EXPECT_FALSE(ReadGameStatsReply("no"));
  // A record with too few values is refused.
  EXPECT_FALSE(ReadGameStatsReply("$1 2"));

  TVelGame save = *game;
  save.Rating = -499.96;
  // The save form keeps the same order under the crdkl2 prefix, writes the rating with five
  // decimals and percent-encodes "#" as %23.
  EXPECT_EQ(EncodeForm(SaveGameStatsForm("Anna", "pw", save)),
            "nick=Anna&pw=pw&crdkl2kon=26&crdkl2best=310&crdkl2rating=-499.96000&crdkl2ses=1&"
            "crdkl2konl=0&crdkl2score=0&crdkl2R1=0&crdkl2R2=%23");
  // The read form sends only nick, password and crdkl2best=0.
  EXPECT_EQ(EncodeForm(ReadGameStatsForm("Anna", "pw")), "nick=Anna&pw=pw&crdkl2best=0");
}

TEST(ResultsOperations, ATopTenOfFiveLeavesTheRestReset) {
  // Each entry reads place, nick, city, two country values, sex and rating; the second entry's
  // fifth value is empty, between two spaces.
  const auto top = ReadRatingTopTenReply(
      "$1 Anna Tomsk RU Russia W 120.04*$2 Boris Omsk Russia  M 80*$3 C c x y M 1*"
      "$4 D d x y M 1*$5 E e x y M -3,5*");
  ASSERT_TRUE(top);
  EXPECT_EQ((*top)[0].Nick, "Anna");
  EXPECT_EQ((*top)[0].Country, "Russia");  // the later of the two values
  EXPECT_EQ((*top)[1].Country, "Russia");  // an empty later value leaves the earlier
  EXPECT_EQ((*top)[0].Sex, 'W');
  EXPECT_DOUBLE_EQ((*top)[0].Rating, 120.04);
  EXPECT_DOUBLE_EQ((*top)[4].Rating, -3.5);
  // Entries past the five given are reset to an empty nick, sex 'M' and rating 0.
  for (std::size_t i = 5; i < 10; ++i) {
    EXPECT_EQ((*top)[i].Nick, "");
    EXPECT_EQ((*top)[i].Sex, 'M');
    EXPECT_EQ((*top)[i].Rating, 0);
  }
  // An empty reply is a valid table of ten reset entries; a reply with no records fails.
  EXPECT_TRUE(ReadRatingTopTenReply(""));
  EXPECT_FALSE(ReadRatingTopTenReply("error"));
}

TEST(ResultsOperations, ResultsTables) {
  // Each record reads place, a second number, score, nick, country, city, sex and further values
  // such as R08.
  const auto records = ReadRecordsReply("$1 9 310 Anna Russia Tomsk W 5.7f xxx xxx*$2 9 -20 B");
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 2u);
  EXPECT_EQ((*records)[0].Place, 1);
  EXPECT_EQ((*records)[0].Score, 310);
  EXPECT_EQ((*records)[0].City, "Tomsk");
  EXPECT_EQ((*records)[0].R08, "5.7f");
  EXPECT_EQ((*records)[1].Score, -20);
  // The short second record has no country value, which reads as "#".
  EXPECT_EQ((*records)[1].Country, "#");
  EXPECT_FALSE(ReadRecordsReply("error"));

  RecordToWrite record;
  record.table = kAccountTable;
  record.nick = "Anna";
  record.city = "Tomsk";
  record.country = "Russia";
  record.score = 310;
  record.sex = 'W';
  record.password = "pw";
  // The password is never the last value: the closing "*" joins that one.
  EXPECT_EQ(WriteRecordBody(record),
            "gid=337&nick=Anna&pw=pw&city=Tomsk&country=Russia&score=310&R7=W&R8=5.7f&R9=xxx&"
            "R10=xxx*");
}

TEST(ResultsOperations, WorldStatistics) {
  // Stat1 to Stat4 come first, then the StatX values in order, so StatX[5] is the sixth number
  // after the nick.
  const auto stat = ReadStatsReply("$10 4 2 Anna 7 1 300 120 2 1 0 0 0 0 0 0 0 #");
  ASSERT_TRUE(stat);
  EXPECT_EQ(stat->Stat1, 10);
  EXPECT_EQ(stat->Stat4, "Anna");
  EXPECT_EQ(stat->StatX[0], 7);
  EXPECT_EQ(stat->StatX[5], 1);
  EXPECT_FALSE(ReadStatsReply("error"));
  // CountedReply needs the "$" before the marker; a bare "ok" and "$no" both fail.
  EXPECT_TRUE(CountedReply("$ok"));
  EXPECT_FALSE(CountedReply("ok"));
  EXPECT_FALSE(CountedReply("$no"));

  struct Case {
    GameCounters game;
    const char* body;
  };
  using Kind = GameCounters::Kind;
  // R1 counts computer games and R2 their wins; R3 adds a win's points and R4 a loss's points
  // without the sign; R5 counts duels only on the server side and R6 tournament games only at seat
  // 1.
  const Case cases[] = {
      {{Kind::kComputer, true, 120}, "R1=1&R2=1&R3=120&R4=0&R5=0&R6=0"},
      {{Kind::kComputer, false, -45}, "R1=1&R2=0&R3=0&R4=45&R5=0&R6=0"},
      {{Kind::kDuelServer, false, 30}, "R1=0&R2=0&R3=0&R4=0&R5=1&R6=0"},
      {{Kind::kDuelClient, false, 30}, "R1=0&R2=0&R3=0&R4=0&R5=0&R6=0"},
      {{Kind::kTournamentSeat1, false, 30}, "R1=0&R2=0&R3=0&R4=0&R5=0&R6=1"},
      {{Kind::kTournamentSeat2, false, 30}, "R1=0&R2=0&R3=0&R4=0&R5=0&R6=0"},
  };
  // Every form starts with gid=37 and ends with R7 to R12 at 0.
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeForm(PostGameCountersForm(c.game)),
              std::string("gid=37&") + c.body + "&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0");
  }
  // A start passed true sets both stat1 and stat2.
  EXPECT_EQ(EncodeForm(PostStartForm(true)), "gid=37&stat1=1&stat2=1");
  // The liked nick is converted to cp1251 before percent-encoding, one encoded byte per letter.
  EXPECT_EQ(EncodeForm(PostLikeForm("Анна")), "gid=37&stat3=1&stat4=%C0%ED%ED%E0");
}

}  // namespace
}  // namespace klondar::online
