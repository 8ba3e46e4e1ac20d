/*
 * Splits one Opponent across two computers. The engine's player-1 questions go to the first seat's
 * opponent. The Seat2 methods put player 2's questions to the mirrored second seat. Notices of
 * table events are passed to both seats, so each keeps its own knowledge in step with the deal;
 * the notice of visible cards goes to seat 1 alone.
 */
#include "self_play_seats.h"

#include "opponent/computer_opponent.h"

namespace klondar {

// Both standard computers are built on the same generator reference.
SelfPlaySeats::SelfPlaySeats(RandomSource& random)
    : SelfPlaySeats(std::make_unique<ComputerOpponent>(random),
                    std::make_unique<ComputerOpponent>(random)) {}

// Ownership of seat 1 moves in; seat 2 is wrapped in the mirrored seat member, which is called
// directly rather than through a pointer.
SelfPlaySeats::SelfPlaySeats(std::unique_ptr<Opponent> seat1, std::unique_ptr<Opponent> seat2)
    : seat1_(std::move(seat1)), seat2_(std::move(seat2)) {}

bool SelfPlaySeats::AcceptProposedTrump(const GameState& state) {
  return seat1_->AcceptProposedTrump(state);
}

char SelfPlaySeats::ChooseTrumpSuit(const GameState& state) {
  return seat1_->ChooseTrumpSuit(state);
}

bool SelfPlaySeats::WantsSevenExchange(const GameState& state) {
  return seat1_->WantsSevenExchange(state);
}

int SelfPlaySeats::ChooseCard(const GameState& state, TableView& view) {
  return seat1_->ChooseCard(state, view);
}

// Both seats are cleared together, so neither starts a deal with knowledge the other has dropped.
void SelfPlaySeats::ResetKnowledge() {
  seat1_->ResetKnowledge();
  seat2_.ResetKnowledge();
}

void SelfPlaySeats::NoteExchange(int player, CardCode turnedUp) {
  seat1_->NoteExchange(player, turnedUp);
  seat2_.NoteExchange(player, turnedUp);
}

void SelfPlaySeats::NoteShownCards(const GameState& state, int winner) {
  seat1_->NoteShownCards(state, winner);
  seat2_.NoteShownCards(state, winner);
}

void SelfPlaySeats::NoteVisibleCards(const GameState& state) { seat1_->NoteVisibleCards(state); }

void SelfPlaySeats::NoteCardPlayed(const GameState& state, int player) {
  seat1_->NoteCardPlayed(state, player);
  seat2_.NoteCardPlayed(state, player);
}

// Player 2's answers come from here, not from the Opponent overrides, which answer for player 1
// only.
bool SelfPlaySeats::Seat2AcceptsProposedTrump(const GameState& state) {
  return seat2_.AcceptsProposedTrump(state);
}

char SelfPlaySeats::Seat2NamesTrump(const GameState& state) { return seat2_.NamesTrump(state); }

bool SelfPlaySeats::Seat2WantsSevenExchange(const GameState& state) {
  return seat2_.WantsSevenExchange(state);
}

int SelfPlaySeats::Seat2ChoosesCard(const GameState& state, TableView& view) {
  return seat2_.ChoosesCard(state, view);
}

}  // namespace klondar
