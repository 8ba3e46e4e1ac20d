// What leaving a finished game stores, and that a disk refusing a file loses nothing.
#include "club/game_end_recording.h"

#include <gtest/gtest.h>

#include <fstream>

#include "storage/history_file.h"
#include "storage/temp_folder.h"

namespace klondar::club {
namespace {

using storage::testing::TempFolder;

// One fixed stamp for every history row written in these tests.
constexpr storage::HistoryStamp kStamp{2026, 12, 11, 5, 30};

class GameEndRecording : public ::testing::Test {
 protected:
  // Installs both a local and a network club file in the temporary home before each test, so every
  // test starts from freshly installed files.
  void SetUp() override {
    ASSERT_TRUE(storage::InstallClubFile(ClubPath()).ok);
    ASSERT_TRUE(storage::InstallClubFile(home_.path() / storage::kNetworkClubFileName).ok);
  }
  std::filesystem::path ClubPath() const { return home_.path() / storage::kLocalClubFileName; }
  std::string ClubBytes() const { return storage::testing::ReadBytes(ClubPath()); }

  TempFolder home_;
};

TEST_F(GameEndRecording, ANewPlayersFirstGameGivesRatingTwoForForty) {
  const ClubDesk club(home_.path(), true, true);
  const MemberAtTable seated{kNewPlayerPlace, {"Anna", 0.0, 0, 0, "pw"}};
  // The result gives the new game count, the new running total, this game's result and the
  // opponent's name; as the rating cases show, the rating is (old × (games − 1) + result / 20) /
  // games, here (0 × 0 + 40 / 20) / 1 = 2.0.
  const GameEndOutcome outcome = RecordLocalGameEnd(club, seated, {1, 40, 40, ""}, kStamp);
  EXPECT_TRUE(outcome.historySaved);
  EXPECT_TRUE(outcome.clubSaved);
  EXPECT_FALSE(outcome.completesCycle);
  EXPECT_DOUBLE_EQ(outcome.newRating, 2.0);
  const auto stored = club.MemberAt(1);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->games, 1);
  EXPECT_EQ(stored->runningTotal, 40);
  // The history of place 1 holds one row, its rating written with a decimal comma and two places.
  const auto history = storage::CheckHistoryFile(storage::HistoryFilePath(home_.path(), 1));
  ASSERT_EQ(history.rows.size(), 1u);
  EXPECT_EQ(history.rows[0].rating, "2,00");
}

TEST_F(GameEndRecording, TheTwentyFifthGameClosesTheCycleIntoTheTopTen) {
  const ClubDesk club(home_.path(), true, true);
  const MemberAtTable seated{kNewPlayerPlace, {"Bo", 1.0, 24, 500, "x"}};
  // Bo had 24 games and 500, and this game adds 120, giving 620 at the 25th game: the cycle
  // closes, 620 enters the top ten first and the stored running total restarts at 0.
  const GameEndOutcome outcome = RecordLocalGameEnd(club, seated, {25, 620, 120, ""}, kStamp);
  EXPECT_TRUE(outcome.completesCycle);
  EXPECT_EQ(outcome.topTenPlace, 1);
  const auto file = club.Read();
  ASSERT_TRUE(file && file->members[0]);
  EXPECT_EQ(file->members[0]->runningTotal, 0);
  EXPECT_EQ(file->topTen[0].name, "Bo");
  EXPECT_EQ(file->topTen[0].score, 620);
}

TEST_F(GameEndRecording, TheHistoryCountsTheMembersGamesBesideOlderEntriesOfOne) {
  // Entries written before the history counted games say 1 whatever the count was.
  const storage::HistoryEntry older{"Bo", 1, 15, 0.75, storage::HistoryKind::kLocal};
  ASSERT_TRUE(storage::AppendHistory(home_.path(), {&older, 1}, kStamp).ok);
  const ClubDesk club(home_.path(), true, true);
  const MemberAtTable seated{kNewPlayerPlace, {"Bo", 0.75, 11, 300, "x"}};
  // Bo's twelfth game follows 11 games with 300, so the running total 330 is 300 plus the result
  // 30; the new row records 12 games while the older row keeps its 1.
  ASSERT_TRUE(RecordLocalGameEnd(club, seated, {12, 330, 30, ""}, kStamp).historySaved);
  const auto history = storage::CheckHistoryFile(storage::HistoryFilePath(home_.path(), 1));
  ASSERT_TRUE(history.valid) << history.problem;
  ASSERT_EQ(history.rows.size(), 2u);
  EXPECT_EQ(history.rows[0].games, "1");
  EXPECT_EQ(history.rows[1].games, "12");
  EXPECT_EQ(history.rows[1].result, "30");
}

TEST_F(GameEndRecording, ADuelMemberIsStoredInTheNetworkClubOnlyAndNamesTheOpponent) {
  ClubDesk club(home_.path(), true, true);
  // Network use is on when the member is seated, so the record belongs to the network club.
  club.UseNetwork(true);
  club.Seat({kNewPlayerPlace, {"Dee", 0.0, 0, 0, "n"}});
  // The option may change while the member is at the table: the record stays with its club.
  club.UseNetwork(false);
  const std::string local = ClubBytes();
  const GameEndOutcome outcome =
      RecordLocalGameEnd(club, *club.Seated(), {1, 20, 20, "Eve"}, kStamp);
  const auto history = storage::CheckHistoryFile(storage::HistoryFilePath(home_.path(), 1));
  ASSERT_EQ(history.rows.size(), 1u);
  EXPECT_EQ(history.rows[0].name, "Dee/Eve");
  EXPECT_EQ(history.rows[0].kind, storage::HistoryKind::kNetwork);
  EXPECT_TRUE(outcome.clubSaved);
  EXPECT_EQ(ClubBytes(), local);
  const auto network = storage::ReadClubFile(home_.path() / storage::kNetworkClubFileName).club;
  ASSERT_TRUE(network && network->members[0]);
  EXPECT_EQ(network->members[0]->name, "Dee");
}

TEST_F(GameEndRecording, ARefusedFileIsReportedAndLeftAsItWas) {
  const MemberAtTable seated{kNewPlayerPlace, {"Cy", 0.0, 0, 0, ""}};
  // These are the installed club's bytes, which the refused write and the skipped write must both
  // leave unchanged.
  const std::string before = ClubBytes();
  {
    // A club marked read-only, and a "History" that is a file, so no history can be made.
    std::filesystem::permissions(ClubPath(), std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::group_read |
                                                 std::filesystem::perms::others_read);
    std::ofstream(home_.path() / storage::kHistoryFolderName) << "not a folder";
    const GameEndOutcome outcome =
        RecordLocalGameEnd(ClubDesk(home_.path(), true, true), seated, {1, -30, -30, ""}, kStamp);
    EXPECT_FALSE(outcome.clubSaved);
    EXPECT_FALSE(outcome.historySaved);
    EXPECT_EQ(ClubBytes(), before);
  }
  {
    // A run warned at start-up that the club may not be written leaves it alone quietly.
    std::filesystem::permissions(ClubPath(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    // Write permission is back, yet a desk built with both flags false reports the club as saved
    // while its bytes stay as they were.
    const GameEndOutcome outcome =
        RecordLocalGameEnd(ClubDesk(home_.path(), false, false), seated, {1, -30, -30, ""}, kStamp);
    EXPECT_TRUE(outcome.clubSaved);
    EXPECT_EQ(ClubBytes(), before);
  }
}

}  // namespace
}  // namespace klondar::club
