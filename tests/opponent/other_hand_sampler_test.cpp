/*
 * Checks that the hands drawn for player 2 follow what the deal has told about it. The first test
 * sets up a state where player 2 declared no combination and requires that no drawn hand holds a
 * run, while a blind shuffle of the same pool often does hold one. The second test counts how
 * often the standard trump evaluation picks hearts with a drawn hand, both before anyone has bid
 * and after player 2 took, and requires a large rise. Helpers build player 1's hand from text and
 * sort a drawn list in sequence order for FindRuns.
 */
#include "opponent/other_hand_sampler.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/hand.h"
#include "engine/runs.h"
#include "opponent/bidding_evaluation.h"

namespace klondar {
namespace {

// Each word must be a name CardFromAscii accepts, since its result is dereferenced without a
// check.
std::vector<CardCode> Cards(const std::string& text) {
  std::istringstream in(text);
  std::vector<CardCode> cards;
  std::string word;
  while (in >> word) cards.push_back(*CardFromAscii(word));
  return cards;
}

void SetOwnHand(GameState& state, const std::string& text) {
  // All ten slots are emptied first, so a shorter hand leaves no card from before; slot - 1 is
  // then the count, e.g. nine cards leave slot at 10 and a count of 9.
  for (int slot = 1; slot <= 10; ++slot) EmptySlot(state, 1, slot);
  int slot = 1;
  for (const CardCode card : Cards(text)) PutCardPlain(state, 1, slot++, card);
  state.handCount[1] = static_cast<std::uint8_t>(slot - 1);
  SortHand(state, 1);
}

struct SequenceHand {
  HandCards cards{};
  HandBytes orders{};
  // Slot 0 stays empty because cards fill the 1-based slots; each card carries its sequence order
  // rather than trick order, since that order is what FindRuns is given below.
  explicit SequenceHand(const std::vector<CardCode>& list) {
    cards.fill(kEmptyCard);
    orders.fill(kEmptyByte);
    HandBytes points{};
    for (std::size_t i = 0; i < list.size(); ++i) {
      cards[i + 1] = list[i];
      orders[i + 1] = static_cast<std::uint8_t>(SequenceOrder(list[i].rank));
    }
    // The count and points are only needed by SortCards; afterwards just cards and orders are
    // read.
    std::uint8_t count = 0;
    SortCards(cards, orders, points, count, kHearts);
  }
};

// Player 2 said it had no combination: no hand drawn for it holds a run.
TEST(OtherHandSampler, KeepsToTheCombinationsSaid) {
  GameState seen;
  seen.trumpSuit = kHearts;
  seen.deck[32] = *CardFromAscii("9s");
  seen.phase = phase::kPlayOpponent;
  seen.taker = 1;
  seen.firstBidder = 1;
  seen.declarationWinner = 0;
  seen.handCount[2] = 9;
  SetOwnHand(seen, "Jh 9h Ah Th Ac Kc Qd 7d 8s");
  // An empty DealRecord leaves the sampler only what the state shows: the bid phase, the taker,
  // the turned card and the declaration result.
  const OtherHandSampler sampler = OtherHandSampler::BeforePlay(seen, DealRecord{});
  RandomSource random(3);
  int uniformRuns = 0;
  for (int i = 0; i < 300; ++i) {
    const std::vector<CardCode> hand = sampler.DrawCards(random);
    const SequenceHand sorted(hand);
    EXPECT_TRUE(FindRuns(sorted.cards, sorted.orders).empty()) << CardsToAscii(hand);
    // The same pool drawn blindly often holds one.
    std::vector<CardCode> blind(sampler.Pool().begin(), sampler.Pool().end());
    // A partial Fisher-Yates shuffle: step k swaps in a card picked from places k and up, so after
    // nine steps the first nine places are a uniform hand drawn from the pool.
    for (int k = 0; k < 9; ++k) {
      std::swap(blind[static_cast<std::size_t>(k)],
                blind[k + random.Below(static_cast<std::uint32_t>(blind.size()) - k)]);
    }
    blind.resize(9);
    const SequenceHand blindSorted(blind);
    if (!FindRuns(blindSorted.cards, blindSorted.orders).empty()) ++uniformRuns;
  }
  // More than 50 of the 300 blind hands must hold a run, so the empty-run check above cannot pass
  // merely because runs are rare in this pool.
  EXPECT_GT(uniformRuns, 50);
}

// Player 2 took the proposed trump: the hands drawn for it are mostly those the standard
// evaluation takes with, which are few among all hands.
TEST(OtherHandSampler, WeighsHandsByTheBids) {
  GameState seen;
  seen.trumpSuit = kHearts;
  seen.deck[32] = *CardFromAscii("Kh");
  seen.firstBidder = 2;
  seen.handCount[2] = 6;
  SetOwnHand(seen, "7h 8d Ac 9s Ts Qd");
  RandomSource random(5);
  // The sampler is rebuilt on each call so it reads the phase and taker set just before; the
  // shared random source means the two counts use different draws.
  const auto takenShare = [&]() {
    const OtherHandSampler sampler = OtherHandSampler::BeforePlay(seen, DealRecord{});
    int taken = 0;
    for (int i = 0; i < 1000; ++i) {
      const SequenceHand six(sampler.DrawCards(random));
      if (EvaluateHandForTrump(six.cards, six.orders, kHearts, seen.deck[32], true, 1).result ==
          kHearts) {
        ++taken;
      }
    }
    return taken;
  };
  // Before anybody has spoken nothing is known of player 2's hand.
  seen.firstBidder = 1;
  seen.phase = phase::kBid1Opponent;
  const int before = takenShare();
  seen.firstBidder = 2;
  seen.phase = phase::kBuyPending;
  seen.taker = 2;
  const int afterTaking = takenShare();
  // The before count is floored at 10, so afterTaking must reach at least 51 of 1000 even if no
  // hand was taken before.
  EXPECT_GT(afterTaking, 5 * std::max(before, 10));
}

}  // namespace
}  // namespace klondar
