#include "extras/radio_controller.h"

#include "storage/file_read.h"
#include "table/look/resource_library.h"

namespace klondar::extras {

namespace {

// A list of a few hundred stations; a file far larger is no list of ours.
constexpr std::size_t kMostListBytes = 1 << 20;

}  // namespace

RadioController::RadioController(std::filesystem::path programFolder, bool listFromServer,
                                 RadioPlayer& player)
    : programFolder_(std::move(programFolder)), listFromServer_(listFromServer), player_(player) {}

std::filesystem::path RadioController::Parent() const {
  return programFolder_.has_filename() ? programFolder_.parent_path()
                                       : programFolder_.parent_path().parent_path();
}

void RadioController::LoadRadio(const QStringList& libraryFolders) {
  settings_ = RadioSettings{};
  stations_.clear();
  available_ = false;
  libraryFolders_ = libraryFolders;
  if (!table::ResourceLibrary(kRadioLibrary, libraryFolders).Loaded()) return;
  // The list is read where it was found: a list from disk in the program folder counts as
  // much as one in the parent folder, and the game's own list stands in for both.
  std::vector<std::filesystem::path> places;
  if (listFromServer_) {
    places = {Parent() / kStationListFromServer};
  } else {
    places = {programFolder_ / kStationListFromDisk, Parent() / kStationListFromDisk};
    // Last, the list the game comes with, beside its libraries.
    for (const QString& folder : libraryFolders) {
      places.push_back(std::filesystem::path(folder.toStdString()) / kStationListFromDisk);
    }
  }
  for (const std::filesystem::path& place : places) {
    const storage::FileBytes list = storage::ReadSmallFile(place, kMostListBytes);
    if (list.status != storage::ReadStatus::kRead) continue;
    stations_ = ParseStationList(list.bytes);
    available_ = true;
    break;
  }
  if (!available_) return;
  settings_ = ReadRadioSettings(Parent() / kRadioSettingsFileName);
}

void RadioController::ResumeIfOn() {
  if (available_ && settings_.radioOn) Start();
}

void RadioController::Start() {
  player_.Play(QString::fromStdString(settings_.stationUrl), settings_.radioVolume);
  if (radioStarted) radioStarted();
}

void RadioController::ToggleRadio() {
  if (!available_) return;
  settings_.radioOn = !settings_.radioOn;
  if (settings_.radioOn) {
    Start();
  } else {
    player_.Stop();
  }
}

StationListing RadioController::ChooseCountry(int countryIndex) {
  if (countryIndex >= 0 && countryIndex < kRadioCountryCount) settings_.radioCountry = countryIndex;
  StationListing listing = FillStationList(settings_, stations_);
  if (listing.stationChanged) {
    player_.Stop();
    if (settings_.radioOn) Start();
  }
  return listing;
}

void RadioController::ChooseStation(const RadioStation& station) {
  SelectStation(settings_, station);
  player_.Stop();
  if (settings_.radioOn) Start();
}

void RadioController::RaiseVolume() {
  settings_.radioVolume = extras::RaiseVolume(settings_.radioVolume);
  player_.SetVolume(settings_.radioVolume);
}

void RadioController::LowerVolume() {
  settings_.radioVolume = extras::LowerVolume(settings_.radioVolume);
  player_.SetVolume(settings_.radioVolume);
}

storage::WriteResult RadioController::SaveRadio() {
  if (!available_) return {true, {}};
  return WriteRadioSettings(Parent() / kRadioSettingsFileName, settings_);
}

}  // namespace klondar::extras
