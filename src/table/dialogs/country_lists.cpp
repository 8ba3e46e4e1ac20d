/*
 * Fills the continent and country combo boxes and names countries by wire code, choosing Russian
 * or English names by the program's language.
 */
#include "table/dialogs/country_lists.h"

#include <QComboBox>

#include "online/countries.h"
#include "table/look/words.h"

namespace klondar::table {

void FillContinents(QComboBox& list) {
  // Blocks the list's signals until the end of the function, so clearing and refilling does not
  // reach the dialog's selection handlers.
  const QSignalBlocker quiet(&list);
  list.clear();
  for (const Word word : {Word::kEurope, Word::kAsia, Word::kNorthAmerica, Word::kSouthAmerica,
                          Word::kOceania, Word::kAfrica}) {
    list.addItem(Text(word));
  }
}

QString CountryDisplayName(const std::string& wire) {
  const online::Country* country = online::FindCountryByWire(wire);
  // An unknown code is shown as it came, with underscores as spaces: "A_B" becomes "A B".
  if (country == nullptr) return QString::fromStdString(wire).replace('_', ' ');
  // Language 1 takes the Russian name; any other language takes the English one.
  return QString::fromUtf8(Language() == 1 ? country->russian : country->english);
}

void FillCountries(QComboBox& list, int continent) {
  const QSignalBlocker quiet(&list);
  list.clear();
  const bool russian = Language() == 1;
  for (const online::Country& country : online::ContinentCountries(continent)) {
    list.addItem(QString::fromUtf8(russian ? country.russian : country.english));
  }
}

}  // namespace klondar::table
