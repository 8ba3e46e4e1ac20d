/*
 * Turns the stored settings into what the window uses: presentation options, the current language
 * and font roles, and the auxiliary design. ReadStartSettings loads the file and applies the
 * language and fonts in one step, so it has to run before any text or window is made.
 */
#include "table/shell/settings_binding.h"

#include "storage/settings_file.h"
#include "table/dialogs/aux_window_look.h"
#include "table/look/font_roles.h"
#include "table/look/graphics_library.h"
#include "table/look/words.h"
#include "word_table.h"

namespace klondar::table {

TableOptions TableOptionsFrom(const storage::Settings& settings) {
  TableOptions options;
  const int size = settings.windowSize;
  // Window sizes outside 1..5, such as 0 or 6, fall back to small.
  options.windowSize = size >= 1 && size <= 5 ? static_cast<WindowSize>(size) : WindowSize::kSmall;
  options.flightSpeed = settings.flightSpeed;
  options.flyCards = settings.flyingCards;
  options.sounds = settings.sound;
  options.ownCursors = settings.ownCursors;
  options.saluteButtons = settings.buttonSalute;
  options.saluteCards = settings.cardSalute;
  options.newButtons = settings.newButtons;
  options.titleDesign = settings.titleDesign;
  return options;
}

void ApplyLanguageAndFonts(const storage::Settings& settings) {
  SetLanguage(settings.language);
  for (int role = 0; role < kFontRoleCount; ++role) {
    const storage::FontChoice& font = settings.fonts[static_cast<std::size_t>(role)];
    SetFontRoleChoice(static_cast<FontRole>(role),
                      FontRoleChoice{QString::fromStdString(font.name), font.scale});
  }
}

int AuxiliaryDesign(storage::Settings& settings) {
  // The customizable look is kept only while it is available. Otherwise the settings are changed
  // in place to design 2, and the caller's settings keep that choice.
  if (settings.auxiliaryCustom && CustomizableLookAvailable()) return kCustomizableDesign;
  if (settings.auxiliaryCustom) {
    settings.auxiliaryCustom = false;
    settings.auxiliaryDesign = 2;
  }
  return settings.auxiliaryDesign;
}

storage::Settings ReadStartSettings(const std::filesystem::path& programFolder) {
  // Gives the kMrX word in a language index, from the word table, for LoadSettings to use wherever
  // it needs it.
  const auto mrX = [](int language) {
    return std::string(
        kWordTexts[static_cast<std::size_t>(Word::kMrX)][static_cast<std::size_t>(language)]);
  };
  storage::Settings settings = storage::LoadSettings(programFolder, mrX).settings;
  ApplyLanguageAndFonts(settings);
  return settings;
}

}  // namespace klondar::table
