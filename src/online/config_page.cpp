/*
 * Turns the club's configuration page into a ClubConfig. Each switch stays on unless its pause
 * word appears anywhere in the page. Each replacement address is the value after its key, and it
 * is kept only when CheckClubAddress returns it.
 */
#include "config_page.h"

#include "club_address.h"

namespace klondar::online {

namespace {

std::optional<std::string> Address(std::string_view page, std::string_view key) {
  const std::size_t at = page.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  // This skips the key and the one separator character after it. For "AccPath:abc#", start lands
  // on "a" and the value is "abc".
  const std::size_t start = at + key.size() + 1;
  if (start > page.size()) return std::nullopt;
  const std::size_t end = page.find('#', start);
  if (end == std::string_view::npos) return std::nullopt;
  // Only an address the game can use replaces its own.
  return CheckClubAddress(page.substr(start, end - start));
}

}  // namespace

ClubConfig ReadClubConfig(std::string_view page) {
  ClubConfig config;
  config.chatAvailable = page.find("CTGamesPause") == std::string_view::npos;
  config.topTenAvailable = page.find("WTGamesPause") == std::string_view::npos;
  config.resultsUrl = Address(page, "WTGamesPatt");
  config.statsUrl = Address(page, "StatPath");
  config.accountUrl = Address(page, "AccPath");
  return config;
}

}  // namespace klondar::online
