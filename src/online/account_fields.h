// The checks of an account's fields and of the passport, with the lamps the dialogs show.
// The server makes the same account checks: what it stores is what the game could send.
#pragma once

#include <string>
#include <string_view>

namespace klondar::online {

enum class FieldKind { kNick, kCity, kPassword, kEmail };

// Red, yellow and green as the lamps show them.
enum class FieldCheck { kInvalid = 1, kReserved = 2, kValid = 3 };

// text is UTF-8. Latin letters, the Cyrillic letters of the game's code page, digits and
// ! ( ) , - . @ _ only; lengths by kind; a Cyrillic letter is allowed in a city only
// (yellow); an e-mail has "@" after its first character and not last.
FieldCheck CheckAccountField(FieldKind kind, std::string_view text);

// The passport's nick (kNick, up to 12) or city (kCity, up to 15): the same characters, and a
// Cyrillic letter makes either yellow.
FieldCheck CheckPassportField(FieldKind kind, std::string_view text);

// Whether a typed character (UTF-8, one character) may enter an account or passport field.
bool AllowedFieldCharacter(std::string_view character);

}  // namespace klondar::online
