// The game's look for the standard controls of its windows and for the popup menu: the felt
// green of the table, parchment pages, gold edges and dark-red headings, so that they stand
// beside the skinned buttons as one program.
#pragma once

#include <QString>

namespace klondar::table {

// Tabs, group boxes, lists, check boxes, fields and plain buttons of a dialog.
QString DialogStyleSheet();
QString PopupMenuStyleSheet();

}  // namespace klondar::table
