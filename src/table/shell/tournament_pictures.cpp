/*
 * Turns a club member's photo into a 200×250 BMP under History/ in the program folder, named after
 * the nick. When no photo is given or it does not decode, one of two built-in pictures is used,
 * picked by whether sex is 'M'. Any failure, from the nick check to the write, gives an empty
 * path.
 */
#include "table/shell/tournament_pictures.h"

#include <QBuffer>
#include <QImage>

#include "online/account_fields.h"
#include "storage/atomic_write.h"
#include "table/look/pictures.h"

namespace klondar::table {
namespace {

constexpr QSize kPictureSize(200, 250);

// A nick that passes the account's checks holds no path separator; "." and ".." pass them.
bool NamesAFile(const std::string& nick) {
  return online::CheckAccountField(online::FieldKind::kNick, nick) !=
             online::FieldCheck::kInvalid &&
         nick != "." && nick != "..";
}

}  // namespace

QString SavePlayerPicture(const std::filesystem::path& programFolder, const std::string& nick,
                          const std::optional<QByteArray>& photo, char sex) {
  if (!NamesAFile(nick)) return {};
  QImage picture;
  if (photo) picture.loadFromData(*photo);
  if (picture.isNull()) picture = Picture(sex == 'M' ? "GAcNoM" : "GAcNoF").toImage();
  if (picture.isNull()) return {};
  if (picture.size() != kPictureSize) {
    // The aspect ratio is not kept, so a 400×400 photo is stretched to 200×250.
    picture = picture.scaled(kPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP")) return {};
  const std::filesystem::path file = programFolder / "History" / (nick + ".bmp");
  std::error_code error;
  // The error is not checked here; only the write's result decides what is returned.
  std::filesystem::create_directories(file.parent_path(), error);
  if (!storage::ReplaceFile(file, std::string_view(bytes.constData(), bytes.size())).ok) {
    return {};
  }
  return QString::fromStdString(file.string());
}

}  // namespace klondar::table
