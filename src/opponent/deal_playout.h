// A whole deal played out with every card known, from the bought hands: the trump-seven
// exchange as the standard evaluation would take it, the combinations, and the nine
// tricks solved exactly. The expert's bidding weighs its choices by such deals.
#pragma once

#include <vector>

#include "deal_solver.h"
#include "engine/game_state.h"

namespace klondar {

struct DealToPlay {
  std::array<std::vector<CardCode>, 3> hands{};  // players 1 and 2, nine cards each
  char trumpSuit = kNoSuit;
  int taker = 1;
  int firstBidder = 1;
  CardCode turnedUp = kEmptyCard;
  // The holder of the trump seven may take the turned-up card (a contract of stage 1).
  bool exchangeOffered = false;
  RuleOptions options;
};

// Player 1's final deal points minus player 2's, the contract rule applied.
int PlayOutDeal(const DealToPlay& deal, DealSolver& solver);

// The points and the side of the combinations of two nine-card hands; ties go to the first
// bidder. Returns the winner (0 when nobody has a run) and its points.
std::pair<int, int> CombinationPoints(const std::array<std::vector<CardCode>, 3>& hands,
                                      char trumpSuit, int firstBidder);

}  // namespace klondar
