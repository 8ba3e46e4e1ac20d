// The continent and country lists of the account dialog and the passport: the six
// continents in the player's language, and a continent's countries by their display name
// (Russian names in Russian, English in every other language).
#pragma once

class QComboBox;

namespace klondar::table {

// Fills the list with the six continents; entry i is continent i + 1.
void FillContinents(QComboBox& list);
// Fills the list with the countries of a continent (1..6); entry i is country index i.
void FillCountries(QComboBox& list, int continent);

}  // namespace klondar::table
