// The expert computer as player 1: bids and the seven exchange judged by playing the deal
// out, and every card, the first trick's included, chosen by many weighted samples solved
// exactly. It decides from what player 1 may see only (SeenByPlayer1).
#pragma once

#include "card_knowledge.h"
#include "deal_solver.h"
#include "engine/opponent.h"
#include "engine/random_source.h"
#include "expert_bidding.h"
#include "expert_budget.h"
#include "expert_card_play.h"
#include "seen_state.h"

namespace klondar {

class ExpertOpponent : public Opponent {
 public:
  explicit ExpertOpponent(RandomSource& random, const ExpertSettings& settings = {})
      : random_(random), settings_(settings) {}

  bool AcceptProposedTrump(const GameState& state) override;
  char ChooseTrumpSuit(const GameState& state) override;
  bool WantsSevenExchange(const GameState& state) override;
  int ChooseCard(const GameState& state, TableView& view) override;

  void ResetKnowledge() override;
  void NoteExchange(int player, CardCode turnedUp) override;
  void NoteShownCards(const GameState& state, int winner) override;
  void NoteVisibleCards(const GameState& state) override;
  void NoteCardPlayed(const GameState& state, int player) override;

  // The decisions with their figures, for hints and reviews; the state is seen from
  // player 1's seat whatever it holds of player 2's cards.
  ExpertCardDecision DecideCard(const GameState& state);
  ExpertBidDecision DecideBid(const GameState& state);

  const CardKnowledge& Knowledge() const { return knowledge_; }
  const DealRecord& Record() const { return record_; }

 private:
  RandomSource& random_;
  ExpertSettings settings_;
  CardKnowledge knowledge_;
  DealRecord record_;
  DealSolver solver_;
};

}  // namespace klondar
