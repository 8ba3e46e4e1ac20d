// Our own options, for which the 35-line settings file has no place, kept in a file of
// their own beside it ("Klondar2.extra"), so that the settings file stays as every version
// of the game reads and writes it. One "name=value" line per option; a line, name or value
// the reader does not know leaves the option at its default.
#pragma once

#include <string>
#include <string_view>

#include "storage/settings.h"

namespace klondar::storage {

inline constexpr std::string_view kExtraSettingsFileName = "Klondar2.extra";

// Takes the options of the file's bytes into `settings`; never fails.
void ReadExtraSettingsText(std::string_view bytes, Settings& settings);
std::string FormatExtraSettings(const Settings& settings);

}  // namespace klondar::storage
