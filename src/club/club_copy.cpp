/*
 * Keeps a last good copy beside each club file and tells the start what state the file and its
 * copy are in. ClubFileStateOf looks at the file first and at the copy only when the file does not
 * parse. RestoreLastGoodCopy and KeepLastGoodCopy both parse what they read before writing
 * anything. What they write is the parsed club formatted again, not the raw bytes they read.
 */
#include "club/club_copy.h"

#include <string>

#include "storage/club_file.h"

namespace klondar::club {

std::filesystem::path LastGoodCopyOf(const std::filesystem::path& clubFile) {
  std::filesystem::path copy = clubFile;
  // Appending to the path keeps the whole file name, so "Klondar2.clb" becomes "Klondar2.clb.bak".
  copy += kLastGoodCopySuffix;
  return copy;
}

storage::WriteResult WriteLastGoodCopy(const std::filesystem::path& clubFile,
                                       std::string_view bytes) {
  return storage::ReplaceFile(LastGoodCopyOf(clubFile), bytes);
}

ClubFileState ClubFileStateOf(const std::filesystem::path& clubFile) {
  const storage::ClubParse file = storage::ReadClubFile(clubFile);
  if (file.club) return ClubFileState::kIntact;
  const storage::ClubParse copy = storage::ReadClubFile(LastGoodCopyOf(clubFile));
  if (copy.club) return ClubFileState::kRestorable;
  // An intact copy outranks both a missing and a damaged file. Without one, a file that exists but
  // does not parse is kDamaged. A missing file with no copy at all is kFirstStart, and a missing
  // file with a damaged copy is kMissing.
  if (!file.missing) return ClubFileState::kDamaged;
  return copy.missing ? ClubFileState::kFirstStart : ClubFileState::kMissing;
}

storage::WriteResult RestoreLastGoodCopy(const std::filesystem::path& clubFile) {
  const storage::ClubParse copy = storage::ReadClubFile(LastGoodCopyOf(clubFile));
  if (!copy.club) return storage::WriteResult{false, "the copy is not intact: " + copy.problem};
  return storage::ReplaceFile(clubFile, storage::FormatClubFile(*copy.club));
}

storage::WriteResult KeepLastGoodCopy(const std::filesystem::path& clubFile) {
  const storage::ClubParse file = storage::ReadClubFile(clubFile);
  if (!file.club) return storage::WriteResult{false, "the file is not intact: " + file.problem};
  const std::string bytes = storage::FormatClubFile(*file.club);
  const storage::ClubParse copy = storage::ReadClubFile(LastGoodCopyOf(clubFile));
  // Equal formatted bytes need no write. A copy that parses but formats differently, such as an
  // older one, is replaced.
  if (copy.club && storage::FormatClubFile(*copy.club) == bytes)
    return storage::WriteResult{true, {}};
  return WriteLastGoodCopy(clubFile, bytes);
}

}  // namespace klondar::club
