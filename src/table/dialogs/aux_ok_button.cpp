/*
 * Makes the buttons of the auxiliary windows: the red Ok that is the window's default button, its
 * place centred at the bottom, and the Ok and Cancel row of the small dialogs.
 */
#include "table/dialogs/aux_ok_button.h"

#include <QHBoxLayout>

#include "table/look/font_roles.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"

namespace klondar::table {

QRect BottomOkPlace(int windowWidth, int windowHeight) {
  // Centred horizontally and 44 pixels up: for a 640 x 364 window the button is at (260, 320), and
  // its bottom is at 352.
  return {windowWidth / 2 - 60, windowHeight - 44, 120, 32};
}

TVelCardsButton* AddOkButton(QWidget& window, const QRect& place) {
  auto* ok = new TVelCardsButton(&window);
  ok->setObjectName("Button1");
  ok->setText(Text(Word::kOk));
  ok->SetColorSB(SkinColour::DRed);
  ok->SetFontPixels(FontHeightFor(20, FontRole::kSerif));
  ok->setGeometry(place);
  // Auto-default is off, so focus moving to another button does not take Enter away from Ok.
  ok->setAutoDefault(false);
  // Enter closes the window wherever the focus stands.
  ok->setDefault(true);
  return ok;
}

OkCancelRow MakeOkCancelRow(QWidget& window, const QString& okName, const QString& cancelName) {
  auto* buttons = new QHBoxLayout;
  auto* ok = new TVelCardsButton(&window);
  ok->setObjectName(okName);
  ok->setText(Text(Word::kOk));
  auto* cancel = new TVelCardsButton(&window);
  cancel->setObjectName(cancelName);
  cancel->setText(Text(Word::kCancel));
  cancel->SetColorSB(SkinColour::DRed);
  // A stretch before the first button and after each button gives three equal gaps, so the two
  // buttons sit evenly across the row.
  buttons->addStretch();
  for (auto* b : {ok, cancel}) {
    b->setFixedSize(110, 30);
    b->setAutoDefault(false);
    buttons->addWidget(b);
    buttons->addStretch();
  }
  return {buttons, ok, cancel};
}

}  // namespace klondar::table
