// The "Ok" of the auxiliary windows: the game's red button in the serif role, named
// "Button1", centred at the bottom of the window unless placed elsewhere.
#pragma once

#include <QRect>

class QWidget;

namespace klondar::table {

class TVelCardsButton;

// 120 x 32, its bottom 12 pixels above the window's bottom edge.
QRect BottomOkPlace(int windowWidth, int windowHeight);
// The caller connects the button's click.
TVelCardsButton* AddOkButton(QWidget& window, const QRect& place);

}  // namespace klondar::table
