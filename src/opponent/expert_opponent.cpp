/*
 * Connects the expert routines to the opponent's hooks. Each decision works on the state as player
 * 1 sees it, with the shared solver, random source and the bidding or play budget. The Note
 * methods put what the deal reveals into knowledge_ and record_, which the bid and card sampling
 * later read; ResetKnowledge clears both.
 */
#include "expert_opponent.h"

namespace klondar {

ExpertBidDecision ExpertOpponent::DecideBid(const GameState& state) {
  return DecideExpertBid(SeenByPlayer1(state), record_, random_, solver_, settings_.bidding);
}

bool ExpertOpponent::AcceptProposedTrump(const GameState& state) {
  // Accepts only when the best choice is to take the suit in state.trumpSuit; a pass gives
  // kNoSuit.
  return DecideBid(state).suit == state.trumpSuit;
}

char ExpertOpponent::ChooseTrumpSuit(const GameState& state) { return DecideBid(state).suit; }

bool ExpertOpponent::WantsSevenExchange(const GameState& state) {
  return ExpertWantsSevenExchange(SeenByPlayer1(state), record_, random_, solver_,
                                  settings_.bidding);
}

ExpertCardDecision ExpertOpponent::DecideCard(const GameState& state) {
  const GameState seen = SeenByPlayer1(state);
  const OtherHandSampler sampler = OtherHandSampler::ForPlay(seen, record_, knowledge_);
  return DecideExpertCard(seen, sampler, random_, solver_, settings_.play);
}

int ExpertOpponent::ChooseCard(const GameState& state, TableView& view) {
  // The hourglass pointer shows while the samples are solved.
  view.SetPointer(PointerShape::kHourglass);
  const int slot = DecideCard(state).slot;
  view.SetPointer(PointerShape::kNormal);
  return slot;
}

void ExpertOpponent::ResetKnowledge() {
  knowledge_.Clear();
  record_.Clear();
}

void ExpertOpponent::NoteExchange(int player, CardCode turnedUp) {
  NoteExchangedCard(knowledge_, player, turnedUp);
  record_.turnedUp = turnedUp;
  record_.exchangedBy = player;
}

void ExpertOpponent::NoteShownCards(const GameState& state, int winner) {
  klondar::NoteShownCards(knowledge_, state, winner);
}

void ExpertOpponent::NoteVisibleCards(const GameState& state) {
  klondar::NoteVisibleCards(knowledge_, state);
}

void ExpertOpponent::NoteCardPlayed(const GameState& state, int player) {
  NotePlayedByPlayer(knowledge_, state, player);
  // The card is read from state.trick at trickPos, so the state must already hold the played card
  // there.
  record_.played[player].push_back(state.trick[state.trickPos]);
}

}  // namespace klondar
