// The account as the game holds it, against a real klondar-server: created and signed in,
// its pages read, signed out, and signing in refused.
#include "online/online_session.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "online/rated_game.h"
#include "running_server.h"

namespace klondar::online {
namespace {

using server::testing::RunningServer;

class OnlineSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(server_.Port(), 0) << server_.Log().toStdString();
    // The club address file in the session's folder points at this test's server, so the session
    // built next talks to it.
    std::ofstream(std::filesystem::path(folder_.path().toStdString()) / kClubAddressFileName)
        << "http://127.0.0.1:" << server_.Port() << "\n";
    // busy_ counts only the "on" notices.
    session_.emplace(folder_.path().toStdString(), [this](bool on) { busy_ += on ? 1 : 0; });
  }

  static TVelUser Fields(const char* nick) {
    TVelUser fields;
    fields.Nick = nick;
    fields.Pw = "secret1";
    fields.City = "Omsk";
    fields.Country1 = "Russia";
    fields.EMail = "a@b.ru";
    return fields;
  }

  QTemporaryDir data_, folder_;
  RunningServer server_{data_.path()};
  std::optional<OnlineSession> session_;
  int busy_ = 0;
};

TEST_F(OnlineSessionTest, CreatedSignedInReadAndSignedOut) {
  OnlineSession& s = *session_;
  // Passing true asks for a rated account: the state becomes kRated, the QDate is stored as
  // day.month.year with dots, and the fresh results show no games and no place.
  EXPECT_EQ(s.CreateAccount(Fields("Anna"), true, QDate(2026, 12, 12)), CreateResult::kCreated);
  EXPECT_EQ(s.accountState, AccountState::kRated);
  EXPECT_EQ(s.user.DateR, "12.12.2026");
  EXPECT_EQ(s.memberCount, 1);
  ASSERT_TRUE(s.results);
  EXPECT_EQ(s.results->game.Kon, 0);
  EXPECT_FALSE(s.results->place) << "no rating to place yet";
  EXPECT_EQ(s.results->vels, 0);
  EXPECT_FALSE(s.president) << "nobody has a rating yet";
  EXPECT_GT(busy_, 0) << "the wait is told";

  // A second member plays a rated game and becomes the President.
  OnlineSession other(folder_.path().toStdString(), {});
  // Passing false gives a plain signed-in account.
  ASSERT_EQ(other.CreateAccount(Fields("Boris"), false, QDate(2026, 12, 1)),
            CreateResult::kCreated);
  EXPECT_EQ(other.accountState, AccountState::kSignedIn);
  // The tenth of the fourteen contact values fills user.Info.Telegram.
  ASSERT_TRUE(other.SaveContacts(
      {"Boris", "B.", "Chess too", "", "", "", "", "", "", "@boris", "", "", "", ""}));
  EXPECT_EQ(other.user.Info.Telegram, "@boris");
  ClubService& club = other.Club();
  // One rated game with result 90 makes this member the only one with a rating.
  ASSERT_TRUE(club.SaveGameStats(other.user, StartRatedGame(*club.ReadGameStats(other.user))));
  ASSERT_TRUE(
      club.SaveGameStats(other.user, EndRatedGame(*club.ReadGameStats(other.user), 90).game));

  // A lower-case copy of a taken nick is refused, and the refusal signs the session out and resets
  // DateR to zeros.
  EXPECT_EQ(s.CreateAccount(Fields("anna"), false, QDate(2026, 12, 12)), CreateResult::kNickTaken);
  EXPECT_EQ(s.accountState, AccountState::kSignedOut);
  EXPECT_EQ(s.user.DateR, "00.00.0000");
  // Signing in refreshes the member count and finds the rated member as president, together with
  // that member's page.
  ASSERT_TRUE(s.SignIn("Anna", "secret1", false));
  EXPECT_EQ(s.accountState, AccountState::kSignedIn);
  EXPECT_EQ(s.memberCount, 2);
  ASSERT_TRUE(s.president);
  EXPECT_EQ(s.president->entry.Nick, "Boris");
  ASSERT_TRUE(s.president->info);
  EXPECT_EQ(s.president->info->About, "Chess too");

  s.SignOut();
  EXPECT_EQ(s.accountState, AccountState::kSignedOut);
  // A wrong password keeps the session signed out and leaves "#" in the city.
  EXPECT_FALSE(s.SignIn("Anna", "wrong", true));
  EXPECT_EQ(s.accountState, AccountState::kSignedOut);
  EXPECT_EQ(s.user.City, "#");
}

}  // namespace
}  // namespace klondar::online
