/*
 * Replays each review point twice: once through the expert's sampled decision from the player's
 * own view, and once solved exactly with both hands known, so the played card is scored against
 * the expert's choice. One generator and one solver serve every point in turn, so the seed fixes
 * the whole review.
 */
#include "expert_review.h"

#include "deal_solver.h"
#include "engine/hand.h"
#include "expert_card_play.h"

namespace klondar {

std::vector<ReviewLine> ReviewCards(const std::vector<ReviewPoint>& points, std::uint64_t seed,
                                    const ExpertBudget& budget) {
  std::vector<ReviewLine> lines;
  RandomSource random(seed);
  DealSolver solver;
  for (const ReviewPoint& point : points) {
    const int played = HandCardSlot(point.state.hand[1], point.played);
    // Slot 0 means the played card is not in the hand; such a point gives no line.
    if (played == 0) continue;
    const GameState seen = SeenByPlayer1(point.state);
    const OtherHandSampler sampler = OtherHandSampler::ForPlay(seen, point.record, point.knowledge);
    const int expert = DecideExpertCard(seen, sampler, random, solver, budget).slot;
    SolverPosition known = KnownPosition(point.state);
    // Without pruning, the expert's slot and the played slot are both valued by the search without
    // shortcuts before they are subtracted.
    known.pruning = false;
    const SlotValues values = SolvePosition(known);
    lines.push_back({point.state.trickNumber, point.played, point.state.hand[1][expert],
                     values[expert] - values[played]});
  }
  return lines;
}

}  // namespace klondar
