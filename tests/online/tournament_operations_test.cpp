// The tournament's forms and replies on stored bodies.
#include "online/tournament_operations.h"

#include <gtest/gtest.h>

#include "online/tournament_seats.h"

namespace klondar::online {
namespace {

TEST(TournamentOperations, TheLobbysTablesAndSeats) {
  std::string reply;
  // Ten table records, each "$n IP port X 0 X" followed by two eight-field seats and a closing
  // "*"; table n listens on 7000 + n - 1, and only table 3's first seat is taken.
  for (int n = 1; n <= 10; ++n) {
    reply += "$" + std::to_string(n) + " 10.0.0.5 " + std::to_string(7000 + n - 1) + " X 0 X " +
             (n == 3 ? "Anna 120 4 1516 Russia Omsk W 1.2.3.4" : "X 0 0 1500 X X X X") +
             " X 0 0 1500 X X X X*";
  }
  const auto tables = ReadTourTablesReply(reply);
  ASSERT_TRUE(tables);
  EXPECT_EQ((*tables)[0].IP, "10.0.0.5");
  // Table 1 on port 7000: the relay of table 3 is on 7002.
  EXPECT_EQ((*tables)[0].Port - 1 + 3, 7002);
  EXPECT_EQ((*tables)[2].seats[0].Nick, "Anna");
  EXPECT_EQ((*tables)[2].seats[0].Rating, 1516);
  EXPECT_EQ((*tables)[2].seats[0].Sex, 'W');
  EXPECT_TRUE((*tables)[2].seats[1].Free());
  // A reply that does not parse as a table list gives no value, not an empty lobby.
  EXPECT_FALSE(ReadTourTablesReply("error"));
  // Tables the reply does not list stay reset.
  const auto one = ReadTourTablesReply("$1 h 7000 X 0 X X 0 0 1500 X X X X X 0 0 1500 X X X X*");
  ASSERT_TRUE(one);
  EXPECT_EQ((*one)[9].IP, "0.0.0.0");
  EXPECT_TRUE((*one)[9].seats[0].Free());

  // The status letter follows the "$", and the welcome's underscores come back as spaces.
  const auto info = ReadTourServerInfoReply("$Y Welcome_to_the_club!$");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->status, 'Y');
  EXPECT_EQ(info->welcome, "Welcome to the club!");
  EXPECT_FALSE(ReadTourServerInfoReply("no"));

  // The exact "ok" is done, "ok is" is a refusal and "error" is a failure.
  EXPECT_EQ(ReadUpdateSeatReply("ok"), SeatResult::kDone);
  EXPECT_EQ(ReadUpdateSeatReply("ok is"), SeatResult::kRefused);
  EXPECT_EQ(ReadUpdateSeatReply("error"), SeatResult::kFailed);
  TVelClient anna;
  anna.Nick = "Anna";
  anna.Sex = 'W';
  // The client's fields carry the suffix 1, unset ones are sent as 0 or X, and the login nick and
  // password close the body.
  EXPECT_EQ(UpdateSeatBody(3, 1, SeatAction::kTake, anna, "Anna", "pw"),
            "clienton1=0&gid=37&num=3&can=1&nick1=Anna&score1=0&kon1=0&rating1=0&country1=X&"
            "city1=X&sex1=W&ip1=X&nick=Anna&pw=pw");
  EXPECT_EQ(BlankSeat('M').Nick, "X");

  // A seat is eight space-separated fields between "$" marks; with only two fields, as in the last
  // check, there is no value.
  const auto seat = ReadSeatReply("$Anna 120 4 1516 Russia Omsk W 1.2.3.4$");
  ASSERT_TRUE(seat);
  EXPECT_EQ(seat->IP, "1.2.3.4");
  EXPECT_FALSE(ReadSeatReply("$Anna 120$"));
}

TEST(TournamentOperations, RecordsTopTenAndPlaces) {
  EXPECT_EQ(ReadTourRatingBody("Anna"), "readrating37=0&nick=Anna");
  EXPECT_EQ(ReadTourRatingReply("$120 4 1516$")->Score, 120);
  // An empty record still parses, and Score -1 marks the missing value.
  EXPECT_EQ(ReadTourRatingReply("$$")->Score, -1) << "no such value";
  // The letter passed in becomes part of the key, so 'r' gives top10r37, and the nick field is
  // fixed as z.
  EXPECT_EQ(EncodeForm(ReadTourTopTenForm('r')), "top10r37=0&nick=z");
  // Records are split at "*"; each holds place, nick, city, country, sex and the value, and the
  // last is read as a number.
  const auto top = ReadTourTopTenReply("$1 Anna Omsk Russia W 1516*$2 Bo Leeds UK M 1484*");
  ASSERT_TRUE(top);
  ASSERT_EQ(top->size(), 2u);
  EXPECT_EQ((*top)[1].nick, "Bo");
  EXPECT_EQ((*top)[1].value, 1484);
  EXPECT_TRUE(ReadTourTopTenReply("")->empty());
  EXPECT_FALSE(ReadTourTopTenReply("error"));
  // 'k' selects the kon1 field and 's' the score1 field; negative numbers pass through as written.
  EXPECT_EQ(ReadTourPlaceBody('k', 4), "placek37=0&kon1=4");
  EXPECT_EQ(ReadTourPlaceBody('s', -20), "places37=0&score1=-20");
}

TEST(TournamentSeats, ButtonsFollowWhoSitsWhereAndWhatThePlayerHolds) {
  TVelTable empty, waiting;
  waiting.seats[0].Nick = "Anna";
  waiting.seats[0].Score = 120;
  TVelTable full = waiting;
  full.seats[1].Nick = "Boris";
  full.seats[1].Score = -40;
  const HeldSeat none, ownSeat1{3, 1}, elsewhere{5, 1};
  // All cases are at table 3. Seat 2 opens only once seat 1 is taken. A player holding a seat,
  // here or at another table, cannot take one. Only the player's own seat offers log-off, and a
  // stopped server disables every button.
  const struct {
    const TVelTable* table;
    int seat;
    HeldSeat held;
    bool serverOn;
    SeatCaption caption;
    std::string occupant;
    bool enabled;
  } cases[] = {
      {&empty, 1, none, true, SeatCaption::kTakePlace, "", true},
      {&empty, 2, none, true, SeatCaption::kFree, "", false},
      {&waiting, 1, none, true, SeatCaption::kOccupied, "Anna : 120", false},
      {&waiting, 2, none, true, SeatCaption::kTakePlace, "", true},
      {&waiting, 1, ownSeat1, true, SeatCaption::kLogOff, "", true},
      {&waiting, 2, ownSeat1, true, SeatCaption::kTakePlace, "", false},
      {&empty, 1, elsewhere, true, SeatCaption::kTakePlace, "", false},
      {&full, 2, none, true, SeatCaption::kOccupied, "Boris : -40", false},
      {&waiting, 1, ownSeat1, false, SeatCaption::kServerOff, "", false},
  };
  for (const auto& c : cases) {
    const SeatButton b = SeatButtonFor(*c.table, 3, c.seat, c.held, c.serverOn);
    EXPECT_EQ(b.caption, c.caption) << c.seat << " " << c.occupant;
    EXPECT_EQ(b.occupant, c.occupant);
    EXPECT_EQ(b.enabled, c.enabled) << c.seat << " " << c.occupant;
  }

  TVelClient one, own;
  one.IP = own.IP = "5.6.7.8";
  EXPECT_TRUE(SameAddressRefused(one, own, "10.0.0.5", false));
  EXPECT_FALSE(SameAddressRefused(one, own, "127.0.0.1", false));
  EXPECT_FALSE(SameAddressRefused(one, own, "10.0.0.5", true));
  own.IP = "5.6.7.9";
  EXPECT_FALSE(SameAddressRefused(one, own, "10.0.0.5", false));

  // The height is 28 below 40, 24 at 40 and 20 by 55.
  EXPECT_EQ(WelcomeFontHeight(39), 28);
  EXPECT_EQ(WelcomeFontHeight(40), 24);
  EXPECT_EQ(WelcomeFontHeight(55), 20);
}

}  // namespace
}  // namespace klondar::online
