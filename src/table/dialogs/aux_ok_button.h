// The "Ok" of the auxiliary windows: the game's red button in the serif role, named
// "Button1", centred at the bottom of the window unless placed elsewhere.
#pragma once

#include <QRect>
#include <QString>

class QHBoxLayout;
class QWidget;

namespace klondar::table {

class TVelCardsButton;

// 120 x 32, its bottom 12 pixels above the window's bottom edge.
QRect BottomOkPlace(int windowWidth, int windowHeight);
// The window's default button: Enter presses it. The caller connects the button's click.
TVelCardsButton* AddOkButton(QWidget& window, const QRect& place);

// The "Ok" and "Cancel" row of the small dialogs: two 110 x 30 buttons, "Cancel" red,
// spread evenly across the row, with the object names given. The caller places the row
// and connects the clicks.
struct OkCancelRow {
  QHBoxLayout* layout;
  TVelCardsButton* ok;
  TVelCardsButton* cancel;
};
OkCancelRow MakeOkCancelRow(QWidget& window, const QString& okName, const QString& cancelName);

}  // namespace klondar::table
