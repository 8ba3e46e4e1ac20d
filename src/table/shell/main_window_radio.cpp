// The main window's side of the radio: read with the settings at start-up, the popup item
// "Radio" that opens the radio window, and its settings saved when the window closes.
#include <cmath>

#include "extras/radio_controller.h"
#include "extras/radio_panel.h"
#include "extras/radio_window.h"
#include "online/club_address.h"
#include "storage/atomic_write.h"
#include "table/dialogs/message_boxes.h"
#include "table/look/resource_library.h"
#include "table/look/words.h"
#include "table/shell/main_window.h"

namespace klondar::table {

void TForm1::CreateRadioControls() {
  radioPlayer_ = std::make_unique<extras::RadioPlayer>();
  radio_ = std::make_unique<extras::RadioController>(programFolder_, !settings_.radioListFromDisk,
                                                     *radioPlayer_);
  radio_->radioStarted = [this] { RadioStarted(); };
  ImRadio = new extras::RadioPanel(this);
  ImRadio->leftClick = [this] {
    if (!radio_->Available()) {
      OpenRadio();
      return;
    }
    radio_->ToggleRadio();
    ShowRadioPanel();
  };
  ImRadio->rightClick = [this] { OpenRadio(); };
}

void TForm1::ShowRadioPanel() {
  if (screen_ != Screen::kMenu || geometry_.s < extras::kRadioPanelScale) {
    ImRadio->hide();
    return;
  }
  // Under the club list, beside the left side picture, clear of the calendar.
  ImRadio->move(menuLayout_.scrolls[0].right() + 20,
                static_cast<int>(std::lround(300 * geometry_.sy)));
  const extras::RadioLamp lamp = !radio_->Available()         ? extras::RadioLamp::kMissing
                                 : radio_->Settings().radioOn ? extras::RadioLamp::kOn
                                                              : extras::RadioLamp::kOff;
  ImRadio->Show(lamp, Text(Word::kVelInternetRadio) + ": " +
                          QString::fromStdString(radio_->Settings().stationName));
  ImRadio->show();
}

void TForm1::LoadRadio() {
  if (!settings_.radioListFromDisk) FetchStationList();
  radio_ = std::make_unique<extras::RadioController>(programFolder_, !settings_.radioListFromDisk,
                                                     *radioPlayer_);
  radio_->radioStarted = [this] { RadioStarted(); };
  radio_->LoadRadio(LibraryFolders(programFolder_));
}

void TForm1::FetchStationList() {
  // The club's list replaces the one fetched before; without the club the last one stays.
  const std::optional<QByteArray> list = online_->Club().FetchStationList();
  if (!list || list->isEmpty()) return;
  const std::filesystem::path shared = (programFolder_ / "..").lexically_normal();
  storage::ReplaceFile(shared / extras::kStationListFromServer, list->toStdString());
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
  ShowRadioPanel();
}

void TForm1::SaveRadio() {
  const storage::WriteResult written = radio_->SaveRadio();
  if (!written.ok) {
    Tell(this, "CantSaveRadio",
         Text(Word::kCantSaveOptions) + "\r\n" + QString::fromStdString(written.reason));
  }
}

}  // namespace klondar::table
