// Player 2's hand drawn at random from the cards player 1 has not seen, weighted by what
// the deal said about it: its bids and seven exchange (judged by the standard bidding
// evaluation, the way a sound player bids, with room for other players' bids), and the
// combinations it said it had or had not, which the rules make certain.
#pragma once

#include <vector>

#include "card_knowledge.h"
#include "engine/game_state.h"
#include "engine/random_source.h"
#include "seen_state.h"
#include "solver_position.h"

namespace klondar {

// The chance kept by a hand whose bid the standard evaluation would not have made.
inline constexpr double kUnlikelyBid = 0.05;

class OtherHandSampler {
 public:
  // seen: the state as player 1 sees it. pool: the cards that may be player 2's without
  // being known there; known: the cards known to be in player 2's hand now.
  OtherHandSampler(const GameState& seen, const DealRecord& record, std::vector<CardCode> pool,
                   std::vector<CardCode> known);

  // The pool and known cards of the trick play, from the card knowledge.
  static OtherHandSampler ForPlay(const GameState& seen, const DealRecord& record,
                                  const CardKnowledge& knowledge);
  // Before the play: every card but player 1's and the turned-up card may be player 2's.
  static OtherHandSampler BeforePlay(const GameState& seen, const DealRecord& record);

  // One hand of player 2's current count, with trick orders and points under the state's
  // trump suit, sorted as a sampled hand is.
  SolverHand Draw(RandomSource& random) const;
  // The same as bare cards.
  std::vector<CardCode> DrawCards(RandomSource& random) const;

  // The weight the deal's evidence gives the hand: 0 when the shown or declined
  // combinations rule it out, else the product of the bids' chances.
  double Weight(const std::vector<CardCode>& hand, RandomSource& random) const;

  const std::vector<CardCode>& Pool() const { return pool_; }

 private:
  struct Bid {
    bool stage2 = false;
    int firstBidder = 1;  // as player 2 saw it: 1 when it spoke first
    char said = kNoSuit;  // the suit taken or named, or kNoSuit for a pass
  };

  std::vector<CardCode> UniformDraw(RandomSource& random) const;
  bool CombinationsFit(const std::vector<CardCode>& dealtHand) const;
  double BidChance(const std::vector<CardCode>& dealtHand, RandomSource& random) const;

  GameState seen_;
  DealRecord record_;
  std::vector<CardCode> pool_;
  std::vector<CardCode> known_;
  int wanted_ = 0;
  CardCode turnedUp_ = kEmptyCard;
  std::vector<Bid> bids_;
  bool exchangeJudged_ = false;  // whether player 2 was offered the seven exchange
  bool combinationsJudged_ = false;
};

}  // namespace klondar
