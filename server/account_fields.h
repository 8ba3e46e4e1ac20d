// The checks of an account's fields, as the game's account dialog makes them: what the
// server stores must be what the game could have sent.
#pragma once

#include <string>

namespace klondar::server {

enum class FieldKind { kNick, kCity, kPassword, kEmail };

// Red, yellow or green as the dialog's lamps say; the server takes yellow and green.
enum class FieldCheck { kInvalid = 1, kReserved = 2, kValid = 3 };

// text is UTF-8. Latin letters, the Cyrillic letters of the game's code page, digits and
// ! ( ) , - . @ _ only; lengths by kind; a Cyrillic letter is allowed in a city only
// (yellow); an e-mail has "@" after its first character and not last.
FieldCheck CheckAccountField(FieldKind kind, const std::string& text);

}  // namespace klondar::server
