// Where the club's web service is: one address in a file of the program folder, from which
// every endpoint's address follows by its path. Plain text, no credential of any kind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace klondar::online {

inline constexpr const char* kClubAddressFileName = "KlondarClub.txt";
// A club on this machine, as `klondar-server` starts by default.
inline constexpr const char* kDefaultClubAddress = "http://127.0.0.1:25680";

enum class Endpoint {
  kAccount,
  kStats,
  kResults,
  kTournament,
  kPhotos,  // + nick + ".jpg"
  kConfig,
  kNews,
  kOutsideAddress,
  kDownloads,  // + file name
  kStationList,
  kMusic,
};

// "http://" or "https://", a host, an optional port and path, no spaces; a trailing "/" is
// dropped. Nothing for anything else.
std::optional<std::string> CheckClubAddress(std::string_view text);

// The first line of the file that is not empty and not a "#" comment, when it is an
// address; the default when the file is missing, empty or holds no address.
std::string ReadClubAddress(const std::filesystem::path& programFolder);

std::string EndpointUrl(const std::string& clubAddress, Endpoint endpoint);

}  // namespace klondar::online
