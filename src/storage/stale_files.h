// The new files of saves that never ended: a program killed while saving leaves the new
// file of ReplaceFile beside the old one, and nothing else ever removes it.
#pragma once

#include <filesystem>

namespace klondar::storage {

// Removes the new files that ReplaceFile made for the program's own files ("Klondar2.ini",
// the club files and their copies) in the program folder and for the history files in its
// "History" folder. Any other file, a set-aside damaged history file among them, stays.
// Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& programFolder);

}  // namespace klondar::storage
