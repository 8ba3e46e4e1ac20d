// The radio's station list, its settings file and the choice of a station.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "extras/radio_settings_file.h"
#include "extras/radio_stations.h"
#include "storage/cp1251.h"

namespace klondar::extras {
namespace {

namespace fs = std::filesystem;

// A list as a club ships it: cp1251, CR LF, comments, and lines the radio cannot use.
std::string StationList() {
  // Fields are separated by '#': country code, id, name, country, address and logo, and a trailing
  // '#' is accepted. Only the two Russian lines and the two UK lines can be used; the others are
  // commented out, have a five-letter id, lack an address, or are blank. The last two lines end in
  // a bare LF or in no newline.
  return storage::Utf8ToCp1251(
      "# Russian Federation\r\n"
      "RUS#AVTORAD#Авторадио Moscow#Russian "
      "Federation#http://a.example/avto#RRADIO_LOGO_AVTORADIO\r\n"
      "RUS#RUSSKOE#Русское радио#Russian Federation#http://a.example/rr#RRADIO_LOGO_RR#\r\n"
      "#RUS#HIDDEN0#Commented out#Russian Federation#http://a.example/x#L\r\n"
      "RUS#SHORT#Too short an id#Russian Federation#http://a.example/s#L\r\n"
      "RUS#NOADDR0#No address#Russian Federation##L\r\n"
      "\r\n"
      "UK0#CLASSIC#Classic Station#United Kingdom#http://b.example/c#RRADIO_LOGO_CL\n"
      "UK0#JAZZ000#Jazz Station#United Kingdom#http://b.example/j#RRADIO_LOGO_JZ");
}

// Parsing keeps the file's order, so indices 0 to 3 are the two Russian stations and then the two
// UK ones, with names turned back into UTF-8 from the cp1251 bytes.
TEST(StationList, KeepsTheUsableLinesInOrder) {
  const std::vector<RadioStation> stations = ParseStationList(StationList());
  ASSERT_EQ(stations.size(), 4u);
  EXPECT_EQ(stations[0].name, "Авторадио Moscow");
  EXPECT_EQ(stations[0].id, "AVTORAD");
  EXPECT_EQ(stations[1].logo, "RRADIO_LOGO_RR");
  EXPECT_EQ(stations[3].url, "http://b.example/j");
  for (const RadioStation& station : stations) EXPECT_NE(station.name, "Commented out");
}

// A country index picks lines by the table's code, so 0 matches RUS and 14 matches UK0. Country 27
// exists but has no line, and 28 and -1 give nothing either.
TEST(StationList, CountriesPickTheirLines) {
  const std::vector<RadioStation> stations = ParseStationList(StationList());
  EXPECT_EQ(StationsOfCountry(stations, 0).size(), 2u);   // Russian Federation
  EXPECT_EQ(StationsOfCountry(stations, 14).size(), 2u);  // United Kingdom
  EXPECT_TRUE(StationsOfCountry(stations, 27).empty());
  EXPECT_TRUE(StationsOfCountry(stations, 28).empty());
  EXPECT_TRUE(StationsOfCountry(stations, -1).empty());
  EXPECT_STREQ(kRadioCountries[14].code, "UK0");
  EXPECT_STREQ(kRadioCountries[27].name, "South Korea");
}

// Empty input, separators only, binary bytes, and a line with only five fields each give an empty
// list, not a partial station.
TEST(StationList, GarbageGivesNoStation) {
  for (const std::string_view bytes :
       {std::string_view(""), std::string_view("####"), std::string_view("\0\0\0#\xff\xfe", 6),
        std::string_view("RUS#AVTORAD#a#b#c")}) {
    EXPECT_TRUE(ParseStationList(bytes).empty());
  }
}

// Raising and lowering move by ten and stop at 100 and at 0. The picture number rounds up to the
// next ten: 1 and 10 both show 01, 11 shows 02, and 91 to 100 show 10.
TEST(Volume, StepsOfTenWithinZeroToHundred) {
  EXPECT_EQ(RaiseVolume(30), 40);
  EXPECT_EQ(RaiseVolume(100), 100);
  EXPECT_EQ(LowerVolume(0), 0);
  EXPECT_EQ(LowerVolume(10), 0);
  const std::pair<int, const char*> pictures[] = {
      {0, "RRADIO_VOLUME00"},  {1, "RRADIO_VOLUME01"},  {10, "RRADIO_VOLUME01"},
      {11, "RRADIO_VOLUME02"}, {91, "RRADIO_VOLUME10"}, {100, "RRADIO_VOLUME10"}};
  for (const auto& [volume, picture] : pictures) EXPECT_EQ(VolumePicture(volume), picture);
}

// Each test works in its own folder under the system temp directory, named from the run's random
// seed and the test's name, and removes it afterwards.
class RadioSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() /
        ("klondar-radio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path File() const { return folder_ / kRadioSettingsFileName; }
  void Write(const std::string& bytes) const { std::ofstream(File(), std::ios::binary) << bytes; }
  fs::path folder_;
};

// The file is seven CR LF lines in cp1251: name, address, country name, logo, the on flag as 1,
// volume and country index. Fields left unset are written with their RadioSettings{} values, which
// is where the country name and logo come from.
TEST_F(RadioSettingsTest, WrittenAndReadBackInCp1251) {
  RadioSettings settings;
  settings.stationName = "Русское радио";
  settings.stationUrl = "http://a.example/rr";
  settings.radioOn = true;
  settings.radioVolume = 70;
  settings.radioCountry = 14;
  ASSERT_TRUE(WriteRadioSettings(File(), settings).ok);
  std::ifstream in(File(), std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), storage::Utf8ToCp1251("Русское радио\r\nhttp://a.example/rr\r\n"
                                               "Russian Federation\r\nRRADIO_LOGO_AVTORADIO\r\n"
                                               "1\r\n70\r\n14\r\n"));
  const RadioSettings back = ReadRadioSettings(File());
  EXPECT_EQ(back.stationName, "Русское радио");
  EXPECT_TRUE(back.radioOn);
  EXPECT_EQ(back.radioVolume, 70);
  EXPECT_EQ(back.radioCountry, 14);
}

// Settings with an empty logo are stored as the default station: the name and logo read back as
// the defaults, while the volume of 50 is kept.
TEST_F(RadioSettingsTest, AnEmptyStationIsWrittenAsTheDefaultOne) {
  RadioSettings settings;
  settings.stationLogo.clear();
  settings.stationName = "Somewhere";
  settings.radioVolume = 50;
  ASSERT_TRUE(WriteRadioSettings(File(), settings).ok);
  const RadioSettings back = ReadRadioSettings(File());
  EXPECT_EQ(back.stationName, RadioSettings{}.stationName);
  EXPECT_EQ(back.stationLogo, RadioSettings{}.stationLogo);
  EXPECT_EQ(back.radioVolume, 50);
}

// A missing file, or one with fewer than seven lines, gives the defaults. Otherwise values are
// read leniently: "yes" does not count as on, 250 is clamped to 100 and -5 to 0, and the
// out-of-range country 99 falls back to 0.
TEST_F(RadioSettingsTest, MissingShortOrOddFilesGiveDefaultsOrKeepInRange) {
  EXPECT_EQ(ReadRadioSettings(File()).stationName, RadioSettings{}.stationName);
  Write("Name\r\nurl\r\ncountry\r\n");
  EXPECT_EQ(ReadRadioSettings(File()).stationName, RadioSettings{}.stationName);
  Write("Name\r\nurl\r\ncountry\r\nlogo\r\nyes\r\n250\r\n99\r\n");
  const RadioSettings odd = ReadRadioSettings(File());
  EXPECT_EQ(odd.stationName, "Name");
  EXPECT_FALSE(odd.radioOn);
  EXPECT_EQ(odd.radioVolume, 100);
  EXPECT_EQ(odd.radioCountry, 0);
  Write("Name\r\nurl\r\ncountry\r\nlogo\r\n1\r\n-5\r\nx\r\n");
  EXPECT_EQ(ReadRadioSettings(File()).radioVolume, 0);
}

// With the default country the saved name is found at row 1 and nothing changes. With country 14,
// where the name is absent, all four fields of that country's first station are copied into the
// settings and the change is reported. Country 27 has no stations, so it selects -1 and leaves the
// settings as they were.
TEST(StationChoice, TheSavedStationOrTheCountrysFirst) {
  const std::vector<RadioStation> stations = ParseStationList(StationList());
  RadioSettings settings;
  settings.stationName = "Русское радио";
  StationListing listing = FillStationList(settings, stations);
  EXPECT_EQ(listing.selected, 1);
  EXPECT_FALSE(listing.stationChanged);

  // A station not in the list of the saved country: the country's first becomes current.
  settings.radioCountry = 14;
  listing = FillStationList(settings, stations);
  EXPECT_EQ(listing.selected, 0);
  EXPECT_TRUE(listing.stationChanged);
  EXPECT_EQ(settings.stationName, "Classic Station");
  EXPECT_EQ(settings.stationUrl, "http://b.example/c");
  EXPECT_EQ(settings.stationCountry, "United Kingdom");
  EXPECT_EQ(settings.stationLogo, "RRADIO_LOGO_CL");

  settings.radioCountry = 27;
  listing = FillStationList(settings, stations);
  EXPECT_EQ(listing.selected, -1);
  EXPECT_EQ(settings.stationName, "Classic Station");
}

}  // namespace
}  // namespace klondar::extras
