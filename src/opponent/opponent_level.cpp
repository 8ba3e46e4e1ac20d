/*
 * Builds the computer player for a level: the expert for kExpert, the standard player for any
 * other level.
 */
#include "opponent_level.h"

#include "computer_opponent.h"
#include "expert_opponent.h"

namespace klondar {

std::unique_ptr<Opponent> MakeComputerOpponent(OpponentLevel level, RandomSource& random) {
  if (level == OpponentLevel::kExpert) return std::make_unique<ExpertOpponent>(random);
  return std::make_unique<ComputerOpponent>(random);
}

}  // namespace klondar
