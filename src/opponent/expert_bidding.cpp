#include "expert_bidding.h"

#include <algorithm>
#include <optional>

#include "bidding_evaluation.h"
#include "deal_playout.h"
#include "engine/hand.h"
#include "other_hand_sampler.h"

namespace klondar {

namespace {

std::vector<CardCode> OwnCards(const GameState& seen) {
  std::vector<CardCode> cards;
  for (int slot = 1; slot <= 10; ++slot) {
    if (!seen.hand[1][slot].IsEmpty()) cards.push_back(seen.hand[1][slot]);
  }
  return cards;
}

// Player 2's bid by the standard evaluation of its six dealt cards.
char ModelBid(const std::vector<CardCode>& six, char proposed, CardCode turnedUp,
              int firstBidderSeenBy2) {
  HandCards cards{};
  HandBytes orders{};
  HandBytes points{};
  cards.fill(kEmptyCard);
  orders.fill(kEmptyByte);
  points.fill(kEmptyByte);
  for (std::size_t i = 0; i < six.size(); ++i) {
    cards[i + 1] = six[i];
    orders[i + 1] = static_cast<std::uint8_t>(SequenceOrder(six[i].rank));
  }
  std::uint8_t count = 0;
  SortCards(cards, orders, points, count, turnedUp.suit);
  const char result =
      EvaluateHandForTrump(cards, orders, proposed, turnedUp, true, firstBidderSeenBy2).result;
  // The turned-up suit cannot be named in stage 2.
  return proposed == kNoSuit && result == turnedUp.suit ? kNoSuit : result;
}

// One dealing of the unseen cards with the outcomes of the contracts it is asked about.
class Dealing {
 public:
  Dealing(const GameState& seen, const std::vector<CardCode>& own,
          const std::vector<CardCode>& other, const std::vector<CardCode>& rest, CardCode turnedUp,
          DealSolver& solver)
      : seen_(seen), other6_(other), turnedUp_(turnedUp), solver_(solver) {
    deal_.hands[1] = own;
    deal_.hands[2] = other;
    deal_.hands[1].insert(deal_.hands[1].end(), rest.begin(), rest.begin() + 3);
    deal_.hands[2].insert(deal_.hands[2].end(), rest.begin() + 3, rest.begin() + 6);
    deal_.firstBidder = seen.firstBidder;
    deal_.turnedUp = turnedUp;
    deal_.options = seen.options;
  }

  // Player 1's outcome when `taker` plays the suit.
  int Outcome(char suit, int taker) {
    std::optional<int>& known = outcomes_[SuitIndex(suit)][taker];
    if (!known) {
      deal_.trumpSuit = suit;
      deal_.taker = taker;
      deal_.exchangeOffered = suit == turnedUp_.suit && seen_.options.optTrumpSevenExchange;
      known = PlayOutDeal(deal_, solver_);
    }
    return *known;
  }

  char OtherBids(bool stage2) const {
    return ModelBid(other6_, stage2 ? kNoSuit : turnedUp_.suit, turnedUp_,
                    seen_.firstBidder == 2 ? 1 : 2);
  }

 private:
  const GameState& seen_;
  std::vector<CardCode> other6_;
  CardCode turnedUp_;
  DealSolver& solver_;
  DealToPlay deal_;
  std::array<std::array<std::optional<int>, 3>, 5> outcomes_{};
};

// Player 1's later choice between naming a suit and passing, taken on the dealings that
// reach it: the option with the best sum there.
struct ChoiceNode {
  std::array<double, 5> sums{};  // 0 pass, 1..4 suits
  std::array<bool, 5> open{};

  double Best() const {
    double best = sums[0];
    for (int s = 1; s <= 4; ++s) {
      if (open[s]) best = std::max(best, sums[s]);
    }
    return best;
  }
};

// Stage 2 with player 1 to name a suit or pass; `passValue` is the outcome of its pass.
void AddStage2Choices(Dealing& dealing, char turnedSuit, int passValue, ChoiceNode& node) {
  node.sums[0] += passValue;
  for (int s = 1; s <= 4; ++s) {
    if (kSuits[s] == turnedSuit) continue;
    node.open[s] = true;
    node.sums[s] += dealing.Outcome(kSuits[s], 1);
  }
}

// The outcome of player 2 naming a suit or passing in stage 2 when player 1 passed before.
int OtherStage2(Dealing& dealing) {
  const char named = dealing.OtherBids(true);
  return IsSuit(named) ? dealing.Outcome(named, 2) : 0;
}

}  // namespace

ExpertBidDecision DecideExpertBid(const GameState& seen, const DealRecord& record,
                                  RandomSource& random, DealSolver& solver,
                                  const ExpertBudget& budget) {
  ExpertBidDecision decision;
  const bool stage2 = seen.phase == phase::kBid2Opponent || seen.phase == phase::kBid2Local;
  const CardCode turnedUp = seen.deck[32];
  const char proposed = turnedUp.suit;
  const std::vector<CardCode> own = OwnCards(seen);
  const OtherHandSampler sampler = OtherHandSampler::BeforePlay(seen, record);

  std::array<double, 5> sums{};  // what each choice open now brings in all
  ChoiceNode later;              // player 1's stage-2 choice after its stage-1 pass
  double passFixed = 0;          // the pass's outcome where no choice of player 1 follows
  const BudgetClock clock(budget);
  while (clock.More(decision.samples)) {
    const std::vector<CardCode> other = sampler.DrawCards(random);
    std::vector<CardCode> rest;
    for (const CardCode card : sampler.Pool()) {
      if (std::find(other.begin(), other.end(), card) == other.end()) rest.push_back(card);
    }
    for (int i = 0; i < 6; ++i) {
      const std::size_t j =
          static_cast<std::size_t>(i) + random.Below(static_cast<std::uint32_t>(rest.size()) - i);
      std::swap(rest[static_cast<std::size_t>(i)], rest[j]);
    }
    Dealing dealing(seen, own, other, rest, turnedUp, solver);
    ++decision.samples;
    if (!stage2) {
      sums[SuitIndex(proposed)] += dealing.Outcome(proposed, 1);
      if (seen.firstBidder == 1) {
        if (dealing.OtherBids(false) == proposed) {
          passFixed += dealing.Outcome(proposed, 2);
        } else {
          AddStage2Choices(dealing, proposed, OtherStage2(dealing), later);
        }
      } else {
        const char named = dealing.OtherBids(true);
        if (IsSuit(named)) {
          passFixed += dealing.Outcome(named, 2);
        } else {
          AddStage2Choices(dealing, proposed, 0, later);
        }
      }
    } else {
      for (int s = 1; s <= 4; ++s) {
        if (kSuits[s] != proposed) sums[s] += dealing.Outcome(kSuits[s], 1);
      }
      // Player 2 speaks after a pass only when player 1 spoke first.
      if (seen.firstBidder == 1) sums[0] += OtherStage2(dealing);
    }
  }

  const double n = std::max(decision.samples, 1);
  if (!stage2) {
    sums[0] = passFixed + later.Best();
    decision.valid[SuitIndex(proposed)] = true;
  } else {
    for (int s = 1; s <= 4; ++s) decision.valid[s] = kSuits[s] != proposed;
  }
  decision.valid[0] = true;
  decision.suit = kNoSuit;
  double best = sums[0] / n;
  for (int s = 0; s <= 4; ++s) {
    if (!decision.valid[s]) continue;
    decision.mean[s] = sums[s] / n;
    if (s > 0 && decision.mean[s] > best) {
      best = decision.mean[s];
      decision.suit = kSuits[s];
    }
  }
  return decision;
}

bool ExpertWantsSevenExchange(const GameState& seen, const DealRecord& record, RandomSource& random,
                              DealSolver& solver, const ExpertBudget& budget) {
  const CardCode seven = MakeCard(kSeven, seen.trumpSuit);
  const CardCode turnedUp = seen.deck[32];
  std::vector<CardCode> kept = OwnCards(seen);
  if (std::find(kept.begin(), kept.end(), seven) == kept.end()) return false;
  std::vector<CardCode> exchanged = kept;
  *std::find(exchanged.begin(), exchanged.end(), seven) = turnedUp;

  const OtherHandSampler sampler = OtherHandSampler::BeforePlay(seen, record);
  DealToPlay deal;
  deal.trumpSuit = seen.trumpSuit;
  deal.taker = seen.taker;
  deal.firstBidder = seen.firstBidder;
  deal.turnedUp = turnedUp;
  deal.options = seen.options;
  double gain = 0;
  const BudgetClock clock(budget);
  for (int samples = 0; clock.More(samples); ++samples) {
    deal.hands[2] = sampler.DrawCards(random);
    deal.hands[1] = exchanged;
    gain += PlayOutDeal(deal, solver);
    deal.hands[1] = kept;
    gain -= PlayOutDeal(deal, solver);
  }
  return gain >= 0;
}

}  // namespace klondar
