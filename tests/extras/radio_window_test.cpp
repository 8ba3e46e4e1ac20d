// The radio window over a radio with a station list of the test's own.
#include "extras/radio_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <fstream>

#include "gui_driver.h"
#include "storage/cp1251.h"

namespace klondar::extras {
namespace {

namespace fs = std::filesystem;
using table::testing::Click;

// A three-station list is written into the parent folder. It is used instead of the game's own
// list, since the first country then shows just its two stations.
TEST(RadioWindow, ShowsAndChangesTheRadio) {
  QTemporaryDir parent;
  const fs::path program = fs::path(parent.path().toStdString()) / "Klondar2";
  fs::create_directories(program);
  std::ofstream(fs::path(parent.path().toStdString()) / kStationListFromDisk, std::ios::binary)
      << storage::Utf8ToCp1251(
             "RUS#AVTORAD#Авторадио Moscow#Russian "
             "Federation#http://127.0.0.1:9/a#RRADIO_LOGO_AVTORADIO\r\n"
             "RUS#RUSSKOE#Русское радио#Russian Federation#http://127.0.0.1:9/r#RRADIO_LOGO_RR\r\n"
             "UK0#CLASSIC#Classic Station#United Kingdom#http://127.0.0.1:9/c#RRADIO_LOGO_CL\r\n");
  RadioPlayer player;
  RadioController radio(program, false, player);
  radio.LoadRadio({KLONDAR_LIBRARY_DIR});
  ASSERT_TRUE(radio.Available());

  // Widgets are found by object name. The window opens on the saved country at row 0 and on the
  // saved station, the first in its list.
  TFormRadio window(radio);
  window.show();
  auto* countries = window.findChild<QListWidget*>("ListBoxCountry");
  auto* stations = window.findChild<QListWidget*>("ListBoxStation");
  ASSERT_EQ(countries->count(), 28);
  EXPECT_EQ(countries->currentRow(), 0);
  for (int row = 0; row < countries->count(); ++row) {
    EXPECT_FALSE(countries->item(row)->icon().isNull()) << row;
  }
  ASSERT_EQ(stations->count(), 2);
  EXPECT_EQ(stations->currentItem()->text(), "Авторадио Moscow");
  EXPECT_FALSE(stations->currentItem()->icon().isNull());

  // Choosing a row updates the controller's settings at once and sets the list's tooltip to the
  // station's name.
  stations->setCurrentRow(1);
  EXPECT_EQ(radio.Settings().stationName, "Русское радио");
  EXPECT_EQ(stations->toolTip(), "Русское радио");

  // One press of plus reaches 40; six presses of minus go past zero, and the volume stays at 0.
  Click(window.findChild<QPushButton*>("ButtonPlus"));
  EXPECT_EQ(radio.Settings().radioVolume, 40);
  for (int i = 0; i < 6; ++i) Click(window.findChild<QPushButton*>("ButtonMinus"));
  EXPECT_EQ(radio.Settings().radioVolume, 0);

  // The icon is drawn at 48 pixels before and after switching on, so a changed image shows that
  // the button follows the on state.
  const QImage offPicture = window.findChild<QPushButton*>("ImOnOff")->icon().pixmap(48).toImage();
  Click(window.findChild<QPushButton*>("ImOnOff"));
  EXPECT_TRUE(radio.Settings().radioOn);
  EXPECT_NE(window.findChild<QPushButton*>("ImOnOff")->icon().pixmap(48).toImage(), offPicture);
  Click(window.findChild<QPushButton*>("ImOnOff"));
  EXPECT_FALSE(radio.Settings().radioOn);

  // Another country: its first station becomes current.
  countries->setCurrentRow(14);
  // After country 14 is picked, its single station is listed and made current and the country is
  // stored; country 27 has no stations, yet the display still holds a picture.
  ASSERT_EQ(stations->count(), 1);
  EXPECT_EQ(radio.Settings().stationName, "Classic Station");
  EXPECT_EQ(radio.Settings().radioCountry, 14);
  countries->setCurrentRow(27);
  EXPECT_EQ(stations->count(), 0);
  EXPECT_FALSE(window.findChild<QLabel*>("ImDisplay")->pixmap().isNull());
}

}  // namespace
}  // namespace klondar::extras
