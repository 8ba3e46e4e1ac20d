// The fonts texts are drawn in: the table's "decor" role ("Comic Sans MS" by default, drawn
// here with its free stand-in Comic Neue) and the serif of the auxiliary windows, each at its
// role's scale.
#pragma once

#include <QFont>

namespace klondar::table {

QFont TableFont(int pixelSize, bool bold = true);
QFont SerifFont(int pixelSize, bool bold);

}  // namespace klondar::table
