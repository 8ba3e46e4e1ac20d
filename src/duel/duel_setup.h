// The checks of the duel fields of the login dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "duel/game_message.h"

namespace klondar::duel {

// What the address field keeps of a change: digits and points only.
bool IsAddressFieldText(std::string_view text);
// What the port field keeps: digits only.
bool IsPortFieldText(std::string_view text);

// Exactly three points and four groups of one to three digits, each group at most 255.
bool IsServerAddress(std::string_view text);
// 1..65535 in decimal; nullopt for an empty field or any other text.
std::optional<std::uint16_t> ParsePort(std::string_view text);

enum class SetupRefusal { kNone, kIncorrectAddress, kIncorrectPort };
// The client's address first, then the port, as the dialog shows its notice.
SetupRefusal CheckDuelSetup(Side side, std::string_view address, std::string_view port);

}  // namespace klondar::duel
