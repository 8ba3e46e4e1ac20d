// The radio window ("Vel Internet-Radio"): the 28 countries and the chosen country's
// stations, the on/off button, the volume buttons and the display of the volume and the
// station's logo. It shows the radio controller's state and passes the player's choices on.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <map>
#include <string>
#include <vector>

#include "extras/radio_controller.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace klondar::extras {

class TFormRadio : public QDialog {
  Q_OBJECT

 public:
  TFormRadio(RadioController& radio, QWidget* parent = nullptr);

 private:
  // The chosen country's stations, the chosen one selected.
  void FillStations(const StationListing& listing);
  // The on/off picture and the display of the volume and the logo.
  void ShowState();

  RadioController& radio_;
  std::vector<RadioStation> listed_;
  // The countries' flags by code, for both lists.
  std::map<std::string, QPixmap> flags_;
  bool filling_ = false;
  QListWidget* ListBoxCountry = nullptr;
  QListWidget* ListBoxStation = nullptr;
  QPushButton* ImOnOff = nullptr;
  QPushButton* ButtonPlus = nullptr;
  QPushButton* ButtonMinus = nullptr;
  QLabel* ImDisplay = nullptr;
};

}  // namespace klondar::extras
