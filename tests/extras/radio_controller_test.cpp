// The radio's start-up, switching, choice of a station and saving, with a program folder
// inside a parent folder of the test's own.
#include "extras/radio_controller.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>

#include "gui_driver.h"
#include "storage/cp1251.h"
#include "table/look/resource_library.h"

namespace klondar::extras {
namespace {

namespace fs = std::filesystem;
using table::testing::WaitFor;

// Each test gets a fresh temporary parent folder with the program folder inside it, so lists and
// settings can be placed beside the program folder or one level above it.
class RadioControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = fs::path(parent_.path().toStdString()) / "Klondar2";
    fs::create_directories(program_);
  }
  fs::path Parent() const { return parent_.path().toStdString(); }
  void PutLibrary() const {
    ASSERT_TRUE(QFile::copy(QDir(KLONDAR_LIBRARY_DIR).filePath(kRadioLibrary),
                            QString::fromStdString((program_ / kRadioLibrary).string())));
  }
  // The text is converted to cp1251 and written in binary mode, so the CR LF pairs reach the file
  // unchanged, which is how the radio's files are stored.
  void Put(const fs::path& file, const std::string& utf8) const {
    std::ofstream(file, std::ios::binary) << storage::Utf8ToCp1251(utf8);
  }
  // The search list given to LoadRadio holds only the program folder, so the picture library is
  // found only after PutLibrary has copied it there.
  QStringList Libraries() const { return {QString::fromStdString(program_.string())}; }

  QTemporaryDir parent_;
  fs::path program_;
  // Each controller in a test gets this player by reference; the station test reads its position
  // after the radio is switched off.
  RadioPlayer player_;
};

// Two stations, one with code RUS and one with UK0, in the same '#'-separated form as a shipped
// list.
constexpr const char* kList =
    "RUS#AVTORAD#Авторадио Moscow#Russian Federation#http://127.0.0.1:9/a#RRADIO_LOGO_AVTORADIO\r\n"
    "UK0#CLASSIC#Classic Station#United Kingdom#http://127.0.0.1:9/c#RRADIO_LOGO_CL\r\n";

// The library must hold the window's fixed pictures, a volume picture for each step of ten from 0
// to 100, the default station's logo, and a 32 by 20 flag named RFLAG_ plus each country's code.
TEST(RadioLibrary, HoldsThePicturesOfTheRadioWindow) {
  const table::ResourceLibrary library(kRadioLibrary, {KLONDAR_LIBRARY_DIR});
  ASSERT_TRUE(library.Loaded());
  for (const char* name :
       {"RRADIO_MAING", "RRADIO_MAINR", "RRADIO_RAMKA", kUnknownLogo, "RRADIO_LOGO_AVTORADIO"}) {
    EXPECT_FALSE(library.Picture(name).isNull()) << name;
  }
  for (int volume = 0; volume <= 100; volume += 10) {
    EXPECT_FALSE(library.Picture(QString::fromStdString(VolumePicture(volume))).isNull()) << volume;
  }
  EXPECT_FALSE(library.Picture(QString::fromStdString(RadioSettings{}.stationLogo)).isNull());
  for (const RadioCountry& country : kRadioCountries) {
    EXPECT_EQ(library.Picture(QString("RFLAG_") + country.code).size(), QSize(32, 20))
        << country.code;
  }
}

// The list is in the parent but there is no picture library, so the radio stays unavailable:
// toggling leaves it off, and saving reports success but writes no settings file.
TEST_F(RadioControllerTest, UnavailableWithoutTheLibraryOrTheList) {
  Put(Parent() / kStationListFromDisk, kList);
  RadioController without(program_, false, player_);
  without.LoadRadio(Libraries());
  EXPECT_FALSE(without.Available());
  without.ToggleRadio();
  EXPECT_FALSE(without.Settings().radioOn);
  EXPECT_TRUE(without.SaveRadio().ok);
  EXPECT_FALSE(fs::exists(Parent() / kRadioSettingsFileName));

  // The library is now present, but a controller built with true needs kStationListFromServer, and
  // only the disk list exists.
  PutLibrary();
  RadioController fromServer(program_, true, player_);
  fromServer.LoadRadio(Libraries());
  EXPECT_FALSE(fromServer.Available());
}

// With no list in either folder, loading from the library folder alone still gives the game's own
// list of at least ten stations.
TEST_F(RadioControllerTest, TheGamesOwnListServesWhenThereIsNoOther) {
  RadioController radio(program_, false, player_);
  radio.LoadRadio({KLONDAR_LIBRARY_DIR});
  ASSERT_TRUE(radio.Available());
  ASSERT_GE(radio.Stations().size(), 10u);
  for (const RadioStation& station : radio.Stations()) {
    // rfind from position 0 can match only at the start, so this checks that the address begins
    // with the scheme.
    EXPECT_EQ(station.url.rfind("http://", 0), 0u) << station.id;
    bool known = false;
    for (const RadioCountry& country : kRadioCountries)
      known = known || station.code == country.code;
    EXPECT_TRUE(known) << station.id;
  }
  // The default station is one of them.
  EXPECT_EQ(radio.Stations().front().url, RadioSettings{}.stationUrl);
}

// The same controller is reloaded after the list moves into the program folder, and then a server
// list in the parent serves a controller built with true.
TEST_F(RadioControllerTest, AListInTheParentOrTheProgramFolderWillDo) {
  PutLibrary();
  Put(Parent() / kStationListFromDisk, kList);
  RadioController radio(program_, false, player_);
  radio.LoadRadio(Libraries());
  EXPECT_TRUE(radio.Available());
  EXPECT_EQ(radio.Stations().size(), 2u);

  fs::rename(Parent() / kStationListFromDisk, program_ / kStationListFromDisk);
  radio.LoadRadio(Libraries());
  EXPECT_TRUE(radio.Available());

  Put(Parent() / kStationListFromServer, kList);
  RadioController fromServer(program_, true, player_);
  fromServer.LoadRadio(Libraries());
  EXPECT_TRUE(fromServer.Available());
}

// The saved station (country 14, off, volume 40) is not in the list; it survives loading, and
// radioStarted is not called until the radio is switched on.
TEST_F(RadioControllerTest, ASavedStationOutsideItsCountryGivesWayToTheCountrysFirst) {
  PutLibrary();
  Put(Parent() / kStationListFromDisk, kList);
  Put(Parent() / kRadioSettingsFileName,
      "Gone Station\r\nhttp://127.0.0.1:9/g\r\nUnited "
      "Kingdom\r\nRRADIO_LOGO_G\r\n0\r\n40\r\n14\r\n");
  RadioController radio(program_, false, player_);
  int started = 0;
  radio.radioStarted = [&] { ++started; };
  radio.LoadRadio(Libraries());
  ASSERT_TRUE(radio.Available());
  EXPECT_EQ(radio.Settings().stationName, "Gone Station");
  EXPECT_EQ(started, 0);

  radio.ToggleRadio();
  EXPECT_EQ(started, 1);
  // Choosing the saved country replaces the unknown station with that country's first one at row
  // 0, and the station starts again because the radio is on.
  const StationListing listing = radio.ChooseCountry(radio.Settings().radioCountry);
  EXPECT_EQ(listing.selected, 0);
  EXPECT_EQ(radio.Settings().stationName, "Classic Station");
  EXPECT_EQ(started, 2);  // the radio is on: the new station plays at once

  // Starting from 40, eleven raises would pass 100, so the volume stops at 100.
  radio.RaiseVolume();
  for (int i = 0; i < 10; ++i) radio.RaiseVolume();
  EXPECT_EQ(radio.Settings().radioVolume, 100);
  // Saving writes to the parent folder, where ReadRadioSettings finds the new station, the on
  // flag, the clamped volume and the country.
  ASSERT_TRUE(radio.SaveRadio().ok);
  const RadioSettings saved = ReadRadioSettings(Parent() / kRadioSettingsFileName);
  EXPECT_EQ(saved.stationName, "Classic Station");
  EXPECT_TRUE(saved.radioOn);
  EXPECT_EQ(saved.radioVolume, 100);
  EXPECT_EQ(saved.radioCountry, 14);
  radio.ToggleRadio();
  // Switching off stops the player, so its position reads 0.
  EXPECT_EQ(player_.Position(), 0);
}

// LoadRadio restores the saved on flag (the fifth line, 1) without playing anything; only
// ResumeIfOn starts the stream, and it does so once.
TEST_F(RadioControllerTest, ARadioLeftOnPlaysAgainWhenTheSplashIsLeft) {
  PutLibrary();
  Put(Parent() / kStationListFromDisk, kList);
  Put(Parent() / kRadioSettingsFileName,
      "Classic Station\r\nhttp://127.0.0.1:9/c\r\nUnited "
      "Kingdom\r\nRRADIO_LOGO_CL\r\n1\r\n40\r\n14\r\n");
  RadioController radio(program_, false, player_);
  int started = 0;
  radio.radioStarted = [&] { ++started; };
  radio.LoadRadio(Libraries());
  EXPECT_TRUE(radio.Settings().radioOn);
  EXPECT_EQ(started, 0);
  radio.ResumeIfOn();
  EXPECT_EQ(started, 1);
}

}  // namespace
}  // namespace klondar::extras
