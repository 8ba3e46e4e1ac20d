// The last good copy of a club file: "Klondar2.clb.bak" beside "Klondar2.clb" (and
// "Klondar2.net.bak"), rewritten with the club, so that a club file lost or damaged between
// two runs can be put back with its members instead of starting an empty club.
#pragma once

#include <filesystem>
#include <string_view>

#include "storage/atomic_write.h"

namespace klondar::club {

inline constexpr std::string_view kLastGoodCopySuffix = ".bak";

std::filesystem::path LastGoodCopyOf(const std::filesystem::path& clubFile);

// Writes `bytes`, what the club file has just been given, as its copy.
storage::WriteResult WriteLastGoodCopy(const std::filesystem::path& clubFile,
                                       std::string_view bytes);

// What the start finds of a club file and its copy.
enum class ClubFileState {
  kIntact,      // the file is used as it is
  kFirstStart,  // neither the file nor a copy: an empty club is installed
  kRestorable,  // the file is missing or damaged and its copy intact
  kMissing,     // the file is missing and its copy damaged
  kDamaged,     // the file is damaged and there is no intact copy
};

ClubFileState ClubFileStateOf(const std::filesystem::path& clubFile);

// Puts the copy in place of the file; refused, the file left as it is, when the copy is not
// intact.
storage::WriteResult RestoreLastGoodCopy(const std::filesystem::path& clubFile);

// Gives an intact file a copy when it has none or an older one (an installation from before
// copies were kept, a copy that could not be written with the club). Refused for a file that
// is not intact: its copy is the good one.
storage::WriteResult KeepLastGoodCopy(const std::filesystem::path& clubFile);

}  // namespace klondar::club
