/*
 * Reads and writes the seven-line settings file and builds the station listing the radio window
 * shows. ReadRadioSettings splits the bytes into lines, converts the text lines from cp1251 and
 * checks the numbers, keeping the RadioSettings defaults for anything unusable. WriteRadioSettings
 * writes the same seven lines back with CR LF endings through ReplaceFile. FillStationList and
 * SelectStation work on the caller's settings, so filling a listing may change the chosen station.
 */
#include "extras/radio_settings_file.h"

#include <algorithm>
#include <charconv>

#include "storage/cp1251.h"
#include "storage/file_read.h"

namespace klondar::extras {

namespace {

// Splits at LF and drops one trailing CR, so CR LF and LF files read alike. Empty lines inside the
// text are kept, which keeps every line in its place, but a final newline adds no empty line:
// "a\r\nb\n" gives {"a", "b"}.
std::vector<std::string> Lines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    at = end + 1;
  }
  return lines;
}

// The whole text must parse as an int. "30" gives 30, while "", "30 " and "x" give the fallback,
// and so does a number too large for int. A leading minus is accepted, so "-5" gives -5.
int Number(const std::string& text, int fallback) {
  int value = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  return problem == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace

RadioSettings ReadRadioSettings(const std::filesystem::path& file) {
  RadioSettings settings;
  // Seven short lines; anything larger is no settings file of ours.
  const storage::FileBytes read = storage::ReadSmallFile(file, 64 * 1024);
  if (read.status != storage::ReadStatus::kRead) return settings;
  const std::vector<std::string> lines = Lines(read.bytes);
  // With fewer than seven lines, even the lines that are present are ignored. Lines after the
  // seventh are never read.
  if (lines.size() < 7) return settings;
  settings.stationName = storage::Cp1251ToUtf8(lines[0]);
  settings.stationUrl = storage::Cp1251ToUtf8(lines[1]);
  settings.stationCountry = storage::Cp1251ToUtf8(lines[2]);
  settings.stationLogo = storage::Cp1251ToUtf8(lines[3]);
  // Only the exact text "1" turns the radio on.
  settings.radioOn = lines[4] == "1";
  // The volume is clamped, then rounded down to a step of 10: "57" gives 50, "150" gives 100, and
  // an unparsable line gives 30.
  settings.radioVolume = std::clamp(Number(lines[5], 30), 0, 100) / 10 * 10;
  const int country = Number(lines[6], 0);
  // A country outside 0 .. 27 becomes 0 rather than the nearest valid index.
  settings.radioCountry = country >= 0 && country < kRadioCountryCount ? country : 0;
  return settings;
}

storage::WriteResult WriteRadioSettings(const std::filesystem::path& file,
                                        const RadioSettings& settings) {
  RadioSettings written = settings;
  // When any one of the four texts is empty, all four are replaced, so no half-default station is
  // ever written.
  if (written.stationName.empty() || written.stationUrl.empty() || written.stationCountry.empty() ||
      written.stationLogo.empty()) {
    const RadioSettings defaults;
    written.stationName = defaults.stationName;
    written.stationUrl = defaults.stationUrl;
    written.stationCountry = defaults.stationCountry;
    written.stationLogo = defaults.stationLogo;
  }
  std::string bytes;
  // The order here must match the order ReadRadioSettings reads in.
  for (const std::string& line :
       {storage::Utf8ToCp1251(written.stationName), storage::Utf8ToCp1251(written.stationUrl),
        storage::Utf8ToCp1251(written.stationCountry), storage::Utf8ToCp1251(written.stationLogo),
        std::string(written.radioOn ? "1" : "0"), std::to_string(written.radioVolume),
        std::to_string(written.radioCountry)}) {
    // A line break inside a name would shift every line after it.
    std::string clean = line;
    // The replacement runs after the cp1251 conversion. The numeric lines cannot hold breaks, so
    // only the four texts are affected.
    std::replace(clean.begin(), clean.end(), '\r', ' ');
    std::replace(clean.begin(), clean.end(), '\n', ' ');
    bytes += clean + "\r\n";
  }
  return storage::ReplaceFile(file, bytes);
}

// The match is by name only, among the country's stations, and the first of any duplicate names
// wins. If nothing matches and the country has stations, the first one is taken: with A and B
// listed and the name "C" saved, selected becomes 0, the settings take A, and stationChanged is
// set. A country with no stations leaves selected at -1 and the settings untouched.
StationListing FillStationList(RadioSettings& settings, const std::vector<RadioStation>& all) {
  StationListing listing;
  listing.stations = StationsOfCountry(all, settings.radioCountry);
  for (std::size_t i = 0; i < listing.stations.size(); ++i) {
    if (listing.stations[i].name == settings.stationName) {
      listing.selected = static_cast<int>(i);
      return listing;
    }
  }
  if (listing.stations.empty()) return listing;
  listing.selected = 0;
  SelectStation(settings, listing.stations.front());
  listing.stationChanged = true;
  return listing;
}

void SelectStation(RadioSettings& settings, const RadioStation& station) {
  settings.stationName = station.name;
  settings.stationCountry = station.country;
  settings.stationUrl = station.url;
  settings.stationLogo = station.logo.empty() ? kUnknownLogo : station.logo;
}

}  // namespace klondar::extras
