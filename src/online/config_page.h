// The club's configuration page, read once at start: switches and replacement addresses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace klondar::online {

struct ClubConfig {
  bool chatAvailable = true;
  bool topTenAvailable = true;
  // Replacements of the results store's, the statistics' and the account endpoint's
  // addresses, when the page names them as http or https addresses.
  std::optional<std::string> resultsUrl, statsUrl, accountUrl;
};

// The page's UTF-8 text. "CTGamesPause" anywhere switches the chat off, "WTGamesPause" the
// World Top Ten; "WTGamesPatt", "StatPath" and "AccPath", each followed by one separator
// character, give a value that ends before the next "#".
ClubConfig ReadClubConfig(std::string_view page);

}  // namespace klondar::online
