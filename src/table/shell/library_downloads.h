// The libraries the options window offers to fetch: looked for in the program folder and its
// parent, fetched from the club's download folder into the parent, as every game of the
// maker in that folder shares them.
#pragma once

#include <filesystem>
#include <functional>

#include "table/dialogs/library_shelf.h"

namespace klondar::table {

// told hears whether each download succeeded.
LibraryShelf ClubLibraryShelf(const std::filesystem::path& programFolder,
                              std::function<void(bool ok)> told);

}  // namespace klondar::table
