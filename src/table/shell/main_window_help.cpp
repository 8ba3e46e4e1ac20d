// The main window's "Help" and "About", from the popup menu and the menu screen's buttons.
#include <QDesktopServices>
#include <QUrl>

#include "table/dialogs/about_window.h"
#include "table/dialogs/message_boxes.h"
#include "table/look/words.h"
#include "table/shell/help_page.h"
#include "table/shell/main_window.h"
#include "table/shell/settings_binding.h"

namespace klondar::table {

void TForm1::OpenHelp() {
  PlayWaveResource("WOpenFo", false);
  const QString page = WriteHelpPage(programFolder_, Language());
  if (page.isEmpty()) {
    Tell(this, "HelpMissing", Text(Word::kCantFindTheFile) + " " + HelpPageName(Language()));
    return;
  }
  QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

void TForm1::OpenAbout() {
  PlayWaveResource("WOpenFo", false);
  TFormAbout about(kVersionText, AuxiliaryDesign(settings_), this);
  about.exec();
}

}  // namespace klondar::table
