// The radio's station list on any bytes: every station taken has its code, identifier and
// fields, belongs to the lines of at most one country, and the choice of a station for any
// country picks one of that country's stations or none.
#include "extras/radio_settings_file.h"
#include "extras/radio_stations.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace klondar::extras;
  using klondar::fuzz::Require;
  const std::vector<RadioStation> stations = ParseStationList(klondar::fuzz::AsText(data, size));
  std::size_t listed = 0;
  for (int country = 0; country < kRadioCountryCount; ++country) {
    listed += StationsOfCountry(stations, country).size();
    RadioSettings settings;
    settings.radioCountry = country;
    const StationListing listing = FillStationList(settings, stations);
    Require(listing.selected >= -1 && listing.selected < static_cast<int>(listing.stations.size()),
            "the chosen station is one of the listed");
    if (listing.selected >= 0) {
      Require(
          listing.stations[static_cast<std::size_t>(listing.selected)].name == settings.stationName,
          "the chosen station is the settings' station");
    }
  }
  Require(listed <= stations.size(), "a station belongs to one country at most");
  for (const RadioStation& station : stations) {
    Require(station.code.size() == 3 && station.id.size() == 7, "code and identifier widths");
    Require(!station.name.empty() && !station.url.empty() && !station.country.empty() &&
                !station.logo.empty(),
            "a station has every field");
  }
  return 0;
}
