#include "photos.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "online/account_fields.h"
#include "online/member_photo.h"

namespace klondar::server {

using online::CheckAccountField;
using online::FieldCheck;
using online::FieldKind;

Photos::Photos(QString folder, Accounts& accounts)
    : folder_(std::move(folder)), accounts_(accounts) {
  QDir().mkpath(folder_);
}

QString Photos::PathOf(const QString& nick) const {
  // Nicks pass the account checks (letters, digits and a few marks, no "/"), so the name
  // cannot leave the folder; the key is the nick as the store keys it.
  return QDir(folder_).filePath(nick.toLower() + ".jpg");
}

std::optional<QByteArray> Photos::Read(const QString& fileName) const {
  if (!fileName.endsWith(".jpg")) return std::nullopt;
  const QString nick = fileName.chopped(4);
  if (CheckAccountField(FieldKind::kNick, nick.toStdString()) != FieldCheck::kValid) {
    return std::nullopt;
  }
  QFile file(PathOf(nick));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

QByteArray Photos::Upload(const FormBody& form) {
  if (!accounts_.SignedIn(form)) return "no";
  const std::optional<QByteArray> bytes = form.Bytes("photo");
  if (!bytes || !online::AcceptablePhoto(*bytes)) return "no";
  const QByteArray& jpeg = *bytes;
  QSaveFile file(PathOf(QString::fromStdString(form.Text("nick").value_or(""))));
  if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size() || !file.commit()) {
    return "error";
  }
  return "ok";
}

}  // namespace klondar::server
