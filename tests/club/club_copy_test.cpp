// The last good copy of a club file: kept with every rewrite, judged at start with the file,
// and put back in its place.
#include "club/club_copy.h"

#include <gtest/gtest.h>

#include "club/club_updates.h"
#include "storage/club_file.h"
#include "storage/temp_folder.h"

namespace klondar::club {
namespace {

using storage::testing::ReadBytes;
using storage::testing::TempFolder;
using storage::testing::WriteBytes;

// Builds the text of a well-formed club file whose first place holds one member with the given
// name, so two calls with one name give equal bytes.
std::string ClubWith(const char* name) {
  storage::ClubFile club = storage::FreshClubFile();
  club.members[0] = storage::ClubMember{name, 1.5, 7, 30, "pw"};
  return storage::FormatClubFile(club);
}

// Flips the character at index 3 to a different letter, so the result never equals its input and
// is judged damaged.
std::string Damaged(std::string bytes) {
  bytes[3] = bytes[3] == 'x' ? 'y' : 'x';
  return bytes;
}

// Each test gets its own temporary folder; Copy is the path LastGoodCopyOf derives from the local
// club file in it.
class ClubCopy : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder_ / storage::kLocalClubFileName; }
  std::filesystem::path Copy() const { return LastGoodCopyOf(File()); }

  TempFolder folder_;
};

TEST_F(ClubCopy, EveryRewriteLeavesACopyOfWhatItWrote) {
  EXPECT_EQ(Copy().filename(), "Klondar2.clb.bak");
  WriteBytes(File(), ClubWith("Ivan"));
  // Storing a new player into a file holding Ivan is a rewrite, and the copy must then match the
  // new file byte for byte; removing place 1 must do the same.
  ASSERT_EQ(StoreGameResult(File(), {"Olga", 2.0, 1, 40, "pw"}, kNewPlayerPlace).status,
            ClubUpdateStatus::kDone);
  EXPECT_EQ(ReadBytes(Copy()), ReadBytes(File()));
  ASSERT_EQ(RemoveMember(File(), 1).status, ClubUpdateStatus::kDone);
  EXPECT_EQ(ReadBytes(Copy()), ReadBytes(File()));

  // A refused rewrite leaves the copy as the last good state.
  const std::string good = ReadBytes(Copy());
  // The damaged file is refused before anything is written, so the copy still holds what the last
  // successful removal wrote.
  WriteBytes(File(), Damaged(ReadBytes(File())));
  EXPECT_EQ(RemoveMember(File(), 1).status, ClubUpdateStatus::kRefused);
  EXPECT_EQ(ReadBytes(Copy()), good);
}

// An intact file counts as intact whatever the copy; without a good file an intact copy makes it
// restorable; with neither present it is a first start; a missing file beside a damaged copy is
// missing, and a damaged file without a good copy is damaged.
TEST_F(ClubCopy, TheStartJudgesTheFileWithItsCopy) {
  const std::string intact = ClubWith("Ivan");
  const std::string damaged = Damaged(intact);
  const std::nullopt_t none = std::nullopt;
  const struct {
    std::optional<std::string> file;
    std::optional<std::string> copy;
    ClubFileState state;
  } cases[] = {
      {intact, none, ClubFileState::kIntact},        {intact, damaged, ClubFileState::kIntact},
      {none, none, ClubFileState::kFirstStart},      {none, intact, ClubFileState::kRestorable},
      {damaged, intact, ClubFileState::kRestorable}, {none, damaged, ClubFileState::kMissing},
      {damaged, none, ClubFileState::kDamaged},      {damaged, damaged, ClubFileState::kDamaged},
  };
  // A fresh folder per case keeps one case's files out of the next; an empty optional means that
  // file is never written.
  for (const auto& c : cases) {
    TempFolder folder;
    const auto file = folder / storage::kLocalClubFileName;
    if (c.file) WriteBytes(file, *c.file);
    if (c.copy) WriteBytes(LastGoodCopyOf(file), *c.copy);
    EXPECT_EQ(ClubFileStateOf(file), c.state)
        << (c.file ? (*c.file == intact ? "intact" : "damaged") : "no") << " file, "
        << (c.copy ? (*c.copy == intact ? "intact" : "damaged") : "no") << " copy";
  }
}

// With both file and copy damaged the restore fails and the damaged file is left exactly as it
// was.
TEST_F(ClubCopy, RestoringPutsTheCopyBackAndNeverADamagedOne) {
  WriteBytes(File(), Damaged(ClubWith("Ivan")));
  WriteBytes(Copy(), Damaged(ClubWith("Olga")));
  EXPECT_FALSE(RestoreLastGoodCopy(File()).ok);
  EXPECT_EQ(ReadBytes(File()), Damaged(ClubWith("Ivan")));

  WriteBytes(Copy(), ClubWith("Olga"));
  ASSERT_TRUE(RestoreLastGoodCopy(File()).ok);
  const storage::ClubParse restored = storage::ReadClubFile(File());
  ASSERT_TRUE(restored.club) << restored.problem;
  EXPECT_EQ(restored.club->members[0]->name, "Olga");

  // With the file gone, restoring writes the copy's bytes back unchanged.
  std::filesystem::remove(File());
  ASSERT_TRUE(RestoreLastGoodCopy(File()).ok);
  EXPECT_EQ(ReadBytes(File()), ClubWith("Olga"));
}

TEST_F(ClubCopy, AnIntactFileWithoutAnUpToDateCopyGetsOne) {
  WriteBytes(File(), ClubWith("Ivan"));
  ASSERT_TRUE(KeepLastGoodCopy(File()).ok);
  EXPECT_EQ(ReadBytes(Copy()), ClubWith("Ivan"));
  // A copy that differs from the intact file is replaced by the file's bytes.
  WriteBytes(Copy(), ClubWith("Olga"));
  ASSERT_TRUE(KeepLastGoodCopy(File()).ok);
  EXPECT_EQ(ReadBytes(Copy()), ClubWith("Ivan"));

  // A damaged file is never copied, so the last good copy survives.
  WriteBytes(File(), Damaged(ClubWith("Anna")));
  EXPECT_FALSE(KeepLastGoodCopy(File()).ok);
  EXPECT_EQ(ReadBytes(Copy()), ClubWith("Ivan"));
}

}  // namespace
}  // namespace klondar::club
