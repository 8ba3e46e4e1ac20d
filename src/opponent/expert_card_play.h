// The expert's card, from the first trick on: player 2's hand is drawn many times from
// what the deal said about it, each drawing is solved exactly without the early-trick
// shortcuts, and the card with the best mean outcome is played.
#pragma once

#include <array>

#include "deal_solver.h"
#include "engine/game_state.h"
#include "engine/random_source.h"
#include "expert_budget.h"
#include "other_hand_sampler.h"

namespace klondar {

struct ExpertCardDecision {
  int slot = 0;  // 0 when player 1 has no card to play
  // Per slot 1..9: the mean outcome over the samples (player 1's final points minus player
  // 2's), for the slots that may be played now.
  std::array<double, 10> mean{};
  std::array<bool, 10> valid{};
  int samples = 0;
};

// seen: the state as player 1 sees it, player 1 to play.
ExpertCardDecision DecideExpertCard(const GameState& seen, const OtherHandSampler& sampler,
                                    RandomSource& random, DealSolver& solver,
                                    const ExpertBudget& budget);

}  // namespace klondar
