/*
 * Reads and writes the one extra option, the computer seat's level. The reader takes only exact
 * "computer=standard" or "computer=expert" lines, and the writer always emits exactly one such
 * line ended by CR LF.
 */
#include "storage/extra_settings.h"

#include "storage/fixed_text.h"

namespace klondar::storage {

namespace {

constexpr std::string_view kComputer = "computer";
constexpr std::string_view kStandard = "standard";
constexpr std::string_view kExpert = "expert";

}  // namespace

void ReadExtraSettingsText(std::string_view bytes, Settings& settings) {
  for (std::string_view line : SplitLines(bytes)) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    // Names and values are compared as they stand, with no trimming, so "computer = expert" is
    // ignored. A later valid line overrides an earlier one.
    if (name == kComputer && (value == kStandard || value == kExpert)) {
      settings.expertComputer = value == kExpert;
    }
  }
}

std::string FormatExtraSettings(const Settings& settings) {
  std::string text(kComputer);
  text += '=';
  text += settings.expertComputer ? kExpert : kStandard;
  text += "\r\n";
  return text;
}

}  // namespace klondar::storage
