#include "table/look/resource_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QResource>

namespace klondar::table {

QString ShippedLibraryFolder(const QString& executableFolder) {
  const QString buildTree = QDir::cleanPath(QStringLiteral(KLONDAR_BUILD_DIR));
  const QString folder = QDir::cleanPath(executableFolder);
  // A program of the build tree takes the tree's libraries; an installed one never looks
  // into a build tree, whose path it was compiled with.
  if (folder == buildTree || folder.startsWith(buildTree + '/')) {
    return QStringLiteral(KLONDAR_LIBRARY_DIR);
  }
  return QDir::cleanPath(folder + '/' + QStringLiteral(KLONDAR_INSTALLED_LIBRARY_DIR));
}

QStringList LibraryFolders(const std::filesystem::path& programFolder) {
  const QString folder = QString::fromStdString(programFolder.string());
  QStringList folders{folder, QFileInfo(folder).absolutePath()};
  if (QCoreApplication::instance() != nullptr) {
    folders << ShippedLibraryFolder(QCoreApplication::applicationDirPath());
  } else {
    folders << QStringLiteral(KLONDAR_LIBRARY_DIR);
  }
  return folders;
}

ResourceLibrary::ResourceLibrary(const QString& fileName, const QStringList& folders)
    : root_(":/" + QFileInfo(fileName).completeBaseName() + "/") {
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(fileName);
    // A damaged file is refused by registerResource and the next folder is tried.
    if (QFileInfo(path).isFile() && QResource::registerResource(path)) {
      path_ = path;
      return;
    }
  }
}

ResourceLibrary::~ResourceLibrary() {
  if (Loaded()) QResource::unregisterResource(path_);
}

QImage ResourceLibrary::Picture(const QString& name) const {
  if (!Loaded()) return {};
  return QImage(root_ + name + ".png");
}

}  // namespace klondar::table
