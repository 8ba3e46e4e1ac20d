// What a screen reader finds on the main window besides its buttons: the table is painted,
// so its parts are told as items of their own. The own hand is a list of cards ("Ace of
// spades", whether it may be played now, the chosen one selected), then each player's
// bubble (names and bids), the cards on the table, each score board and the stock panel
// (the deal's number and the trump).
#pragma once

class QWidget;

namespace klondar::table {

class TForm1;

// Makes the main window answer with its table's items; once per program.
void InstallTableAccessibility();
// The chosen card changed: a screen reader says the new one.
void AnnounceChosenCard(TForm1& window);
// A bubble, the table's cards, a score board or the panel changed its text.
void AnnounceTableText(TForm1& window);

}  // namespace klondar::table
