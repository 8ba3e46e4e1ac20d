/*
 * Saves images and copies files into the folder set by SetOutputDir, which must be called first.
 * Each file name is recorded in written only after it lands, in order, and Written hands that list
 * to the resource list.
 */
#include <QDir>
#include <QFile>

#include "card_library.h"

namespace cards {
namespace {
QString outputDir;
QStringList written;

bool SaveAs(const QString& file, const QImage& image, const char* format, int quality) {
  const QString target = QDir(outputDir).filePath(file);
  const QString temporary = target + ".tmp";
  // An image is encoded to a ".tmp" file first. If encoding fails, any earlier target stays in
  // place.
  if (!image.save(temporary, format, quality)) return false;
  QFile::remove(target);
  if (!QFile::rename(temporary, target)) return false;
  written << file;
  return true;
}
}  // namespace

void SetOutputDir(const QString& dir) { outputDir = dir; }
QStringList Written() { return written; }

bool SavePng(const QString& name, const QImage& image) {
  return SaveAs(name + ".png", image, "PNG", -1);
}

// Backgrounds are photographs of cloth and wood in spirit: JPEG keeps the library small.
bool SaveJpeg(const QString& name, const QImage& image) {
  // JPEG holds no alpha, so the image is converted to RGB32 before saving.
  return SaveAs(name + ".jpg", image.convertToFormat(QImage::Format_RGB32), "JPEG", 88);
}

bool CopyInto(const QString& source, const QString& name) {
  const QString target = QDir(outputDir).filePath(name);
  QFile::remove(target);
  if (!QFile::copy(source, target)) return false;
  written << name;
  return true;
}

}  // namespace cards
