// The main window's card pictures: the deck, back set and background of the settings.
#include "table/dialogs/message_boxes.h"
#include "table/look/card_setup.h"
#include "table/look/graphics_library.h"
#include "table/look/resource_library.h"
#include "table/shell/main_window.h"

namespace klondar::table {

void TForm1::LoadCardPictures() {
  CardSetup setup{settings_.deckStyle, settings_.backSet, settings_.backgroundKind,
                  settings_.backgroundVariant};
  const CardSetupOutcome outcome = LoadCardSetup(
      cards_, setup, gameBack_, geometry_, devicePixelRatioF(), LibraryFolders(programFolder_));
  settings_.deckStyle = setup.deck;
  settings_.backSet = setup.backSet;
  settings_.backgroundKind = setup.backgroundKind;
  settings_.backgroundVariant = setup.backgroundVariant;
  // Narrow faces make narrower cards, and every place on the table follows the card width.
  geometry_.cardWidth = cards_.CardSize().width();
  menuLook_.background = cards_.Background();
  QStringList missing = outcome.missingFiles;
  // The menu's second design stands on the graphics library's ground; without it the menu
  // and the other designs go back to their first entries.
  if (settings_.menuDesign == 1) {
    const QPixmap ground = GraphicsPicture("BGLilu.jpg");
    if (!ground.isNull()) {
      menuLook_.background = ground;
    } else {
      settings_.menuDesign = 0;
      settings_.tableDesign = 0;
      settings_.auxiliaryCustom = false;
      settings_.auxiliaryDesign = 1;
      missing.push_back(kGraphicsLibrary);
    }
  }
  for (const QString& file : missing) {
    Tell(this, "CantFindLibrary", MissingLibraryMessage(file));
  }
}

}  // namespace klondar::table
