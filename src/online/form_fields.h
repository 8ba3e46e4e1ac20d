// A request's form body: "name=value" fields in the order an operation lists them, joined
// by "&", the text in the game's code page (cp1251) and percent-encoded.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace klondar::online {

// Names and values in UTF-8.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// A character the code page lacks travels as "?".
std::string EncodeForm(const FormFields& fields);

// Bytes as they are (a picture), letters, digits and "-._~" plain, the rest as "%XX".
std::string PercentEncode(std::string_view bytes);

}  // namespace klondar::online
