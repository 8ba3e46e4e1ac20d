/*
 * Builds the radio dialog in code, loads each country's flag once into flags_, and keeps both
 * lists in step with the controller. Each button or list choice first calls the controller, then
 * ShowState redraws from the controller's settings. filling_ is set while the code itself changes
 * a list's row, so those changes are not taken for the player's choice. The constructor ends by
 * selecting the saved country and filling its stations.
 */
#include "extras/radio_window.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "table/look/resource_library.h"
#include "table/look/words.h"

namespace klondar::extras {

namespace {

constexpr QSize kDisplaySize{124, 100};

}  // namespace

TFormRadio::TFormRadio(RadioController& radio, QWidget* parent) : QDialog(parent), radio_(radio) {
  setObjectName("TFormRadio");
  setWindowTitle(table::Text(table::Word::kVelInternetRadio));
  auto* grid = new QGridLayout(this);
  ListBoxCountry = new QListWidget(this);
  ListBoxCountry->setObjectName("ListBoxCountry");
  {
    // The flags, taken from the library once while the window is made.
    const table::ResourceLibrary library(kRadioLibrary, radio_.LibraryFolders());
    for (const RadioCountry& country : kRadioCountries) {
      const QPixmap flag = QPixmap::fromImage(library.Picture(QString("RFLAG_") + country.code));
      flags_[country.code] = flag;
      ListBoxCountry->addItem(new QListWidgetItem(QIcon(flag), country.name));
    }
  }
  ListBoxCountry->setMinimumSize(200, 320);
  ListBoxCountry->setIconSize(QSize(32, 20));
  // The two lists span rows 0 .. 3, the controls sit in columns 2 and 3, and OK spans the full
  // width in row 4.
  grid->addWidget(ListBoxCountry, 0, 0, 4, 1);
  ListBoxStation = new QListWidget(this);
  ListBoxStation->setObjectName("ListBoxStation");
  ListBoxStation->setMinimumWidth(220);
  ListBoxStation->setIconSize(QSize(32, 20));
  grid->addWidget(ListBoxStation, 0, 1, 4, 1);

  ImOnOff = new QPushButton(this);
  ImOnOff->setObjectName("ImOnOff");
  ImOnOff->setFlat(true);
  ImOnOff->setIconSize(QSize(48, 48));
  ImOnOff->setFixedSize(56, 56);
  // A picture alone: a screen reader names it in words.
  ImOnOff->setAccessibleName(table::Text(table::Word::kRadio));
  grid->addWidget(ImOnOff, 0, 2, 1, 2, Qt::AlignHCenter);
  ImDisplay = new QLabel(this);
  ImDisplay->setObjectName("ImDisplay");
  ImDisplay->setFixedSize(kDisplaySize);
  grid->addWidget(ImDisplay, 1, 2, 1, 2, Qt::AlignHCenter);
  ButtonMinus = new QPushButton("-", this);
  ButtonMinus->setObjectName("ButtonMinus");
  ButtonPlus = new QPushButton("+", this);
  ButtonPlus->setObjectName("ButtonPlus");
  grid->addWidget(ButtonMinus, 2, 2);
  grid->addWidget(ButtonPlus, 2, 3);
  auto* ok = new QPushButton(table::Text(table::Word::kOk), this);
  ok->setObjectName("ButtonOk");
  ok->setDefault(true);
  grid->addWidget(ok, 4, 0, 1, 4, Qt::AlignHCenter);

  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(ImOnOff, &QPushButton::clicked, this, [this] {
    radio_.ToggleRadio();
    ShowState();
  });
  connect(ButtonPlus, &QPushButton::clicked, this, [this] {
    radio_.RaiseVolume();
    ShowState();
  });
  connect(ButtonMinus, &QPushButton::clicked, this, [this] {
    radio_.LowerVolume();
    ShowState();
  });
  connect(ListBoxCountry, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_ || row < 0) return;
    // ChooseCountry may pick a new station and restart the stream, so the station list is always
    // refilled from its listing.
    FillStations(radio_.ChooseCountry(row));
  });
  connect(ListBoxStation, &QListWidget::currentRowChanged, this, [this](int row) {
    // listed_ is in the same order as the station items, so the row indexes it directly; the
    // bounds check drops a row with no station behind it.
    if (filling_ || row < 0 || row >= static_cast<int>(listed_.size())) return;
    radio_.ChooseStation(listed_[static_cast<std::size_t>(row)]);
    ShowState();
  });

  // Setting the row under filling_ keeps the handler from calling ChooseCountry; the next line
  // calls it once explicitly. That call may switch the station, and it starts the stream if the
  // radio is on.
  filling_ = true;
  ListBoxCountry->setCurrentRow(radio_.Settings().radioCountry);
  filling_ = false;
  FillStations(radio_.ChooseCountry(radio_.Settings().radioCountry));
}

void TFormRadio::FillStations(const StationListing& listing) {
  // listed_ is replaced before the items, so the indices match by the time the handler reads them.
  listed_ = listing.stations;
  // clear() and setCurrentRow both emit currentRowChanged; under filling_, neither one reaches
  // ChooseStation. A selected value of -1 leaves no row selected.
  filling_ = true;
  ListBoxStation->clear();
  for (const RadioStation& station : listed_) {
    const auto flag = flags_.find(station.code);
    // A station whose code has no flag gets an empty icon.
    ListBoxStation->addItem(
        new QListWidgetItem(flag != flags_.end() ? QIcon(flag->second) : QIcon(),
                            QString::fromStdString(station.name)));
  }
  ListBoxStation->setCurrentRow(listing.selected);
  filling_ = false;
  ShowState();
}

void TFormRadio::ShowState() {
  const RadioSettings& settings = radio_.Settings();
  // The pictures are looked up again in the library on every redraw, in the folders the controller
  // reports.
  const table::ResourceLibrary library(kRadioLibrary, radio_.LibraryFolders());
  ImOnOff->setIcon(
      QPixmap::fromImage(library.Picture(settings.radioOn ? "RRADIO_MAING" : "RRADIO_MAINR")));
  QImage display(kDisplaySize, QImage::Format_ARGB32_Premultiplied);
  display.fill(Qt::transparent);
  {
    QPainter p(&display);
    // The volume scale goes at the top and the frame below it, and the logo is scaled into the 110
    // x 60 rect inside the frame.
    p.drawImage(2, 0, library.Picture(QString::fromStdString(VolumePicture(settings.radioVolume))));
    p.drawImage(0, 24, library.Picture("RRADIO_RAMKA"));
    QImage logo = library.Picture(QString::fromStdString(settings.stationLogo));
    // A logo the library cannot supply falls back to the unknown station's logo.
    if (logo.isNull()) logo = library.Picture(kUnknownLogo);
    p.drawImage(QRect(7, 31, 110, 60), logo);
  }
  ImDisplay->setPixmap(QPixmap::fromImage(display));
  ListBoxStation->setToolTip(QString::fromStdString(settings.stationName));
}

}  // namespace klondar::extras
