// The radio as the window drives it: LoadRadio at start-up, ToggleRadio, the radio window's
// country and station lists and volume buttons, SaveRadio at the end. The station list and
// "VelRadio.ini" lie in the parent folder of the program folder (a list from disk may also
// lie in the program folder, and the game's own list beside its libraries serves when there
// is none); without the picture library or the list the radio is unavailable for the run.
#pragma once

#include <QStringList>
#include <filesystem>
#include <functional>
#include <vector>

#include "extras/radio_player.h"
#include "extras/radio_settings_file.h"
#include "extras/radio_stations.h"

namespace klondar::extras {

inline constexpr const char* kRadioLibrary = "VelRadio02.rcc";

class RadioController {
 public:
  // listFromServer: the list is the one fetched from the club ("VelRadio.ser"), else the
  // one on disk ("VelRadio.rad").
  RadioController(std::filesystem::path programFolder, bool listFromServer, RadioPlayer& player);

  // LoadRadio: finds the picture library among libraryFolders and the station list, and
  // reads the settings.
  void LoadRadio(const QStringList& libraryFolders);
  // Leaving the splash: plays when the radio was on at the last exit.
  void ResumeIfOn();
  bool Available() const { return available_; }
  const RadioSettings& Settings() const { return settings_; }
  const std::vector<RadioStation>& Stations() const { return stations_; }
  // Where the picture library was looked for, for the radio window's pictures.
  const QStringList& LibraryFolders() const { return libraryFolders_; }

  // Nothing happens while the radio is unavailable.
  void ToggleRadio();
  // The radio window's country list: the country's stations and the one chosen; a station
  // that changes plays at once when the radio is on.
  StationListing ChooseCountry(int countryIndex);
  // A click in the station list.
  void ChooseStation(const RadioStation& station);
  void RaiseVolume();
  void LowerVolume();
  // SaveRadio: writes "VelRadio.ini" (only when the radio was available).
  storage::WriteResult SaveRadio();

  // Told when a stream starts, so that the menu music stops.
  std::function<void()> radioStarted;

 private:
  void Start();
  std::filesystem::path Parent() const;

  std::filesystem::path programFolder_;
  bool listFromServer_;
  RadioPlayer& player_;
  bool available_ = false;
  RadioSettings settings_;
  std::vector<RadioStation> stations_;
  QStringList libraryFolders_;
};

}  // namespace klondar::extras
