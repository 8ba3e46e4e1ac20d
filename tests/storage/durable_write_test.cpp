// ReplaceFile's flushes to the disk, seen through fsync: this program defines fsync itself,
// so that the storage library's calls come here; each call is noted with what it flushed and
// what the file being replaced held at that moment, then the real flush is done or, when a
// test asks for it, refused as a failing disk would.
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "storage/atomic_write.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Flush {
  fs::path what;            // the flushed file or folder
  std::string bytes;        // its contents, for a file
  std::string targetBytes;  // the contents of the file being replaced
};

fs::path watchedFile;  // empty: fsync is passed on unnoted
std::vector<Flush> flushes;
bool refuseFileFlush = false;

}  // namespace

extern "C" int fsync(int fd) {
  using klondar::storage::testing::ReadBytes;
  if (!watchedFile.empty()) {
    std::error_code ec;
    Flush flush{fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec), {}, {}};
    if (fs::is_regular_file(flush.what, ec)) flush.bytes = ReadBytes(flush.what);
    flush.targetBytes = ReadBytes(watchedFile);
    const bool refuse = refuseFileFlush && !flush.bytes.empty();
    flushes.push_back(std::move(flush));
    if (refuse) {
      errno = EIO;
      return -1;
    }
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace klondar::storage {
namespace {

class DurableWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteBytes(file_, "old");
    watchedFile = file_;
    flushes.clear();
    refuseFileFlush = false;
  }
  void TearDown() override { watchedFile.clear(); }

  testing::TempFolder folder_;
  const fs::path file_ = folder_ / "Klondar2.ini";
};

TEST_F(DurableWrite, TheNewFileIsOnTheDiskBeforeTheRenameAndTheFolderAfterIt) {
  ASSERT_TRUE(ReplaceFile(file_, "new").ok);
  ASSERT_EQ(flushes.size(), 2u);
  const fs::path folder = fs::canonical(folder_.path());
  EXPECT_EQ(flushes[0].what.parent_path(), folder);
  EXPECT_EQ(ReplacedFileName(flushes[0].what.filename().string()), "Klondar2.ini")
      << "a name the start-up's clean-up knows: " << flushes[0].what;
  EXPECT_EQ(flushes[0].bytes, "new") << "every byte written before the flush";
  EXPECT_EQ(flushes[0].targetBytes, "old") << "flushed before the rename";
  EXPECT_EQ(flushes[1].what, folder);
  EXPECT_EQ(flushes[1].targetBytes, "new") << "the folder flushed after the rename";
}

TEST_F(DurableWrite, AFlushTheDiskRefusesKeepsTheOldFile) {
  refuseFileFlush = true;
  EXPECT_FALSE(ReplaceFile(file_, "new").ok);
  EXPECT_EQ(testing::ReadBytes(file_), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1)
      << "the new file is removed";
}

}  // namespace
}  // namespace klondar::storage
