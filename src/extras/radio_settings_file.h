// "VelRadio.ini" in the parent folder of the program folder: the chosen station, whether the
// radio plays and its volume, and the country of the radio window, seven lines in cp1251.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "extras/radio_stations.h"
#include "storage/atomic_write.h"

namespace klondar::extras {

inline constexpr const char* kRadioSettingsFileName = "VelRadio.ini";

struct RadioSettings {
  std::string stationName = "Авторадио Moscow";
  std::string stationUrl = "http://ic7.101.ru:8000/v3_1";
  std::string stationCountry = "Russian Federation";
  std::string stationLogo = "RRADIO_LOGO_AVTORADIO";
  bool radioOn = false;
  int radioVolume = 30;  // 0 .. 100, steps of 10
  int radioCountry = 0;  // index into kRadioCountries
};

// LoadRadio's reading: a missing or short file leaves the defaults; a volume or country out
// of range is brought into it.
RadioSettings ReadRadioSettings(const std::filesystem::path& file);
// SaveRadio: a station with an empty name, address, country or logo is written as the
// default station.
storage::WriteResult WriteRadioSettings(const std::filesystem::path& file,
                                        const RadioSettings& settings);

// The stations the radio window lists for the settings' country, and which one is chosen:
// the one of the settings' station name, else the country's first, which then becomes the
// settings' station (SelectStation). selected is -1 when the country has no station.
struct StationListing {
  std::vector<RadioStation> stations;
  int selected = -1;
  bool stationChanged = false;
};
StationListing FillStationList(RadioSettings& settings, const std::vector<RadioStation>& all);
// SelectStation: the station becomes the settings' one; a station without a logo shows the
// unknown station's logo.
void SelectStation(RadioSettings& settings, const RadioStation& station);

}  // namespace klondar::extras
