// The graphics library VelCGraph1.rcc: the pictures of the "Customizable" look of the score
// and end-of-game windows. Where it is looked for is set once by the main window; a window
// that shows the look holds the library while it lives.
#pragma once

#include <QPixmap>
#include <QStringList>

namespace klondar::table {

inline constexpr const char* kGraphicsLibrary = "VelCGraph1.rcc";

void SetGraphicsLibraryFolders(const QStringList& folders);
const QStringList& GraphicsLibraryFolders();

// Whether the library is at hand with the grounds of the look: without them the look
// cannot be shown.
bool CustomizableLookAvailable();

// The resource path of a file of the library ("GifB.gif"), valid while it is loaded.
QString GraphicsFile(const QString& fileName);

// A picture of the library, taken while the library is loaded for it; null without it.
QPixmap GraphicsPicture(const QString& fileName);

}  // namespace klondar::table
