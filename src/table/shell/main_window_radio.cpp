// The main window's side of the radio: read with the settings at start-up, the popup item
// "Radio" that opens the radio window, and its settings saved when the window closes.
#include "extras/radio_controller.h"
#include "extras/radio_window.h"
#include "table/dialogs/message_boxes.h"
#include "table/look/resource_library.h"
#include "table/look/words.h"
#include "table/shell/main_window.h"

namespace klondar::table {

void TForm1::CreateRadioControls() {
  radioPlayer_ = std::make_unique<extras::RadioPlayer>();
  radio_ = std::make_unique<extras::RadioController>(programFolder_, !settings_.radioListFromDisk,
                                                     *radioPlayer_);
}

void TForm1::LoadRadio() {
  radio_ = std::make_unique<extras::RadioController>(programFolder_, !settings_.radioListFromDisk,
                                                     *radioPlayer_);
  radio_->LoadRadio(LibraryFolders(programFolder_));
}

void TForm1::OpenRadio() {
  if (!radio_->Available()) {
    Tell(this, "CantFindRadio",
         Text(Word::kCantFind) +
             QString::fromLatin1(settings_.radioListFromDisk ? extras::kStationListFromDisk
                                                             : extras::kStationListFromServer) +
             " + " + extras::kRadioLibrary);
    return;
  }
  extras::TFormRadio window(*radio_, this);
  window.exec();
}

void TForm1::SaveRadio() {
  const storage::WriteResult written = radio_->SaveRadio();
  if (!written.ok) {
    Tell(this, "CantSaveRadio",
         Text(Word::kCantSaveOptions) + "\r\n" + QString::fromStdString(written.reason));
  }
}

}  // namespace klondar::table
