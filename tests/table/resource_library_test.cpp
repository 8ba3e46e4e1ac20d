// Where the libraries the game comes with are looked for: the build tree's folder for its own
// programs, the installation's data folder for an installed one.
#include "table/look/resource_library.h"

#include <gtest/gtest.h>

namespace klondar::table {
namespace {

TEST(ShippedLibraries, InstalledProgramsLookBesideTheirFolderAndNeverIntoTheBuildTree) {
  const QString build = QStringLiteral(KLONDAR_TEST_BUILD_DIR);
  const struct {
    QString executableFolder;
    QString expected;
  } cases[] = {
      {build + "/src/app", QStringLiteral(KLONDAR_TEST_LIBRARY_DIR)},
      {build + "/tests/table", QStringLiteral(KLONDAR_TEST_LIBRARY_DIR)},
      {"/usr/bin", "/usr/share/klondar"},
      {"/tmp/stage/usr/local/bin/", "/tmp/stage/usr/local/share/klondar"},
      // A sibling whose name begins like the build tree's is not inside it.
      {build + "-copy/bin", build + "-copy/share/klondar"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShippedLibraryFolder(c.executableFolder), c.expected)
        << c.executableFolder.toStdString();
  }
}

TEST(ShippedLibraries, TheProgramFolderAndItsParentComeFirst) {
  const QStringList folders = LibraryFolders("/home/anna/.local/share/klondar/game");
  ASSERT_EQ(folders.size(), 3);
  EXPECT_EQ(folders[0], "/home/anna/.local/share/klondar/game");
  EXPECT_EQ(folders[1], "/home/anna/.local/share/klondar");
  EXPECT_EQ(folders[2], QStringLiteral(KLONDAR_TEST_LIBRARY_DIR));
}

}  // namespace
}  // namespace klondar::table
