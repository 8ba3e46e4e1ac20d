// What the table says of the engine's facts: how a deal ended, who won the game and why a
// card may not be played, in the speech bubbles, where the player reads what was said.
#include "table/look/words.h"
#include "table/scene/score_board.h"
#include "table/shell/main_window.h"

namespace klondar::table {

void TForm1::DealScored(const DealScore& fact) {
  const int taker = fact.taker;
  if (taker != 1 && taker != 2) return;
  if (!fact.contractFailed) {
    SayInBubble(taker, Text(Word::kContractMade), kBlue);
    return;
  }
  // The other side's bubble shows the points the deal gave it.
  const int other = GameState::Other(taker);
  SayInBubble(taker, Text(Word::kContractFailed), kRed);
  SayInBubble(other, SignedValue(fact.added[other]), kBlue);
}

void TForm1::DealThrownIn(const ThrownIn&) {
  for (int player = 1; player <= 2; ++player) {
    SayInBubble(player, Text(Word::kDealThrownIn), kViolet);
  }
}

void TForm1::GameEnded(const GameResult& fact) {
  if (fact.player2Difference > 0) {
    SayInBubble(2, Text(Word::kYouWon), kBlue);
  } else if (fact.player2Difference < 0) {
    SayInBubble(2, Text(Word::kYouLose), kRed);
  } else {
    SayInBubble(2, Text(Word::kDrawnGame), kYellow);
  }
}

void TForm1::CardRefused(const CardRefusal& fact) {
  if (fact.player != 2) return;
  static constexpr Word kWhy[] = {Word::kFollowSuit, Word::kPlayATrump, Word::kPlayAHigherTrump};
  if (fact.reason < 1 || fact.reason > 3) return;
  SayInBubble(2, Text(kWhy[fact.reason - 1]), kRed);
  scene_.refused = fact.card;
}

}  // namespace klondar::table
