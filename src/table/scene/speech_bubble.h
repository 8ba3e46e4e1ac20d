// Speech bubbles: the picture of each colour letter, the font size that fits the text and
// where the text lies.
#pragma once

#include <QRect>
#include <QString>
#include <functional>

#include "table/look/window_geometry.h"

namespace klondar::table {

// "SPBlue" .. "SPFiolet" for "b", "g", "r", "y", "o" (with "B" for large pictures);
// empty for any other letter.
QString BubblePictureName(char colour, bool large);

// The bubble font size: 18, else 16, else 14 (each scaled by `scaled`) for the first that
// keeps the text within the scaled limit of 150; widthAt gives the text's width at a size.
int FittingFontSize(const std::function<int(int)>& widthAt,
                    const std::function<int(double)>& scaled);

// Where the text lies in a bubble: the 150 scaled pixels of the font fitting, above the
// bubble's tail. A text too wide for one line even at the smallest size is broken into
// lines there (kBubbleTextFlags).
QRect BubbleTextRect(const QRect& bubble, const WindowGeometry& g);
inline constexpr int kBubbleTextFlags = Qt::AlignCenter | Qt::TextWordWrap;

}  // namespace klondar::table
