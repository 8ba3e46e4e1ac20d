/*
 * Holds the country table and parses the '#'-separated station list. StationsOfCountry keeps a
 * parsed station in a country's list only when its code field equals that country's code in
 * kRadioCountries exactly. The volume helpers step the volume by 10 and name the picture of the
 * volume scale.
 */
#include "extras/radio_stations.h"

#include <algorithm>

#include "storage/cp1251.h"

namespace klondar::extras {

// A country's position here is the index stored as radioCountry and the row in the window's
// country list, so reordering changes what saved indices mean. code is compared with a station
// line's first field.
const std::array<RadioCountry, kRadioCountryCount> kRadioCountries = {{
    {"Russian Federation", "RUS"},
    {"Ukraine", "UA0"},
    {"Belarus", "BEL"},
    {"Moldova", "MOL"},
    {"Estonia", "EST"},
    {"Latvia", "LAT"},
    {"Lithuania", "LIT"},
    {"Armenia", "ARM"},
    {"Georgia", "GEO"},
    {"Azerbaijan", "AZE"},
    {"Kazakhstan", "KZ0"},
    {"Uzbekistan", "UZ0"},
    {"USA", "USA"},
    {"Canada", "CAN"},
    {"United Kingdom", "UK0"},
    {"Australia", "AUS"},
    {"Deutschland", "DE0"},
    {"France", "FRA"},
    {"Italy", "ITA"},
    {"Netherlands", "NED"},
    {"Sweden", "SWE"},
    {"Czech Republic", "CZ0"},
    {"Spain", "ESP"},
    {"Brazil", "BRA"},
    {"India", "IND"},
    {"China", "CHI"},
    {"Japan", "JAP"},
    {"South Korea", "SK0"},
}};

namespace {

// Splits at every '#' and keeps empty fields: "a##b" gives {"a", "", "b"}, "a#" gives {"a", ""},
// and "" gives {""}.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  for (;;) {
    const std::size_t end = line.find('#', at);
    fields.push_back(line.substr(at, end == std::string_view::npos ? end : end - at));
    if (end == std::string_view::npos) return fields;
    at = end + 1;
  }
}

}  // namespace

std::vector<RadioStation> ParseStationList(std::string_view bytes) {
  std::vector<RadioStation> stations;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Only a '#' in the very first byte makes a comment; leading spaces are not trimmed, so " #x"
    // is parsed as a station line and then fails the field checks.
    if (line.empty() || line.front() == '#') continue;
    std::vector<std::string_view> fields = Fields(line);
    // A trailing "#" after the logo is allowed.
    if (fields.size() == 7 && fields[6].empty()) fields.pop_back();
    // The lengths are counted in cp1251 bytes, before the conversion to UTF-8.
    if (fields.size() != 6 || fields[0].size() != 3 || fields[1].size() != 7) continue;
    const bool blank = std::any_of(fields.begin() + 2, fields.end(),
                                   [](std::string_view field) { return field.empty(); });
    if (blank) continue;
    RadioStation station;
    station.code = storage::Cp1251ToUtf8(fields[0]);
    station.id = storage::Cp1251ToUtf8(fields[1]);
    station.name = storage::Cp1251ToUtf8(fields[2]);
    station.country = storage::Cp1251ToUtf8(fields[3]);
    station.url = storage::Cp1251ToUtf8(fields[4]);
    station.logo = storage::Cp1251ToUtf8(fields[5]);
    stations.push_back(std::move(station));
  }
  return stations;
}

std::vector<RadioStation> StationsOfCountry(const std::vector<RadioStation>& stations,
                                            int countryIndex) {
  std::vector<RadioStation> chosen;
  // An index outside the table gives an empty list rather than reading past the array.
  if (countryIndex < 0 || countryIndex >= kRadioCountryCount) return chosen;
  const std::string_view code = kRadioCountries[static_cast<std::size_t>(countryIndex)].code;
  for (const RadioStation& station : stations) {
    if (station.code == code) chosen.push_back(station);
  }
  return chosen;
}

// A volume off the grid stays off it: 35 raises to 45. 95 raises to 100, and 5 lowers to 0.
int RaiseVolume(int volume) { return std::clamp(volume + 10, 0, 100); }

int LowerVolume(int volume) { return std::clamp(volume - 10, 0, 100); }

std::string VolumePicture(int volume) {
  // The volume rounds up to tenths: 0 gives 0, 1 and 10 give 1, 11 gives 2, and 100 gives 10. The
  // step is then written as two digits, so 3 gives "03" and 10 gives "10".
  const int step = (std::clamp(volume, 0, 100) + 9) / 10;
  return "RRADIO_VOLUME" + std::string(1, static_cast<char>('0' + step / 10)) +
         static_cast<char>('0' + step % 10);
}

}  // namespace klondar::extras
