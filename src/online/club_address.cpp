/*
 * Picks the club's base address from the program folder's address file, falling back to the
 * built-in one, and derives each endpoint's address by appending a fixed path.
 */
#include "club_address.h"

#include <algorithm>
#include <fstream>

namespace klondar::online {

namespace {

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::optional<std::string> CheckClubAddress(std::string_view text) {
  std::string address = Trimmed(text);
  std::size_t host = 0;
  if (address.starts_with("http://")) {
    host = 7;
  } else if (address.starts_with("https://")) {
    host = 8;
  } else {
    return std::nullopt;
  }
  // Rejects a bare scheme and a host that starts with "/" or ":"; the scheme test is
  // case-sensitive.
  if (address.size() <= host || address[host] == '/' || address[host] == ':') return std::nullopt;
  const bool printable = std::all_of(address.begin(), address.end(), [](char c) {
    return static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7f;
  });
  // Any space, control or non-ASCII byte rejects the whole address.
  if (!printable) return std::nullopt;
  while (address.size() > host && address.back() == '/') address.pop_back();
  // Trailing "/" were stripped without reaching the host, so each endpoint path can add its own
  // leading "/".
  return address;
}

std::string ReadClubAddress(const std::filesystem::path& programFolder) {
  std::ifstream in(programFolder / kClubAddressFileName);
  std::string line;
  while (std::getline(in, line)) {
    const std::string text = Trimmed(line);
    if (text.empty() || text.starts_with('#')) continue;
    if (const std::optional<std::string> address = CheckClubAddress(text)) return *address;
    // Only the first candidate line counts: an invalid one gives the default instead of trying
    // later lines.
    break;
  }
  return kDefaultClubAddress;
}

std::string EndpointUrl(const std::string& clubAddress, Endpoint endpoint) {
  switch (endpoint) {
    case Endpoint::kAccount:
      return clubAddress + "/account";
    case Endpoint::kStats:
      return clubAddress + "/stats";
    case Endpoint::kResults:
      return clubAddress + "/results";
    case Endpoint::kTournament:
      return clubAddress + "/tournament";
    case Endpoint::kPhotos:
      // Photos, downloads and music end in "/" so a file name can follow.
      return clubAddress + "/photos/";
    case Endpoint::kConfig:
      return clubAddress + "/config";
    case Endpoint::kNews:
      return clubAddress + "/news";
    case Endpoint::kOutsideAddress:
      return clubAddress + "/get_ip.php";
    case Endpoint::kDownloads:
      return clubAddress + "/downloads/";
    case Endpoint::kStationList:
      return clubAddress + "/radio/VelRadio.ser";
    case Endpoint::kMusic:
      return clubAddress + "/music/";
  }
  // Reached only for a value outside the listed enumerators.
  return clubAddress;
}

}  // namespace klondar::online
