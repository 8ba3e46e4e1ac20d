// The page about playing over a local network or the internet (routers, port forwarding,
// firewalls, which address to give), shipped inside the program (":/help/duel-LANG.html").
// Shipped pages are written to the program folder's "Help" folder so that the system's
// browser can show them.
#pragma once

#include <QString>
#include <filesystem>

namespace klondar::table {

// Russian has its own page, the other languages read the English one.
QString DuelHelpPageName(int language);

// Writes the shipped page ":/help/NAME" through a temporary file and returns its path, or
// nothing on failure.
QString WriteShippedHelpPage(const std::filesystem::path& programFolder, const QString& name);

}  // namespace klondar::table
