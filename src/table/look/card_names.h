// Cards and suits named in the current language, for what is read out rather than drawn:
// the accessible names of the cards at the table and of the suit buttons.
#pragma once

#include <QString>

#include "engine/card.h"

namespace klondar::table {

// "Ace of spades", "Туз пик"; empty for the empty card or a code that is no card.
QString CardName(CardCode card);
// "Spades", "Пики"; empty for anything that is no suit.
QString SuitName(char suit);

}  // namespace klondar::table
