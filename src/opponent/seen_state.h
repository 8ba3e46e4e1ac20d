// The game as player 1 sees it: everything on the table and in its own hand, nothing of
// player 2's hand or of the stock beyond the cards shown. The expert decides from this
// copy only, so that its decisions cannot depend on the cards it may not see.
#pragma once

#include <vector>

#include "engine/game_state.h"

namespace klondar {

// What the table told of the deal beyond the state: the card turned up at the deal's
// start, who took it in the seven exchange, and each player's cards played so far.
struct DealRecord {
  CardCode turnedUp = kEmptyCard;
  int exchangedBy = 0;
  std::array<std::vector<CardCode>, 3> played{};

  void Clear() { *this = DealRecord{}; }
};

// A copy of the state with player 2's cards, the unseen stock and player 2's unshown
// combinations made empty. Player 2's hand count, its shown combinations and whether it
// said it had a weaker combination stay: the table shows them.
GameState SeenByPlayer1(const GameState& state);

// The card turned up at the deal's start: the recorded one after an exchange.
CardCode TurnedUpCard(const GameState& state, const DealRecord& record);

}  // namespace klondar
