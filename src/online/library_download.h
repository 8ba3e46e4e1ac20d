// A resource library fetched from the club's download folder into a folder of the game. The
// file appears whole or not at all: it is written beside its place and renamed into it only
// when the whole body has arrived and looks like what a library of that name must be.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>

namespace klondar::online {

// How long a download may go without a byte arriving before it is given up.
inline constexpr int kLibraryStallMs = 15000;
// More than any library holds: a server that sends more is refused before the disk fills.
inline constexpr qint64 kMostLibraryBytes = 256LL * 1024 * 1024;

// Where the club's server offers a library file.
QString LibraryUrl(const std::string& clubAddress, const QString& fileName);

// Whether the first bytes of a file may begin a library of that name: a Qt binary resource
// file for ".rcc", text for a station list.
bool LooksLikeLibrary(const QString& fileName, const QByteArray& head);

// Fetches url into folder/fileName; true when the file is there now, whole. A failure, a
// body cut off or not a library leaves whatever the folder held before. busy is told true
// when the download starts and false when it ends.
bool DownloadLibrary(const QString& url, const QString& folder, const QString& fileName,
                     const std::function<void(bool)>& busy = {}, int stallMs = kLibraryStallMs);

}  // namespace klondar::online
