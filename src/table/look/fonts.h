// The fonts texts are drawn in, each in its role's family and at its role's scale: the table's
// "decor" role ("Comic Sans MS" by default, drawn here with its free stand-in Comic Neue), the
// "serif" role of the auxiliary windows' texts and the "fixed" role of their columns.
#pragma once

#include <QFont>

namespace klondar::table {

QFont TableFont(int pixelSize, bool bold = true);
QFont SerifFont(int pixelSize, bool bold);
QFont FixedFont(int pixelSize, bool bold);

}  // namespace klondar::table
