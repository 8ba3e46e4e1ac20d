/*
 * Builds player 1's view by blanking player 2's hand, the unseen stock and player 2's unshown
 * combinations, and finds the turned-up card once an exchange has moved it.
 */
#include "seen_state.h"

namespace klondar {

GameState SeenByPlayer1(const GameState& state) {
  GameState seen = state;
  seen.hand[2].fill(kEmptyCard);
  seen.handOrder[2].fill(kEmptyByte);
  seen.handPoints[2].fill(kEmptyByte);
  seen.handSnapshot[2].clear();
  // With freza on and the combinations phase past, stock position 31 stays visible; positions
  // 1..30 are always blanked, and deck[32] is never touched.
  const bool frezaShown = state.options.optFreza && state.phase > phase::kCombinationsShown;
  for (int position = 1; position <= 31; ++position) {
    if (position == 31 && frezaShown) continue;
    seen.deck[position] = kEmptyCard;
    seen.deckOrder[position] = 0;
    seen.deckPoints[position] = 0;
  }
  if (state.declarationWinner != 2) {
    // Only "a weaker combination" or "no combinations" was said.
    const bool hadOne = state.declarations[2][1].kind != kNoDeclaration;
    seen.declarations[2].fill(Declaration{});
    // Any declared kind is kept only as a three-card run, the stand for "a weaker combination".
    if (hadOne) seen.declarations[2][1].kind = kThreeCardRun;
  }
  return seen;
}

CardCode TurnedUpCard(const GameState& state, const DealRecord& record) {
  return record.exchangedBy != 0 ? record.turnedUp : state.deck[32];
}

}  // namespace klondar
