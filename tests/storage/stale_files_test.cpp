#include "storage/stale_files.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "temp_folder.h"

namespace klondar::storage {
namespace {

namespace fs = std::filesystem;

// Every file below the folder, as paths relative to it.
std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    files.insert(entry.path().lexically_relative(folder).generic_string());
  }
  return files;
}

TEST(StaleFiles, OnlyTheNewFilesOfOurSavesAreRemoved) {
  const struct {
    const char* path;
    bool stale;
  } files[] = {
      {"Klondar2.ini.0a1b2c3d.tmp", true},
      {"Klondar2.clb.deadbeef.tmp", true},
      {"Klondar2.net.00000000.tmp", true},
      {"Klondar2.clb.bak.0badf00d.tmp", true},
      {"History/Klondar2_I0001.hst.12345678.tmp", true},
      {"History/Klondar2_I0420.hst.ffffffff.tmp", true},
      {"Klondar2.ini", false},
      {"Klondar2.clb", false},
      {"History/Klondar2_I0001.hst", false},
      {"History/Klondar2_I0001.hst.damaged", false},
      {"History/Klondar2_I0001.hst.damaged-2", false},
      {"notes.0a1b2c3d.tmp", false},                 // not a file of ours
      {"Klondar2.0a1b2c3d.tmp", false},              // nor is "Klondar2"
      {"Klondar2.ini.tmp", false},                   // no hex digits
      {"Klondar2.ini.0a1b2c3.tmp", false},           // seven
      {"Klondar2.ini.0A1B2C3D.tmp", false},          // upper case: not ReplaceFile's
      {"Klondar2.ini.0a1b2c3d.tmp.old", false},      // something after
      {"Klondar2.ini.0a1b2c3g.tmp", false},          // not hex
      {"Klondar2_I0001.hst.12345678.tmp", false},    // a history name outside History
      {"History/Klondar2.ini.0a1b2c3d.tmp", false},  // settings name inside History
      {"History/Klondar2_I01.hst.12345678.tmp", false},
      {"Other/Klondar2.ini.0a1b2c3d.tmp", false},  // another folder
  };
  testing::TempFolder program;
  fs::create_directories(program / "History");
  fs::create_directories(program / "Other");
  std::set<std::string> kept;
  int stale = 0;
  for (const auto& file : files) {
    testing::WriteBytes(program / file.path, "x");
    if (file.stale) {
      ++stale;
    } else {
      kept.insert(file.path);
    }
  }
  // A folder and a link under a name of ours are not files a save left.
  fs::create_directory(program / "Klondar2.net.11111111.tmp");
  fs::create_symlink(program / "Klondar2.ini", program / "Klondar2.clb.22222222.tmp");
  kept.insert({"Klondar2.net.11111111.tmp", "Klondar2.clb.22222222.tmp", "History", "Other"});

  EXPECT_EQ(RemoveStaleTemporaryFiles(program.path()), stale);
  EXPECT_EQ(FilesIn(program.path()), kept);
  EXPECT_EQ(RemoveStaleTemporaryFiles(program.path()), 0);
}

TEST(StaleFiles, AProgramFolderWithoutFilesOrHistoryIsLeftAsItIs) {
  testing::TempFolder program;
  EXPECT_EQ(RemoveStaleTemporaryFiles(program / "missing"), 0);
  EXPECT_EQ(RemoveStaleTemporaryFiles(program.path()), 0);
  testing::WriteBytes(program / "History", "a file, not a folder");
  EXPECT_EQ(RemoveStaleTemporaryFiles(program.path()), 0);
  EXPECT_EQ(testing::ReadBytes(program / "History"), "a file, not a folder");
}

}  // namespace
}  // namespace klondar::storage
