#include "table/dialogs/aux_ok_button.h"

#include "table/look/font_roles.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"

namespace klondar::table {

QRect BottomOkPlace(int windowWidth, int windowHeight) {
  return {windowWidth / 2 - 60, windowHeight - 44, 120, 32};
}

TVelCardsButton* AddOkButton(QWidget& window, const QRect& place) {
  auto* ok = new TVelCardsButton(&window);
  ok->setObjectName("Button1");
  ok->setText(Text(Word::kOk));
  ok->SetColorSB(SkinColour::DRed);
  ok->SetFontPixels(FontHeightFor(20, FontRole::kSerif));
  ok->setGeometry(place);
  ok->setAutoDefault(false);
  return ok;
}

}  // namespace klondar::table
