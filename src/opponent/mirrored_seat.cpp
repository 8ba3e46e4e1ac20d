/*
 * Lets a player-1 computer sit on seat 2. Each note and question is passed on with the state's
 * seats mirrored and player numbers turned by 3 - player, which swaps 1 and 2. Seat 2 keeps the
 * cards player 1 has shown in exposed_, and a primed flag makes the wrapped player learn its
 * visible cards once per deal, just before its first card.
 */
#include "mirrored_seat.h"

#include "seat_mirror.h"

namespace klondar {

void MirroredSeat::ResetKnowledge() {
  player_->ResetKnowledge();
  exposed_.fill(kEmptyCard);
  primed_ = true;
}

void MirroredSeat::NoteExchange(int player, CardCode turnedUp) {
  player_->NoteExchange(3 - player, turnedUp);
  // Player 1's exchanged turned-up card is seen by seat 2 and goes in slot 10.
  if (player == 1) exposed_[10] = turnedUp;
}

void MirroredSeat::NoteShownCards(const GameState& state, int winner) {
  player_->NoteShownCards(MirrorSeats(state), 3 - winner);
  if (winner == 1) {
    // Player 1 won the declarations, so its table cards 1..9 become exposed to seat 2.
    for (int i = 1; i <= 9; ++i) exposed_[i] = state.tableCards[i];
  }
}

void MirroredSeat::NoteCardPlayed(const GameState& state, int player) {
  player_->NoteCardPlayed(MirrorSeats(state), 3 - player);
}

GameState MirroredSeat::SeenFromSeat2(const GameState& state) const {
  GameState seen = MirrorSeats(state);
  seen.exposedCards = exposed_;
  return seen;
}

GameState MirroredSeat::BeforeCard(const GameState& state) {
  const GameState seen = SeenFromSeat2(state);
  if (primed_) {
    // Player 2's first move of the deal: it now knows the stock cards and its own hand.
    primed_ = false;
    player_->NoteVisibleCards(seen);
  }
  return seen;
}

bool MirroredSeat::AcceptsProposedTrump(const GameState& state) {
  return player_->AcceptProposedTrump(SeenFromSeat2(state));
}

char MirroredSeat::NamesTrump(const GameState& state) {
  return player_->ChooseTrumpSuit(SeenFromSeat2(state));
}

bool MirroredSeat::WantsSevenExchange(const GameState& state) {
  return player_->WantsSevenExchange(SeenFromSeat2(state));
}

int MirroredSeat::ChoosesCard(const GameState& state, TableView& view) {
  return player_->ChooseCard(BeforeCard(state), view);
}

}  // namespace klondar
