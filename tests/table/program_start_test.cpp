// The start of the game on its program folder: one copy of the game at a time.
#include "table/shell/program_start.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include "gui_driver.h"
#include "storage/club_file.h"

namespace klondar::table::testing {
namespace {

// Each test gets its own temporary folder as the program folder, so the lock file and the club
// file of one test never reach another.
class ProgramStart : public ::testing::Test {
 protected:
  std::filesystem::path Folder() const { return home_.path().toStdString(); }
  QString LockPath() const {
    return QString::fromStdString((Folder() / kProgramLockFileName).string());
  }
  bool ClubInstalled() const {
    return std::filesystem::exists(Folder() / storage::kLocalClubFileName);
  }

  QTemporaryDir home_;
};

TEST_F(ProgramStart, ASecondCopyOnTheSameFolderSaysSoAndStops) {
  QString message;
  // The answerer keeps the box's text and accepts it; its count of answers shows how many times
  // the program said the folder was taken.
  ModalAnswerer box("FolderInUseMessage", [&](QWidget* dialog) {
    message = static_cast<QMessageBox*>(dialog)->text();
    static_cast<QDialog*>(dialog)->accept();
  });
  // With a timeout of 0, tryLock does not wait, so holding this lock stands for a copy that is
  // already running.
  QLockFile running(LockPath());
  ASSERT_TRUE(running.tryLock(0));
  EXPECT_FALSE(StartProgram(Folder()));
  EXPECT_EQ(message, "Another copy of the game is already using this folder:\n" + home_.path());
  EXPECT_FALSE(ClubInstalled()) << "the refused copy writes nothing";

  running.unlock();
  // Once the other copy lets go, the start goes through and writes the club file.
  std::optional<StartedProgram> program = StartProgram(Folder());
  ASSERT_TRUE(program);
  EXPECT_TRUE(ClubInstalled());
  QLockFile second(LockPath());
  EXPECT_FALSE(second.tryLock(0)) << "held while the game runs";
  // Destroying the started program is what gives up its lock.
  program.reset();
  EXPECT_TRUE(second.tryLock(0)) << "given up when it ends";
  // Only the refused start showed the box; the later start did not.
  EXPECT_EQ(box.Answered(), 1);
}

TEST_F(ProgramStart, TheLockOfACopyThatDiedIsTakenOver) {
  const pid_t copy = fork();
  if (copy == 0) {
    // Ends without giving the lock up, as a killed copy does.
    QLockFile lock(LockPath());
    // _exit skips the QLockFile destructor, so the lock file stays behind; exit code 0 tells the
    // parent that the child really took the lock.
    _exit(lock.tryLock(0) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(copy, &status, 0), copy);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(QFile::exists(LockPath()));

  ModalAnswerer box("FolderInUseMessage",
                    [](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  // The left lock belongs to a process that is gone; the start is expected to take it over without
  // showing the box.
  EXPECT_TRUE(StartProgram(Folder()));
  EXPECT_EQ(box.Answered(), 0);
}

}  // namespace
}  // namespace klondar::table::testing
