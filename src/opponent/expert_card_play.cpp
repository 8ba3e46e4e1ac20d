/*
 * Chooses player 1's card by sampling. Slots that may be played are found first; with at most one,
 * the first of them is returned without search. Otherwise player 2's hand is drawn repeatedly into
 * one position, the solver values each legal slot, and the slot with the highest mean over the
 * samples where it was evaluated is played.
 */
#include "expert_card_play.h"

#include "engine/engine.h"

namespace klondar {

ExpertCardDecision DecideExpertCard(const GameState& seen, const OtherHandSampler& sampler,
                                    RandomSource& random, DealSolver& solver,
                                    const ExpertBudget& budget) {
  ExpertCardDecision decision;
  int playable = 0;
  for (int slot = 1; slot <= 9; ++slot) {
    decision.valid[slot] = MayPlay(seen, 1, slot);
    if (decision.valid[slot]) {
      ++playable;
      if (decision.slot == 0) decision.slot = slot;
    }
  }
  if (playable <= 1) return decision;

  SolverPosition position = PositionWith(seen, SolverHand{});
  position.pruning = false;
  std::array<double, 10> total{};
  std::array<int, 10> counted{};
  const BudgetClock clock(budget);
  while (clock.More(decision.samples)) {
    position.hands[2] = sampler.Draw(random);
    const SlotValues values = solver.Solve(position);
    ++decision.samples;
    for (int slot = 1; slot <= 9; ++slot) {
      if (!decision.valid[slot] || values[slot] == kNotEvaluated) continue;
      total[slot] += values[slot];
      ++counted[slot];
    }
  }
  double best = 0.0;
  decision.slot = 0;
  for (int slot = 1; slot <= 9; ++slot) {
    if (!decision.valid[slot] || counted[slot] == 0) {
      decision.valid[slot] = false;
      continue;
    }
    decision.mean[slot] = total[slot] / counted[slot];
    // The first counted slot sets best, so a negative mean can still win; on equal means the lower
    // slot stays.
    if (decision.slot == 0 || decision.mean[slot] > best) {
      best = decision.mean[slot];
      decision.slot = slot;
    }
  }
  // If no slot was ever evaluated, the first slot that may be played is used.
  if (decision.slot == 0) {
    for (int slot = 1; slot <= 9 && decision.slot == 0; ++slot) {
      if (MayPlay(seen, 1, slot)) decision.slot = slot;
    }
  }
  return decision;
}

}  // namespace klondar
