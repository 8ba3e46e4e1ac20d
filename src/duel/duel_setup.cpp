/*
 * Checks the text of the duel fields of the login dialog. There are filters for what each field
 * keeps as it is typed, a parser for the four-group dotted address and another for the port. A
 * combined check reports the first problem.
 */
#include "duel/duel_setup.h"

#include <algorithm>

namespace klondar::duel {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsAddressFieldText(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return IsDigit(c) || c == '.'; });
}

bool IsPortFieldText(std::string_view text) { return std::ranges::all_of(text, IsDigit); }

bool IsServerAddress(std::string_view text) {
  if (std::ranges::count(text, '.') != 3) return false;
  std::size_t start = 0;
  for (int group = 0; group < 4; ++group) {
    const std::size_t end = group < 3 ? text.find('.', start) : text.size();
    const std::string_view digits = text.substr(start, end - start);
    // At most three digits keeps the value at most 999 before the 255 test. Example: "256" is
    // computed as 256 and refused.
    if (digits.empty() || digits.size() > 3 || !IsPortFieldText(digits)) return false;
    int value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    if (value > 255) return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::uint16_t> ParsePort(std::string_view text) {
  // Five digits at most keeps the value within 99999, so the int cannot overflow. "0" and "65536"
  // are then refused by the range test.
  if (text.empty() || text.size() > 5 || !IsPortFieldText(text)) return std::nullopt;
  int value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  if (value < 1 || value > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

SetupRefusal CheckDuelSetup(Side side, std::string_view address, std::string_view port) {
  // Only the client connects to an address, so a server's address field is not checked.
  if (side == Side::kClient && !IsServerAddress(address)) return SetupRefusal::kIncorrectAddress;
  if (!ParsePort(port)) return SetupRefusal::kIncorrectPort;
  return SetupRefusal::kNone;
}

}  // namespace klondar::duel
