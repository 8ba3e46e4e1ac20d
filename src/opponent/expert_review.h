// The review of a player's cards: each card set beside the expert's from the knowledge the
// player had when it played, and the points the card lost (or gained) against the expert's
// with every card known, by the exact search without shortcuts.
#pragma once

#include <cstdint>
#include <vector>

#include "card_knowledge.h"
#include "engine/game_state.h"
#include "expert_budget.h"
#include "seen_state.h"

namespace klondar {

// The moment before the player's card: the game from the player's seat (it is player 1
// there, the other hand included), what it knew, and the card it played.
struct ReviewPoint {
  GameState state;
  CardKnowledge knowledge;
  DealRecord record;
  CardCode played = kEmptyCard;
};

struct ReviewLine {
  int trick = 0;
  CardCode played = kEmptyCard;
  CardCode expert = kEmptyCard;
  int lost = 0;  // the expert's card's value minus the played card's
};

std::vector<ReviewLine> ReviewCards(const std::vector<ReviewPoint>& points, std::uint64_t seed,
                                    const ExpertBudget& budget);

}  // namespace klondar
