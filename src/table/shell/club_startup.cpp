#include "table/shell/club_startup.h"

#include "club/club_copy.h"
#include "storage/club_file.h"
#include "table/dialogs/message_boxes.h"
#include "table/look/words.h"

namespace klondar::table {

QString ClubCheckMessage(const std::filesystem::path& file, bool missing, bool damaged) {
  const QString name = "\"" + QString::fromStdString(file.filename().string()) + "\"";
  if (missing) return Text(Word::kCantFindTheFile) + " " + name + "!";
  if (damaged) return Text(Word::kIncorrectFile) + " " + name + "!";
  return Text(Word::kTheFile) + " " + name + " " + Text(Word::kHasIncorrectAttributes);
}

namespace {

// The message the file would stop the start with, and whether to put its copy back.
bool AskToRestore(const std::filesystem::path& file, QWidget* parent) {
  const bool missing = storage::CheckClubFile(file).message == storage::ClubMessage::kCantFindFile;
  return AskYesNo(
      parent, "ClubRestoreQuestion",
      ClubCheckMessage(file, missing, !missing) + "\n" + Text(Word::kRestoreLastGoodCopy), true);
}

}  // namespace

ClubStartup PrepareClubFiles(const std::filesystem::path& programFolder, QWidget* parent) {
  ClubStartup result{true, true, true};
  for (const bool local : {true, false}) {
    const std::filesystem::path file =
        programFolder / (local ? storage::kLocalClubFileName : storage::kNetworkClubFileName);
    // Only a first start installs: a file that is there, even a damaged one, or a copy of it
    // is the player's and is offered back or reported rather than replaced.
    switch (club::ClubFileStateOf(file)) {
      case club::ClubFileState::kFirstStart:
        storage::InstallClubFile(file);
        break;
      case club::ClubFileState::kRestorable:
        if (AskToRestore(file, parent) && !club::RestoreLastGoodCopy(file).ok) {
          Tell(parent, "ClubCheckMessage", Text(Word::kDiskWriteError));
        }
        break;
      default:
        break;
    }
    const storage::ClubCheck check = storage::CheckClubFile(file);
    if (check.intact && check.writable) club::KeepLastGoodCopy(file);
    if (check.message == storage::ClubMessage::kNone) continue;
    const bool missing = check.message == storage::ClubMessage::kCantFindFile;
    const bool damaged = check.message == storage::ClubMessage::kIncorrectFile;
    Tell(parent, "ClubCheckMessage", ClubCheckMessage(file, missing, damaged));
    if (missing || damaged) return ClubStartup{};
    (local ? result.localWritable : result.networkWritable) = false;
  }
  return result;
}

}  // namespace klondar::table
