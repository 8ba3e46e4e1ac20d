/*
 * Builds a LibraryShelf with two callbacks, one that checks whether a library file is there and
 * one that fetches it.
 */
#include "table/shell/library_downloads.h"

#include <QDir>
#include <QFileInfo>

#include "online/club_address.h"
#include "online/library_download.h"

namespace klondar::table {

LibraryShelf ClubLibraryShelf(const std::filesystem::path& programFolder,
                              std::function<void(bool ok)> told) {
  const QString own = QString::fromStdString(programFolder.string());
  // The parent of the program folder, where downloads land.
  const QString parent = QFileInfo(own).absolutePath();
  LibraryShelf shelf;
  // A file in either folder counts as present.
  shelf.present = [own, parent](const QString& fileName) {
    return QFileInfo(QDir(own).filePath(fileName)).isFile() ||
           QFileInfo(QDir(parent).filePath(fileName)).isFile();
  };
  // Each call reads the club address from the program folder and saves into the parent. When told
  // is set, it hears the result of every attempt.
  shelf.download = [programFolder, parent, told = std::move(told)](const QString& fileName) {
    const bool ok = online::DownloadLibrary(
        online::LibraryUrl(online::ReadClubAddress(programFolder), fileName), parent, fileName);
    if (told) told(ok);
    return ok;
  };
  return shelf;
}

}  // namespace klondar::table
