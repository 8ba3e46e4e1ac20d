/*
 * Samples player 2's hidden hand by rejection. A uniform draw of the wanted count from the pool is
 * added to the known cards, then weighted by the deal's evidence. The constructor rebuilds from
 * phase, first bidder and taker the bids player 2 must have made, and whether its exchange and
 * combinations can be judged. Weight uses the combinations as a hard filter and the bids as a
 * product of chances. DrawCards keeps a hand with chance equal to its weight, and Draw turns its
 * cards into a sorted solver hand.
 */
#include "other_hand_sampler.h"

#include <algorithm>

#include "bidding_evaluation.h"
#include "card_sampling.h"
#include "engine/hand.h"
#include "engine/runs.h"

namespace klondar {

namespace {

// Draws tried per sample before falling back to the heaviest hand seen.
constexpr int kDrawAttempts = 300;

bool Holds(const std::vector<CardCode>& cards, CardCode card) {
  return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// The cards in slots 1.., sorted by suit groups with the sequence orders the bidding and
// the combinations are judged on.
struct SequenceHand {
  HandCards cards{};
  HandBytes orders{};

  // Fills slots 1..10 from the list, dropping any cards past ten, with sequence orders and zero
  // points, then sorts under the trump suit; unused slots keep kEmptyCard.
  SequenceHand(const std::vector<CardCode>& list, char trumpSuit) {
    cards.fill(kEmptyCard);
    orders.fill(kEmptyByte);
    HandBytes points{};
    points.fill(kEmptyByte);
    for (std::size_t i = 0; i < list.size() && i < 10; ++i) {
      cards[i + 1] = list[i];
      orders[i + 1] = static_cast<std::uint8_t>(SequenceOrder(list[i].rank));
      points[i + 1] = 0;
    }
    std::uint8_t count = 0;
    SortCards(cards, orders, points, count, trumpSuit);
  }
};

// A value in [0, 1) on a grid of 2^24 steps; a draw of 2^23 gives 0.5.
double Unit(RandomSource& random) {
  constexpr std::uint32_t kSteps = 1u << 24;
  return static_cast<double>(random.Below(kSteps)) / kSteps;
}

}  // namespace

OtherHandSampler::OtherHandSampler(const GameState& seen, const DealRecord& record,
                                   std::vector<CardCode> pool, std::vector<CardCode> known)
    : seen_(seen), record_(record), pool_(std::move(pool)), known_(std::move(known)) {
  // The cards still to draw are player 2's count less the known cards, held between 0 and the pool
  // size: 9 held and 1 known with a pool of 14 gives 8.
  wanted_ = std::clamp(static_cast<int>(seen.handCount[2]) - static_cast<int>(known_.size()), 0,
                       static_cast<int>(pool_.size()));
  turnedUp_ = TurnedUpCard(seen, record);
  const char proposed = turnedUp_.suit;
  const int f = seen.firstBidder;
  // The first bidder as player 2 saw it: 1 when player 2 spoke first.
  const int fbOther = f == 2 ? 1 : 2;
  const std::uint8_t ph = seen.phase;
  const bool n2 = seen.trumpNamedInStage2 != 0;
  const int taker = seen.taker;
  if (ph == phase::kBid1Opponent || ph == phase::kBid1Local) {
    // Player 1 is to speak: player 2 has passed if it spoke first.
    if (f == 2) bids_.push_back({false, 1, kNoSuit});
  } else if (ph == phase::kBid2Opponent || ph == phase::kBid2Local) {
    // In stage 2, player 2 passed the proposed suit in stage 1. If it spoke first, it also passed
    // in stage 2 before player 1 spoke.
    bids_.push_back({false, fbOther, kNoSuit});
    if (f == 2) bids_.push_back({true, 1, kNoSuit});
  } else if (taker == 1 || taker == 2) {
    // Player 2 spoke in stage 1 unless player 1 spoke first and took there. It said the proposed
    // suit only if it took it.
    const bool took1 = taker == 1 && !n2;
    const bool took2 = taker == 2 && !n2;
    if (f == 2 || !took1) bids_.push_back({false, fbOther, took2 ? proposed : kNoSuit});
    // In stage 2, player 2 spoke only if it spoke first or if it named the trump. As taker it
    // named trumpSuit; otherwise it passed.
    if (n2 && (f == 2 || taker == 2)) {
      bids_.push_back({true, fbOther, taker == 2 ? seen.trumpSuit : kNoSuit});
    }
    const CardCode seven = MakeCard(kSeven, seen.trumpSuit);
    // The exchange is judged only when trump came from stage 1 with the option on, the turned-up
    // card was not the seven, player 1 did not take it, and the exchange phase has passed.
    exchangeJudged_ = !n2 && seen.options.optTrumpSevenExchange && turnedUp_ != seven &&
                      record.exchangedBy != 1 && ph >= phase::kCombinationsPending;
    // Combinations can be checked once shown, until the deal or game is over.
    combinationsJudged_ =
        ph >= phase::kCombinationsShown && ph != phase::kDealOver && ph != phase::kGameOver;
  }
}

OtherHandSampler OtherHandSampler::ForPlay(const GameState& seen, const DealRecord& record,
                                           const CardKnowledge& knowledge) {
  // Known cards are those the knowledge places in player 2's slots 1..9. The pool is every card
  // still unseen.
  std::vector<CardCode> known;
  for (int slot = 1; slot <= 9; ++slot) {
    const CardCode card = knowledge.knownHeld[2][slot];
    if (!card.IsEmpty()) known.push_back(card);
  }
  return OtherHandSampler(seen, record, UnseenPool(knowledge), known);
}

OtherHandSampler OtherHandSampler::BeforePlay(const GameState& seen, const DealRecord& record) {
  std::vector<CardCode> known;
  // A card player 2 took in the exchange is known to be there.
  if (record.exchangedBy == 2) known.push_back(record.turnedUp);
  std::vector<CardCode> pool;
  for (int number = 1; number <= 32; ++number) {
    const CardCode card = CardFromNumber(number);
    // Skips the turned-up card at deck[32], player 1's cards and the known card; each other card
    // of the 32 may be player 2's.
    if (card == seen.deck[32] || HandHasCard(seen.hand[1], card) || Holds(known, card)) continue;
    pool.push_back(card);
  }
  return OtherHandSampler(seen, record, pool, known);
}

// This is a partial Fisher–Yates shuffle: step i swaps a random card from positions i onward into
// position i and takes it. The result is a uniform pick without repeats. The constructor's clamp
// keeps wanted_ within the pool.
std::vector<CardCode> OtherHandSampler::UniformDraw(RandomSource& random) const {
  std::vector<CardCode> hand = known_;
  std::vector<CardCode> rest = pool_;
  for (int i = 0; i < wanted_; ++i) {
    const std::size_t j =
        static_cast<std::size_t>(i) + random.Below(static_cast<std::uint32_t>(rest.size() - i));
    std::swap(rest[static_cast<std::size_t>(i)], rest[j]);
    hand.push_back(rest[static_cast<std::size_t>(i)]);
  }
  return hand;
}

// Finds every run the hand holds under the trump order, tracking the strongest and every card in
// one. It then checks them against what the table heard.
bool OtherHandSampler::CombinationsFit(const std::vector<CardCode>& dealtHand) const {
  const SequenceHand hand(dealtHand, seen_.trumpSuit);
  int best = 0;
  std::vector<CardCode> inRuns;
  for (const RunWindow& run : FindRuns(hand.cards, hand.orders)) {
    const CardCode top = hand.cards[run.topSlot];
    best = std::max(best, RunStrength(run.length, top.rank, top.suit == seen_.trumpSuit));
    for (int slot = run.topSlot - run.length + 1; slot <= run.topSlot; ++slot) {
      inRuns.push_back(hand.cards[slot]);
    }
  }
  const int winner = seen_.declarationWinner;
  // With no declaration winner, the hand fits only if it holds no run.
  if (winner == 0) return inRuns.empty();
  if (winner == 2) {
    // Every combination it had was shown.
    if (static_cast<int>(inRuns.size()) != seen_.tableCount) return false;
    for (int i = 1; i <= seen_.tableCount; ++i) {
      if (!Holds(inRuns, seen_.tableCards[i])) return false;
    }
    return true;
  }
  // When player 1 won, player 2 either said nothing, so it must hold no run, or said it had a
  // weaker one. A weaker run must lose to player 1's strongest, and a tie goes to player 1 only
  // when it bid first.
  const bool saidWeaker = seen_.declarations[2][1].kind != kNoDeclaration;
  if (inRuns.empty()) return !saidWeaker;
  if (!saidWeaker) return false;
  int own = 0;
  for (int e = 1; e <= 3; ++e)
    own = std::max(own, static_cast<int>(seen_.declarations[1][e].strength));
  return best < own || (best == own && seen_.firstBidder == 1);
}

double OtherHandSampler::BidChance(const std::vector<CardCode>& dealtHand,
                                   RandomSource& random) const {
  // Nothing to judge: every hand weighs 1.
  if (bids_.empty() && !exchangeJudged_) return 1.0;
  // The hand before the exchange; which three of its cards were bought nobody knows.
  std::vector<CardCode> beforeExchange = dealtHand;
  const CardCode seven = MakeCard(kSeven, seen_.trumpSuit);
  // Undoes the exchange: the turned-up card player 2 took goes back to the trump seven it gave.
  if (record_.exchangedBy == 2) {
    for (CardCode& card : beforeExchange) {
      if (card == record_.turnedUp) card = seven;
    }
  }
  double chance = 1.0;
  // Only a hand that held the seven could exchange. If the standard evaluation's wish differs from
  // what player 2 did, the chance is multiplied by kUnlikelyBid.
  if (exchangeJudged_ && Holds(beforeExchange, seven)) {
    const SequenceHand nine(beforeExchange, seen_.trumpSuit);
    const bool wanted = EvaluateHandForTrump(nine.cards, nine.orders, seen_.trumpSuit, turnedUp_,
                                             true, seen_.firstBidder == 2 ? 1 : 2)
                            .exchangeBetter;
    if (wanted != (record_.exchangedBy == 2)) chance *= kUnlikelyBid;
  }
  if (bids_.empty()) return chance;
  // Random cards are dropped until six remain, the hand the bids were made on: a hand of 9 loses
  // 3.
  std::vector<CardCode> dealt = beforeExchange;
  while (dealt.size() > 6) {
    const std::size_t bought = random.Below(static_cast<std::uint32_t>(dealt.size()));
    dealt.erase(dealt.begin() + static_cast<std::ptrdiff_t>(bought));
  }
  const SequenceHand six(dealt, turnedUp_.suit);
  // Each bid the evaluation would not have said multiplies the chance: two mismatches give 0.05 ×
  // 0.05 = 0.0025.
  for (const Bid& bid : bids_) {
    const char proposed = bid.stage2 ? kNoSuit : turnedUp_.suit;
    const char result =
        EvaluateHandForTrump(six.cards, six.orders, proposed, turnedUp_, true, bid.firstBidder)
            .result;
    if (result != bid.said) chance *= kUnlikelyBid;
  }
  return chance;
}

double OtherHandSampler::Weight(const std::vector<CardCode>& hand, RandomSource& random) const {
  std::vector<CardCode> dealt = hand;
  // Player 2's played cards are added back so the checks see its whole hand.
  dealt.insert(dealt.end(), record_.played[2].begin(), record_.played[2].end());
  if (combinationsJudged_ && !CombinationsFit(dealt)) return 0.0;
  return BidChance(dealt, random);
}

std::vector<CardCode> OtherHandSampler::DrawCards(RandomSource& random) const {
  std::vector<CardCode> best;
  double bestWeight = -1.0;
  // A hand of weight w is kept with chance w, and at once if w is 1 or more. The others are
  // remembered by weight, so if every draw weighs 0, the first one drawn is returned.
  for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
    std::vector<CardCode> hand = UniformDraw(random);
    const double weight = Weight(hand, random);
    if (weight > 0.0 && (weight >= 1.0 || Unit(random) < weight)) return hand;
    if (weight > bestWeight) {
      bestWeight = weight;
      best = std::move(hand);
    }
  }
  // Evidence that nearly no hand fits (a player who bids by other rules): the likeliest
  // hand seen.
  return best;
}

SolverHand OtherHandSampler::Draw(RandomSource& random) const {
  SolverHand hand;
  hand.cards.fill(kEmptyCard);
  hand.orders.fill(kEmptyByte);
  hand.points.fill(kEmptyByte);
  int slot = 1;
  // Slots 1..9 take the drawn cards, with trick orders and points under the state's trump; cards
  // past nine are dropped.
  for (const CardCode card : DrawCards(random)) {
    if (slot > 9) break;
    hand.cards[slot] = card;
    hand.orders[slot] = TrickOrder(card, seen_.trumpSuit);
    hand.points[slot] = TrickPoints(card, seen_.trumpSuit);
    ++slot;
  }
  std::uint8_t count = 0;
  SortCards(hand.cards, hand.orders, hand.points, count, kNoSuit);
  return hand;
}

}  // namespace klondar
