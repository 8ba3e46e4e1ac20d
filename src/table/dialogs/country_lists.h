// The continent and country lists of the account dialog and the passport: the six
// continents in the player's language, and a continent's countries by their display name
// (Russian names in Russian, English in every other language).
#pragma once

#include <QString>
#include <string>

class QComboBox;

namespace klondar::table {

// Fills the list with the six continents; entry i is continent i + 1.
void FillContinents(QComboBox& list);
// Fills the list with the countries of a continent (1..6); entry i is country index i.
void FillCountries(QComboBox& list, int continent);
// The country of a wire code by its display name; an unknown code as it came, "_" shown as
// spaces.
QString CountryDisplayName(const std::string& wire);

}  // namespace klondar::table
