// A member's photo: a JPEG picture of exactly 200 x 250 pixels, as the account dialog takes
// it and the club's photo store keeps it.
#pragma once

#include <QByteArray>
#include <QSize>

namespace klondar::online {

inline constexpr QSize kPhotoSize{200, 250};
// Larger than any such picture needs; the store refuses more.
inline constexpr qsizetype kLargestPhoto = 512 * 1024;

// The bytes are a JPEG picture of that size that decodes.
bool AcceptablePhoto(const QByteArray& bytes);

}  // namespace klondar::online
