/*
 * Plays one deal to its end with every card known, to score a bidding choice. Each player holding
 * the trump seven may first exchange it for the turned-up card, if the standard evaluation wants
 * that. The combinations are then scored, and a solver position is built with the first bidder as
 * the solver's player 1 and the combination points already credited. DealSolver then values each
 * playable card, and the best value is turned back to the deal's player 1. The solver passed in
 * keeps its tables between deals.
 */
#include "deal_playout.h"

#include <algorithm>

#include "bidding_evaluation.h"
#include "engine/hand.h"
#include "engine/runs.h"

namespace klondar {

namespace {

struct SortedHand {
  HandCards cards{};
  HandBytes orders{};
  HandBytes points{};
};

// Cards in slots with sequence orders (bidding, combinations) or trick orders and points.
SortedHand Sorted(const std::vector<CardCode>& list, char trumpSuit, bool trickValues) {
  // Up to ten cards fill slots 1 onwards; slot 0 and unused slots keep the empty markers until
  // SortCards reorders them.
  SortedHand hand;
  hand.cards.fill(kEmptyCard);
  hand.orders.fill(kEmptyByte);
  hand.points.fill(kEmptyByte);
  for (std::size_t i = 0; i < list.size() && i < 10; ++i) {
    const CardCode card = list[i];
    hand.cards[i + 1] = card;
    hand.orders[i + 1] = trickValues ? TrickOrder(card, trumpSuit)
                                     : static_cast<std::uint8_t>(SequenceOrder(card.rank));
    hand.points[i + 1] = trickValues ? TrickPoints(card, trumpSuit) : 0;
  }
  std::uint8_t count = 0;
  SortCards(hand.cards, hand.orders, hand.points, count, trumpSuit);
  return hand;
}

// Only a hand that holds the trump seven is looked at. The seven is replaced in place by the
// turned-up card, so the hand keeps its size.
void Exchange(std::vector<CardCode>& hand, const DealToPlay& deal, int player) {
  const CardCode seven = MakeCard(kSeven, deal.trumpSuit);
  const auto at = std::find(hand.begin(), hand.end(), seven);
  if (at == hand.end()) return;
  const SortedHand sorted = Sorted(hand, deal.trumpSuit, false);
  const bool wanted = EvaluateHandForTrump(sorted.cards, sorted.orders, deal.trumpSuit,
                                           deal.turnedUp, true, deal.firstBidder == player ? 1 : 2)
                          .exchangeBetter;
  if (wanted) *at = deal.turnedUp;
}

}  // namespace

std::pair<int, int> CombinationPoints(const std::array<std::vector<CardCode>, 3>& hands,
                                      char trumpSuit, int firstBidder) {
  // Index 0 is unused. best holds each player's strongest run, and points adds 50 for every run of
  // four and 20 for every other run.
  std::array<int, 3> best{};
  std::array<int, 3> points{};
  for (int p = 1; p <= 2; ++p) {
    const SortedHand hand = Sorted(hands[p], trumpSuit, false);
    for (const RunWindow& run : FindRuns(hand.cards, hand.orders)) {
      const CardCode top = hand.cards[run.topSlot];
      best[p] = std::max(best[p], RunStrength(run.length, top.rank, top.suit == trumpSuit));
      points[p] += run.length == 4 ? 50 : 20;
    }
  }
  // With no run on either side the winner is 0, so the loop below credits no seat.
  if (best[1] == 0 && best[2] == 0) return {0, 0};
  // A tie in strength keeps the first bidder. Only the winner's points count; the loser's runs
  // score nothing.
  int winner = firstBidder;
  if (best[1] > best[2]) winner = 1;
  if (best[2] > best[1]) winner = 2;
  return {winner, points[winner]};
}

int PlayOutDeal(const DealToPlay& deal, DealSolver& solver) {
  std::array<std::vector<CardCode>, 3> hands = deal.hands;
  if (deal.exchangeOffered) {
    for (int p = 1; p <= 2; ++p) Exchange(hands[p], deal, p);
  }
  const auto [winner, points] = CombinationPoints(hands, deal.trumpSuit, deal.firstBidder);

  // The solver moves player 1: the first bidder leads, seen from its seat.
  const int mover = deal.firstBidder;
  SolverPosition position;
  for (int p = 1; p <= 2; ++p) {
    // The mover goes to seat 1 and the other player to seat 2, so seat values are from the mover's
    // side.
    const int seat = p == mover ? 1 : 2;
    const SortedHand hand = Sorted(hands[p], deal.trumpSuit, true);
    position.hands[seat] = {hand.cards, hand.orders, hand.points};
    position.points[seat] = winner == p ? points : 0;
  }
  position.trick = {kEmptyCard, kEmptyCard, kEmptyCard};
  // trickPos 1 means nobody has led yet.
  position.trickPos = 1;
  position.trumpSuit = deal.trumpSuit;
  position.taker = deal.taker == mover ? 1 : 2;
  position.pruning = false;
  position.optMustOvertrump = deal.options.optMustOvertrump;
  position.optBellaFirstHandOnly = deal.options.optBellaFirstHandOnly;
  const SlotValues values = solver.Solve(position);
  // Slot values come from the solver's player 1 view; the maximum is taken over evaluated slots
  // only. If no slot is evaluated, -kNotEvaluated comes back.
  int best = -kNotEvaluated;
  for (int slot = 1; slot <= 9; ++slot) {
    if (values[slot] != kNotEvaluated) best = std::max(best, values[slot]);
  }
  // Solver seat 1 is the mover, so when the mover is the deal's player 2 the value is negated.
  return mover == 1 ? best : -best;
}

}  // namespace klondar
