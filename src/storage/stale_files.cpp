#include "storage/stale_files.h"

#include <string_view>
#include <system_error>
#include <vector>

#include "storage/atomic_write.h"
#include "storage/history_file.h"

namespace klondar::storage {
namespace fs = std::filesystem;

namespace {

// The files the program keeps in its folder are all named "Klondar2." and more: the settings,
// the two clubs and the clubs' last good copies.
bool IsProgramFileName(std::string_view name) { return name.starts_with("Klondar2."); }

template <typename IsOurs>
int RemoveIn(const fs::path& folder, IsOurs isOurs) {
  // Gathered first: a folder changed while it is listed may skip names.
  std::vector<fs::path> stale;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::string_view replaced = ReplacedFileName(name);
    std::error_code status;
    if (!replaced.empty() && isOurs(replaced) && it->is_regular_file(status) &&
        !it->is_symlink(status)) {
      stale.push_back(it->path());
    }
  }
  int removed = 0;
  for (const fs::path& file : stale) {
    if (fs::remove(file, ec)) ++removed;
  }
  return removed;
}

}  // namespace

int RemoveStaleTemporaryFiles(const fs::path& programFolder) {
  return RemoveIn(programFolder, IsProgramFileName) +
         RemoveIn(programFolder / kHistoryFolderName, IsHistoryFileName);
}

}  // namespace klondar::storage
