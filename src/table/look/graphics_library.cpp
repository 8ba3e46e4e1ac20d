/*
 * Keeps the library's folder list in a function-local static and loads the library only for the
 * span of each call that reads from it.
 */
#include "table/look/graphics_library.h"

#include <QFile>

#include "table/look/resource_library.h"

namespace klondar::table {

namespace {

QStringList& Folders() {
  static QStringList folders;
  return folders;
}

}  // namespace

void SetGraphicsLibraryFolders(const QStringList& folders) { Folders() = folders; }

const QStringList& GraphicsLibraryFolders() { return Folders(); }

QString GraphicsFile(const QString& fileName) { return ":/VelCGraph1/" + fileName; }

QPixmap GraphicsPicture(const QString& fileName) {
  const ResourceLibrary library(kGraphicsLibrary, GraphicsLibraryFolders());
  // The path under ":/VelCGraph1/" resolves only while the library object above is alive.
  QPixmap picture(GraphicsFile(fileName));
  // A copy of its own, which outlives the library.
  picture.detach();
  return picture;
}

bool CustomizableLookAvailable() {
  const ResourceLibrary library(kGraphicsLibrary, GraphicsLibraryFolders());
  return library.Loaded() && QFile::exists(GraphicsFile("GFormCount.jpg")) &&
         QFile::exists(GraphicsFile("GFormEndG.jpg"));
}

}  // namespace klondar::table
