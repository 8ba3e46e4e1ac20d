// A resource library ("VelCalendar01.rcc"): a Qt binary resource file of pictures looked
// for in the program folder, then in its parent folder, then in the installation's library
// folder. It is registered while the object lives and released with it.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <filesystem>

namespace klondar::table {

// The folder of the libraries the game comes with, for a program in executableFolder: the
// build tree's library folder for the programs of the build tree, else the installation's
// data folder (prefix/share/klondar beside prefix/bin).
QString ShippedLibraryFolder(const QString& executableFolder);

// The folders a library is looked for in, in order: the program folder, its parent, the
// shipped libraries.
QStringList LibraryFolders(const std::filesystem::path& programFolder);

class ResourceLibrary {
 public:
  // fileName is the library's file ("VelCalendar01.rcc"); its pictures lie under its base
  // name (":/VelCalendar01/R_BASE.png").
  ResourceLibrary(const QString& fileName, const QStringList& folders);
  ~ResourceLibrary();
  ResourceLibrary(const ResourceLibrary&) = delete;
  ResourceLibrary& operator=(const ResourceLibrary&) = delete;

  bool Loaded() const { return !path_.isEmpty(); }
  // A null image when the library is not loaded or has no such picture.
  QImage Picture(const QString& name) const;

 private:
  QString path_;
  QString root_;
};

}  // namespace klondar::table
