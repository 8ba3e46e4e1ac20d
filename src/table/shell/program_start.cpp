#include "table/shell/program_start.h"

#include "storage/stale_files.h"
#include "table/dialogs/message_boxes.h"
#include "table/look/font_families.h"
#include "table/look/words.h"
#include "table/shell/club_startup.h"
#include "table/shell/settings_binding.h"

namespace klondar::table {
namespace {

// Two copies of the game on one folder would overwrite each other's club and settings files:
// the second one stops. A lock left by a copy that died is taken over.
std::unique_ptr<QLockFile> LockProgramFolder(const std::filesystem::path& programFolder,
                                             QWidget* parent) {
  const std::filesystem::path file = programFolder / kProgramLockFileName;
  auto lock = std::make_unique<QLockFile>(QString::fromStdString(file.string()));
  // A live copy holds its lock however long it runs, not only for the default 30 seconds.
  lock->setStaleLockTime(0);
  // A folder that takes no lock file takes no other file either: no reason to refuse.
  if (lock->tryLock(0) || lock->error() != QLockFile::LockFailedError) return lock;
  Tell(parent, "FolderInUseMessage",
       Text(Word::kFolderInUse) + "\n" + QString::fromStdString(programFolder.string()));
  return nullptr;
}

}  // namespace

std::unique_ptr<TForm1> OpenMainWindow(const std::filesystem::path& programFolder,
                                       std::optional<std::uint64_t> seed) {
  const storage::Settings settings = ReadStartSettings(programFolder);
  ApplyControlFont();
  auto window = std::make_unique<TForm1>(TableOptionsFrom(settings), programFolder, seed);
  window->UseSettings(settings);
  return window;
}

std::optional<StartedProgram> StartProgram(const std::filesystem::path& programFolder) {
  // The settings first: the messages below speak the player's language.
  StartedProgram program{nullptr, OpenMainWindow(programFolder)};
  program.lock = LockProgramFolder(programFolder, program.window.get());
  if (!program.lock) {
    program.window->KeepSettingsUnwritten();
    return std::nullopt;
  }
  storage::RemoveStaleTemporaryFiles(programFolder);  // under the lock: no other copy saving
  const ClubStartup club = PrepareClubFiles(programFolder, program.window.get());
  if (!club.usable) {
    program.window->KeepSettingsUnwritten();
    return std::nullopt;
  }
  program.window->UseClub(club.localWritable, club.networkWritable);
  program.window->StartOnline();
  return program;
}

}  // namespace klondar::table
