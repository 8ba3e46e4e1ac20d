// The expert's bids and trump-seven exchange: the unseen cards are dealt many times (player
// 2's weighted by its bids so far), the three cards each side buys with them, and every
// choice open now is judged by playing those deals out with every card known, player 2
// bidding as the standard evaluation would. The choice with the best mean outcome is taken.
#pragma once

#include "deal_solver.h"
#include "engine/game_state.h"
#include "engine/random_source.h"
#include "expert_budget.h"
#include "seen_state.h"

namespace klondar {

// The mean outcome of each choice: index 0 for a pass, 1..4 for the suits in their fixed
// order; choices not open now are not valid.
struct ExpertBidDecision {
  char suit = kNoSuit;  // the suit to take or name, kNoSuit for a pass
  std::array<double, 5> mean{};
  std::array<bool, 5> valid{};
  int samples = 0;
};

// Player 1 to speak in bidding stage 1 (phase 1 or 2 seen from its seat) or stage 2.
ExpertBidDecision DecideExpertBid(const GameState& seen, const DealRecord& record,
                                  RandomSource& random, DealSolver& solver,
                                  const ExpertBudget& budget);

// Player 1 holds nine cards with the trump seven after buying.
bool ExpertWantsSevenExchange(const GameState& seen, const DealRecord& record, RandomSource& random,
                              DealSolver& solver, const ExpertBudget& budget);

}  // namespace klondar
