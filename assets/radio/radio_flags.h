// The flags of the radio window's 28 countries, 32 x 20, by the country's code.
#pragma once

#include <QImage>
#include <QString>

namespace radio_pictures {

// A null image for a code without a flag here.
QImage Flag(const QString& code);

}  // namespace radio_pictures
