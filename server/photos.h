// Members' photos: anybody reads "/photos/" + nick + ".jpg"; a member replaces their own
// with a POST of "nick=", "pw=" and "photo=" (the JPEG's bytes), which must be a JPEG of
// exactly 200 x 250 pixels.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "accounts.h"
#include "form_body.h"

namespace klondar::server {

class Photos {
 public:
  Photos(QString folder, Accounts& accounts);

  // The photo's bytes; nothing for a name that is no member's photo.
  std::optional<QByteArray> Read(const QString& fileName) const;
  // "ok", "no" (not the member's password, not a JPEG of 200 x 250) or "error".
  QByteArray Upload(const FormBody& form);

 private:
  QString PathOf(const QString& nick) const;

  QString folder_;
  Accounts& accounts_;
};

}  // namespace klondar::server
