// The medal of a place in a top ten: "GMedal" with the place's picture over it.
#pragma once

#include <QPixmap>

namespace klondar::table {

// Places 1 to 10; the bare medal when a picture is missing.
QPixmap MedalPicture(int place);

}  // namespace klondar::table
