/*
 * Checks the byte count first, then the format and dimensions from the image header, then whether
 * a full decode succeeds.
 */
#include "member_photo.h"

#include <QBuffer>
#include <QImageReader>

namespace klondar::online {

bool AcceptablePhoto(const QByteArray& bytes) {
  if (bytes.isEmpty() || bytes.size() > kLargestPhoto) return false;
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  QImageReader reader(&buffer);
  return reader.format() == "jpeg" && reader.size() == kPhotoSize && !reader.read().isNull();
}

}  // namespace klondar::online
