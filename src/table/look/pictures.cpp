/*
 * Loads the program's PNG resources by name and scales them smoothly. ScaledPictures keeps one
 * scaled copy per name and size, so paints that repeat reuse that copy instead of scaling again.
 */
#include "table/look/pictures.h"

#include <QFile>

namespace klondar::table {

QPixmap Picture(const QString& name) {
  const QString path = QStringLiteral(":/pictures/") + name + QStringLiteral(".png");
  if (!QFile::exists(path)) return {};
  return QPixmap(path);
}

QPixmap PictureScaled(const QString& name, QSize size) {
  const QPixmap picture = Picture(name);
  // A null picture, a picture already at the target size or an empty target size is returned as it
  // is.
  if (picture.isNull() || picture.size() == size || size.isEmpty()) return picture;
  return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace klondar::table

namespace klondar::table {

const QPixmap& ScaledPictures::Get(const QString& name, QSize size) {
  const auto key = std::make_pair(name, std::make_pair(size.width(), size.height()));
  auto it = cache_.find(key);
  // A miss is stored even when the picture is null, so an absent name is looked up only once. The
  // returned reference stays valid until Clear, because inserting into a std::map does not move
  // existing entries.
  if (it == cache_.end()) it = cache_.emplace(key, PictureScaled(name, size)).first;
  return it->second;
}

}  // namespace klondar::table
