// The game's rules and a short guide, shipped inside the program (":/help/help-LANG.html") and
// written to the program folder's "Help" folder when the player asks for them, so that the
// system's browser can show them.
#pragma once

#include <QString>
#include <filesystem>

namespace klondar::table {

// The page for the language: Russian has its own, the other languages read the English one.
QString HelpPageName(int language);

// Writes the page through a temporary file and returns its path, or nothing on failure.
QString WriteHelpPage(const std::filesystem::path& programFolder, int language);

}  // namespace klondar::table
