/*
 * Picks the help page by language number and passes its writing to WriteShippedHelpPage.
 */
#include "table/shell/help_page.h"

#include "table/dialogs/duel_help.h"

namespace klondar::table {

namespace {
constexpr int kRussian = 1;
}  // namespace

QString HelpPageName(int language) {
  // Only language 1 gets the Russian page; every other value gets English.
  return language == kRussian ? "help-ru.html" : "help-en.html";
}

QString WriteHelpPage(const std::filesystem::path& programFolder, int language) {
  return WriteShippedHelpPage(programFolder, HelpPageName(language));
}

}  // namespace klondar::table
