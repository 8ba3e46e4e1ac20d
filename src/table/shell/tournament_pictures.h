// The pictures of a tournament game's two players, "History/" + nick + ".bmp" in the
// program folder: the member's photo from the club, or the portrait of a player without one.
#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>

namespace klondar::table {

// Writes the picture and returns its path; empty when the nick cannot name a file (it came
// from the club's service, which may send anything) or the file cannot be written.
QString SavePlayerPicture(const std::filesystem::path& programFolder, const std::string& nick,
                          const std::optional<QByteArray>& photo, char sex);

}  // namespace klondar::table
