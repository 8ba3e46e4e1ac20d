// The radio's station list: the 28 countries of the radio window with the codes that pick
// their lines, the list file's lines ("RUS#AVTORAD#name#country#address#logo", "#" lines
// are comments), and the choice of a station within a country.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace klondar::extras {

struct RadioCountry {
  const char* name;
  const char* code;
};

inline constexpr int kRadioCountryCount = 28;
extern const std::array<RadioCountry, kRadioCountryCount> kRadioCountries;

// The list file from disk and from the club's server, both read from the parent folder.
inline constexpr const char* kStationListFromDisk = "VelRadio.rad";
inline constexpr const char* kStationListFromServer = "VelRadio.ser";
inline constexpr const char* kUnknownLogo = "RRADIO_LOGO_RADIOUN";

// Texts are UTF-8.
struct RadioStation {
  std::string code;  // 3 characters, the country's code
  std::string id;    // 7 characters
  std::string name;
  std::string country;
  std::string url;
  std::string logo;
};

// The stations of a list file's bytes (cp1251, CR LF or LF), in file order. Comments, empty
// lines and lines that do not have the six fields with a 3-character code and a 7-character
// identifier are left out.
std::vector<RadioStation> ParseStationList(std::string_view bytes);

// The stations of the country at index (0 .. 27) in list order; none for another index.
std::vector<RadioStation> StationsOfCountry(const std::vector<RadioStation>& stations,
                                            int countryIndex);

// The volume after ButtonPlus or ButtonMinus: steps of 10, never outside 0 .. 100.
int RaiseVolume(int volume);
int LowerVolume(int volume);
// The volume scale's picture: "RRADIO_VOLUME00" for 0, "...01" for 1-10, ..., "...10" for
// 91-100.
std::string VolumePicture(int volume);

}  // namespace klondar::extras
