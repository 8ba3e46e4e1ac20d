// The settings reader on any bytes: whatever it takes is written in a form it reads back to
// the last line and unchanged. The same bytes as the file of our own options beside it.
#include "fuzz_check.h"
#include "storage/extra_settings.h"
#include "storage/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace klondar::storage;
  using klondar::fuzz::Require;
  const LoadedSettings loaded = ReadSettingsText(klondar::fuzz::AsText(data, size));
  Require(loaded.stopLine >= 0 && loaded.stopLine <= kSettingsLines, "a stop line of the file");
  const std::string written = FormatSettings(loaded.settings);
  const LoadedSettings again = ReadSettingsText(written);
  Require(again.source == SettingsSource::kFile && again.stopLine == 0,
          "written settings are read to the end");
  Require(FormatSettings(again.settings) == written, "written settings read back unchanged");

  Settings extra;
  ReadExtraSettingsText(klondar::fuzz::AsText(data, size), extra);
  Settings extraAgain;
  ReadExtraSettingsText(FormatExtraSettings(extra), extraAgain);
  Require(extraAgain.expertComputer == extra.expertComputer, "our own options read back unchanged");
  return 0;
}
