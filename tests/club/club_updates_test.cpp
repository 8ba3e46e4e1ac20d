/*
 * Checks club updates on an in-memory club and on club files. The fixture starts from a fresh club
 * whose top ten holds scores 500 down to 50, and can fill member places in order with given
 * ratings. EnterGameResult and RemoveMemberAt are checked for rating order, the five member places
 * and the 25th and 50th games feeding the top ten; StoreGameResult and RemoveMember are checked
 * for one-step rewrites and for refusing a file that fails its check or does not exist.
 */
#include "club/club_updates.h"

#include <gtest/gtest.h>

#include "storage/temp_folder.h"

namespace klondar::club {
namespace {

using namespace storage;

class ClubUpdates : public ::testing::Test {
 protected:
  ClubUpdates() {
    club = FreshClubFile();
    int score = 500;
    for (TopTenEntry& entry : club.topTen) {
      entry = TopTenEntry{"Top " + std::to_string(score), score};
      score -= 50;  // 500, 450, ..., 50
    }
  }

  void Members(std::initializer_list<double> ratings) {
    int place = 0;
    for (const double rating : ratings) {
      // Places fill from the first, named M1, M2 and so on, with ten games and a running total of
      // 0; a later call overwrites places but leaves those past its list as they were.
      club.members[place] = ClubMember{"M" + std::to_string(place + 1), rating, 10, 0, "pw"};
      ++place;
    }
  }

  std::string NameAt(int place) const {
    const auto& member = club.members[place - 1];
    return member ? member->name : "-";
  }

  ClubFile club;
};

// Ivan's 50 ties the tenth score and takes tenth place, pushing the old tenth out while the ninth
// score 100 stays; his total then restarts at 0 and his game count stays 25.
TEST_F(ClubUpdates, TheTwentyFifthGameEntersTheTopTenAndStartsANewCycle) {
  const GamePlaces places = EnterGameResult(club, ClubMember{"Ivan", 1.0, 25, 50, "pw"});
  EXPECT_EQ(places.topTen, 10) << "equal to the tenth score: the tenth place";
  EXPECT_EQ(club.topTen[9].name, "Ivan");
  EXPECT_EQ(club.topTen[9].score, 50);
  EXPECT_EQ(club.topTen[8].score, 100);
  EXPECT_EQ(places.member, 1);
  EXPECT_EQ(club.members[0]->runningTotal, 0) << "a new cycle";
  EXPECT_EQ(club.members[0]->games, 25);

  // Olga's 50th game with 450 ties the second score and goes above it, so each lower entry moves
  // down one and Ivan's 50 at tenth drops out.
  EnterGameResult(club, ClubMember{"Olga", 1.0, 50, 450, "pw"});
  EXPECT_EQ(club.topTen[1].name, "Olga") << "equal to the second: above it";
  EXPECT_EQ(club.topTen[2].score, 450);
  EXPECT_EQ(club.topTen[9].score, 100) << "the last one dropped out";
}

TEST_F(ClubUpdates, OtherGamesLeaveTheTopTenAndTheCycleAlone) {
  const ClubFile before = club;
  // None of these counts closes a cycle, so even a total of 9999 stays in the running total and
  // out of the top ten.
  for (const int games : {1, 24, 26, 49}) {
    club = before;
    const GamePlaces places = EnterGameResult(club, ClubMember{"Ivan", 1.0, games, 9999, "pw"});
    EXPECT_EQ(places.topTen, 0) << games;
    EXPECT_EQ(club.topTen[0].score, 500) << games;
    EXPECT_EQ(club.members[0]->runningTotal, 9999) << games;
  }
  club = before;
  // At 25 games a total of 49 is below the tenth score, yet the cycle still restarts.
  EXPECT_EQ(EnterGameResult(club, ClubMember{"Ivan", 1.0, 25, 49, "pw"}).topTen, 0)
      << "below the tenth score";
  EXPECT_EQ(club.members[0]->runningTotal, 0);
}

TEST_F(ClubUpdates, MembersStayInOrderOfRating) {
  Members({3.0, 2.0, 1.0});
  EXPECT_EQ(EnterGameResult(club, ClubMember{"New", 2.0, 5, 0, "pw"}).member, 2)
      << "an equal rating places the new member above";
  EXPECT_EQ(NameAt(3), "M2");
  EXPECT_EQ(NameAt(4), "M3");
  EXPECT_EQ(EnterGameResult(club, ClubMember{"Low", -5.0, 5, 0, "pw"}).member, 5)
      << "the first empty place";

  EXPECT_EQ(EnterGameResult(club, ClubMember{"Lower", -6.0, 5, 0, "pw"}).member, 0)
      << "a full club below everyone has no place";
  EXPECT_EQ(NameAt(5), "Low");
  // Rating 9.0 takes first place in the full club, so every member moves down one and Low, at
  // fifth, drops out.
  EXPECT_EQ(EnterGameResult(club, ClubMember{"Top", 9.0, 5, 0, "pw"}).member, 1);
  EXPECT_EQ(NameAt(5), "M3") << "the last member dropped out";
}

TEST_F(ClubUpdates, RemovingAMemberMovesTheOthersUp) {
  Members({3.0, 2.0, 1.0});
  RemoveMemberAt(club, 1);
  EXPECT_EQ(NameAt(1), "M2");
  EXPECT_EQ(NameAt(2), "M3");
  EXPECT_EQ(NameAt(3), "-");
  Members({5.0, 4.0, 3.0, 2.0, 1.0});
  RemoveMemberAt(club, 5);
  EXPECT_EQ(NameAt(5), "-");
  // Places 0, 6 and 7 lie outside the five places, and removing them leaves the formatted club
  // unchanged.
  for (const int place : {0, 6, 7}) {
    const ClubFile before = club;
    RemoveMemberAt(club, place);
    EXPECT_EQ(FormatClubFile(club), FormatClubFile(before)) << place;
  }
}

TEST_F(ClubUpdates, StoringAGameReplacesTheMembersRecordInOneRewrite) {
  testing::TempFolder folder;
  const auto file = folder / "Klondar2.clb";
  Members({3.0, 2.0, 1.0});
  testing::WriteBytes(file, FormatClubFile(club));

  // M3's record at place 3 is replaced, not copied: with rating 4.0 it rises to place 1 and the
  // others move down, and its total 120 lies between the eighth score 150 and the ninth score 100,
  // giving top-ten place 9.
  const ClubUpdate update = StoreGameResult(file, ClubMember{"M3", 4.0, 25, 120, "pw"}, 3);
  ASSERT_EQ(update.status, ClubUpdateStatus::kDone) << update.reason;
  EXPECT_EQ(update.places.member, 1);
  EXPECT_EQ(update.places.topTen, 9);
  const ClubParse read = ReadClubFile(file);
  ASSERT_TRUE(read.club) << read.problem;
  club = *read.club;
  EXPECT_EQ(NameAt(1), "M3");
  EXPECT_EQ(NameAt(2), "M1");
  EXPECT_EQ(NameAt(3), "M2");
  EXPECT_EQ(NameAt(4), "-") << "the old record is gone";
  EXPECT_EQ(club.topTen[8].name, "M3");

  // Place 6 is no member place, so this stores a fourth member after the three instead of
  // replacing one.
  const ClubUpdate fresh = StoreGameResult(file, ClubMember{"New", 0.1, 1, 2, "pw"}, 6);
  EXPECT_EQ(fresh.places.member, 4);
  ASSERT_EQ(RemoveMember(file, 2).status, ClubUpdateStatus::kDone);
  club = *ReadClubFile(file).club;
  EXPECT_EQ(NameAt(2), "M2");
  EXPECT_EQ(NameAt(3), "New");
  EXPECT_EQ(NameAt(4), "-");
}

TEST_F(ClubUpdates, AFileThatIsNotIntactIsNeverRewritten) {
  testing::TempFolder folder;
  const auto file = folder / "Klondar2.clb";
  std::string damaged = FormatClubFile(club);
  damaged[5] = 'X';
  testing::WriteBytes(file, damaged);
  const ClubMember member{"Ivan", 1.0, 1, 0, "pw"};
  // New check sums would pass the damage off as intact.
  EXPECT_EQ(StoreGameResult(file, member, 6).status, ClubUpdateStatus::kRefused);
  EXPECT_EQ(RemoveMember(file, 1).status, ClubUpdateStatus::kRefused);
  EXPECT_EQ(testing::ReadBytes(file), damaged);
  // A missing file is refused as well and is not created.
  EXPECT_EQ(StoreGameResult(folder / "none.clb", member, 6).status, ClubUpdateStatus::kRefused);
  EXPECT_FALSE(std::filesystem::exists(folder / "none.clb"));
}

}  // namespace
}  // namespace klondar::club
