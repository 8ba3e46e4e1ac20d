/*
 * Solves the remaining tricks of a two-player deal exactly, from the contract holder's side. Hands
 * are bitsets over solver::CardTable indices, with side 0 the holder and side 1 the defender. Once
 * no bella can be scored, LeadShare and AnswerShare search only the holder's share of the
 * remaining card points, cached in shares_. Until then, LeadValue and AnswerValue carry both
 * totals and bella, cached in values_. ValueByShare turns a window on the final value into a
 * window on the share, because FinalValue never falls as the share grows. Solve rebuilds the card
 * table and clears both caches only when the rules change, then values each legal card of player
 * 1.
 */
#include "deal_solver.h"

#include <algorithm>

namespace klondar {

namespace {

using solver::Bit;
using solver::Bounds;
using solver::CardCount;
using solver::CardIndex;
using solver::CardSet;
using solver::CardTable;
using solver::LowestCard;
using solver::PositionKey;

constexpr int kInfinity = 10'000;
constexpr int kLastTrickBonus = 10;
constexpr int kBellaPoints = 20;
// Table sizes by the cards in player 1's hand: the trees grow fast with the cards, and
// a decision with few cards solves hundreds of small samples.
int ShareBucketBits(int cards) { return std::clamp(2 * cards, 6, 14); }

// The contract holder's result for the final points of both sides.
int FinalValue(int holder, int defenders) {
  // With holder 90 and defenders 72 the result is 18; at 81 each it is -81; with 80 against 82 it
  // is -162. For a fixed total of points this never falls as the holder's points grow, which
  // ValueByShare relies on.
  if (holder == defenders) return -defenders;
  if (holder < defenders) return -(holder + defenders);
  return holder - defenders;
}

// Up to nine candidate cards, best first.
class MoveList {
 public:
  // Keeps scores descending by insertion. An equal score goes after those already present, because
  // the comparison is strict. The list has room for nine, one hand's cards.
  void Add(int card, int score) {
    int at = size_;
    while (at > 0 && scores_[at - 1] < score) {
      cards_[at] = cards_[at - 1];
      scores_[at] = scores_[at - 1];
      --at;
    }
    cards_[at] = card;
    scores_[at] = score;
    ++size_;
  }
  int Size() const { return size_; }
  int operator[](int i) const { return cards_[i]; }

 private:
  int cards_[9] = {};
  int scores_[9] = {};
  int size_ = 0;
};

PositionKey KeyOf(CardSet holder, CardSet defender, std::uint32_t extra) {
  // The holder's cards fill the low 32 bits and the defender's the high ones, so card indices stay
  // below 32.
  return {holder | (std::uint64_t{defender} << 32), extra};
}

// Bounds on the value from a fail-soft result in the window (alpha, beta).
Bounds BoundsOf(int best, int alpha, int beta, int lowest, int highest, int bestCard) {
  // Each bound starts at the given limit. A best above alpha is a lower bound and a best below
  // beta is an upper bound; inside the window both hold, so the value is exact. For window (10,
  // 20): best 15 gives [15, 15], best 25 gives [25, highest] and best 5 gives [lowest, 5].
  Bounds bounds{static_cast<std::int16_t>(lowest), static_cast<std::int16_t>(highest),
                static_cast<std::int8_t>(bestCard)};
  if (best > alpha) bounds.lower = static_cast<std::int16_t>(best);
  if (best < beta) bounds.upper = static_cast<std::int16_t>(best);
  return bounds;
}

// Leads that no answer can beat first, the richest of them first; then low leads.
void OrderLeads(const CardTable& cards, CardSet own, CardSet opponent, int hint, MoveList& moves) {
  // Only the cards Representatives returns are tried.
  const CardSet candidates = cards.Representatives(own, own, opponent);
  for (CardSet rest = candidates; rest != 0; rest &= rest - 1) {
    const int card = LowestCard(rest);
    int score;
    if (card == hint) {
      score = 1000;
    } else {
      bool beaten = false;
      for (CardSet answers = cards.AnswerMoves(opponent, card); answers != 0;
           answers &= answers - 1) {
        if (cards.Beats(LowestCard(answers), card)) {
          beaten = true;
          break;
        }
      }
      // Unbeatable leads score 100 plus their points; beatable ones score minus their points, so
      // cheap ones come first. An unbeatable 11-point card scores 111, a beatable 10-point card
      // -10 and a beatable 0-point card 0. The table's hint scores 1000 and leads.
      score = beaten ? -cards.Points(card) : 100 + cards.Points(card);
    }
    moves.Add(card, score);
  }
}

// Answers that take the trick first, the richest first; then the cheapest.
void OrderAnswers(const CardTable& cards, CardSet own, CardSet leaderHand, int led,
                  MoveList& moves) {
  const CardSet candidates =
      cards.Representatives(cards.AnswerMoves(own, led), own, leaderHand | Bit(led));
  for (CardSet rest = candidates; rest != 0; rest &= rest - 1) {
    const int card = LowestCard(rest);
    const int points = cards.Points(card);
    // An answer that takes the trick scores 100 plus its points, before every answer that loses
    // it.
    moves.Add(card, cards.Beats(card, led) ? 100 + points : -points);
  }
}

}  // namespace

// Returns the holder's card points from the tricks still to play, with the last-trick bonus, when
// side leader leads. The holder maximises and the defender minimises.
int DealSolver::LeadShare(CardSet holder, CardSet defender, int leader, int alpha, int beta) {
  const CardTable& cards = *cards_;
  const CardSet own = leader == 0 ? holder : defender;
  const CardSet opponent = leader == 0 ? defender : holder;
  // With one card each, the last trick is worked out directly.
  if (CardCount(own) == 1) {
    const int led = LowestCard(own);
    const int answer = LowestCard(opponent);
    const int winner = cards.Beats(answer, led) ? 1 - leader : leader;
    return winner == 0 ? cards.Points(led) + cards.Points(answer) + kLastTrickBonus : 0;
  }
  const int remaining = cards.Points(holder | defender) + kLastTrickBonus;
  // The share lies between 0 and remaining, so a window beyond either end is already decided.
  if (alpha >= remaining) return remaining;
  if (beta <= 0) return 0;

  const PositionKey key = KeyOf(holder, defender, static_cast<std::uint32_t>(leader));
  int hint = -1;
  if (const Bounds* known = shares_.Find(key)) {
    // Equal bounds mean the stored value is exact. Otherwise the stored bounds narrow the window
    // and the stored best card is tried first.
    if (known->lower >= beta || known->lower == known->upper) return known->lower;
    if (known->upper <= alpha) return known->upper;
    alpha = std::max<int>(alpha, known->lower);
    beta = std::min<int>(beta, known->upper);
    hint = known->best;
  }

  MoveList moves;
  OrderLeads(cards, own, opponent, hint, moves);
  const bool maximise = leader == 0;
  int best = maximise ? -kInfinity : kInfinity;
  int bestCard = -1;
  int low = alpha;
  int high = beta;
  for (int i = 0; i < moves.Size() && low < high; ++i) {
    const int card = moves[i];
    const CardSet rest = own & ~Bit(card);
    // After the lead, the other side answers.
    const int value = leader == 0 ? AnswerShare(rest, defender, 1, card, low, high)
                                  : AnswerShare(holder, rest, 0, card, low, high);
    if (maximise ? value > best : value < best) {
      best = value;
      bestCard = card;
      if (maximise) {
        low = std::max(low, best);
      } else {
        high = std::min(high, best);
      }
    }
  }
  // The bounds are taken against the window as it was before the moves narrowed low and high, as a
  // fail-soft result requires.
  shares_.Store(key, CardCount(own), BoundsOf(best, alpha, beta, 0, remaining, bestCard));
  return best;
}

// Completes a trick and adds its points to the holder when the holder wins it. The window is
// shifted by that gain for the next lead: window (30, 50) with a gain of 14 searches (16, 36). No
// table is used here.
int DealSolver::AnswerShare(CardSet holder, CardSet defender, int answerer, int led, int alpha,
                            int beta) {
  const CardTable& cards = *cards_;
  const CardSet own = answerer == 0 ? holder : defender;
  const CardSet leaderHand = answerer == 0 ? defender : holder;
  const bool last = CardCount(own) == 1;
  if (!last) {
    // remaining counts the card already led.
    const int remaining = cards.Points(holder | defender) + cards.Points(led) + kLastTrickBonus;
    if (alpha >= remaining) return remaining;
    if (beta <= 0) return 0;
  }

  MoveList moves;
  OrderAnswers(cards, own, leaderHand, led, moves);
  const bool maximise = answerer == 0;
  int best = maximise ? -kInfinity : kInfinity;
  int low = alpha;
  int high = beta;
  for (int i = 0; i < moves.Size() && low < high; ++i) {
    const int card = moves[i];
    const int winner = cards.Beats(card, led) ? answerer : 1 - answerer;
    const int trick = cards.Points(led) + cards.Points(card) + (last ? kLastTrickBonus : 0);
    const int gain = winner == 0 ? trick : 0;
    int value = gain;
    if (!last) {
      const CardSet rest = own & ~Bit(card);
      value += answerer == 0 ? LeadShare(rest, defender, winner, low - gain, high - gain)
                             : LeadShare(holder, rest, winner, low - gain, high - gain);
    }
    if (maximise ? value > best : value < best) {
      best = value;
      if (maximise) {
        low = std::max(low, best);
      } else {
        high = std::min(high, best);
      }
    }
  }
  return best;
}

int DealSolver::ValueByShare(CardSet holder, CardSet defender, int mover, int led, int holderPoints,
                             int defenderPoints, int alpha, int beta) {
  const CardTable& cards = *cards_;
  // Here no bella can come, so the final value depends only on the holder's share of remaining.
  // For example, holder 40, defender 50 and remaining 72 give valueOf(s) = FinalValue(40+s,
  // 122-s). That is -162 up to s = 40, -81 at 41 and 2s-82 from 42 on.
  const int remaining =
      cards.Points(holder | defender) + (led >= 0 ? cards.Points(led) : 0) + kLastTrickBonus;
  const auto valueOf = [&](int share) {
    return FinalValue(holderPoints + share, defenderPoints + remaining - share);
  };
  const int lowest = valueOf(0);
  const int highest = valueOf(remaining);
  if (beta <= lowest) return lowest;
  if (alpha >= highest) return highest;
  // The value does not fall as the share grows: the largest share worth at most alpha
  // (or worth no more than the least possible value, which is then exact) and the
  // smallest share worth at least beta bound the window on the share.
  const auto largestAtMost = [&](int bound) {
    int lo = -1;
    int hi = remaining;
    while (lo < hi) {
      const int mid = (lo + hi + 1) / 2;
      if (valueOf(mid) <= bound) {
        lo = mid;
      } else {
        hi = mid - 1;
      }
    }
    return lo;
  };
  const auto smallestAtLeast = [&](int bound) {
    int lo = 0;
    int hi = remaining + 1;
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      if (valueOf(mid) >= bound) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    return lo;
  };
  // With alpha 0 and beta 10 in that example, shareAlpha is 41 (value -81) and shareBeta is 46
  // (value 10). smallestAtLeast gives remaining+1 when no share reaches beta.
  const int shareAlpha = largestAtMost(std::max(alpha, lowest));
  const int shareBeta = smallestAtLeast(beta);
  const int share = led >= 0 ? AnswerShare(holder, defender, mover, led, shareAlpha, shareBeta)
                             : LeadShare(holder, defender, mover, shareAlpha, shareBeta);
  // A fail-soft share outside its window still maps to a bound of the same kind, because valueOf
  // is monotone.
  return valueOf(share);
}

int DealSolver::LeadValue(CardSet holder, CardSet defender, int leader, int holderPoints,
                          int defenderPoints, int alpha, int beta) {
  const CardTable& cards = *cards_;
  // Once no bella can be scored, this hands over to the cheaper share search.
  if (!cards.BellaPossible(holder, defender)) {
    return ValueByShare(holder, defender, leader, -1, holderPoints, defenderPoints, alpha, beta);
  }
  const CardSet own = leader == 0 ? holder : defender;
  const CardSet opponent = leader == 0 ? defender : holder;
  const PositionKey key =
      KeyOf(holder, defender,
            static_cast<std::uint32_t>(leader) | static_cast<std::uint32_t>(holderPoints) << 1 |
                static_cast<std::uint32_t>(defenderPoints) << 16);
  int hint = -1;
  if (const Bounds* known = values_.Find(key)) {
    if (known->lower >= beta || known->lower == known->upper) return known->lower;
    if (known->upper <= alpha) return known->upper;
    alpha = std::max<int>(alpha, known->lower);
    beta = std::min<int>(beta, known->upper);
    hint = known->best;
  }

  MoveList moves;
  OrderLeads(cards, own, opponent, hint, moves);
  const bool maximise = leader == 0;
  int best = maximise ? -kInfinity : kInfinity;
  int bestCard = -1;
  int low = alpha;
  int high = beta;
  for (int i = 0; i < moves.Size() && low < high; ++i) {
    const int card = moves[i];
    const CardSet rest = own & ~Bit(card);
    // A leading card always scores its bella here. An answering card scores it only when
    // bellaFirstHandOnly is off.
    const int bella = cards.IsBella(card, rest) ? kBellaPoints : 0;
    const int value =
        leader == 0
            ? AnswerValue(rest, defender, 1, card, holderPoints + bella, defenderPoints, low, high)
            : AnswerValue(holder, rest, 0, card, holderPoints, defenderPoints + bella, low, high);
    if (maximise ? value > best : value < best) {
      best = value;
      bestCard = card;
      if (maximise) {
        low = std::max(low, best);
      } else {
        high = std::min(high, best);
      }
    }
  }
  // The value is not bounded in advance, so the limits are ±kInfinity.
  values_.Store(key, CardCount(own), BoundsOf(best, alpha, beta, -kInfinity, kInfinity, bestCard));
  return best;
}

// Plays the answer, credits the trick and any bella, and ends with FinalValue on the last trick.
// Otherwise the trick's winner leads next. No table is used here.
int DealSolver::AnswerValue(CardSet holder, CardSet defender, int answerer, int led,
                            int holderPoints, int defenderPoints, int alpha, int beta) {
  const CardTable& cards = *cards_;
  if (!cards.BellaPossible(holder, defender)) {
    return ValueByShare(holder, defender, answerer, led, holderPoints, defenderPoints, alpha, beta);
  }
  const CardSet own = answerer == 0 ? holder : defender;
  const CardSet leaderHand = answerer == 0 ? defender : holder;
  const bool last = CardCount(own) == 1;

  MoveList moves;
  OrderAnswers(cards, own, leaderHand, led, moves);
  const bool maximise = answerer == 0;
  int best = maximise ? -kInfinity : kInfinity;
  int low = alpha;
  int high = beta;
  for (int i = 0; i < moves.Size() && low < high; ++i) {
    const int card = moves[i];
    const CardSet rest = own & ~Bit(card);
    const int bella =
        !cards.rules().bellaFirstHandOnly && cards.IsBella(card, rest) ? kBellaPoints : 0;
    int holderNow = holderPoints + (answerer == 0 ? bella : 0);
    int defenderNow = defenderPoints + (answerer == 1 ? bella : 0);
    const int winner = cards.Beats(card, led) ? answerer : 1 - answerer;
    const int trick = cards.Points(led) + cards.Points(card) + (last ? kLastTrickBonus : 0);
    (winner == 0 ? holderNow : defenderNow) += trick;
    int value;
    if (last) {
      value = FinalValue(holderNow, defenderNow);
    } else if (answerer == 0) {
      value = LeadValue(rest, defender, winner, holderNow, defenderNow, low, high);
    } else {
      value = LeadValue(holder, rest, winner, holderNow, defenderNow, low, high);
    }
    if (maximise ? value > best : value < best) {
      best = value;
      if (maximise) {
        low = std::max(low, best);
      } else {
        high = std::min(high, best);
      }
    }
  }
  return best;
}

SlotValues DealSolver::Solve(const SolverPosition& position) {
  const char trumpSuit = position.trumpSuit;
  const solver::Rules rules{SuitIndex(trumpSuit) - 1, position.pruning, position.optMustOvertrump,
                            position.optBellaFirstHandOnly};
  // Both caches depend on the rules, so they are cleared only when the table is built for new
  // rules. Otherwise they carry over between calls.
  if (!cards_ || !(cards_->rules() == rules)) {
    cards_.emplace(rules);
    shares_.Clear();
    values_.Clear();
  }
  const CardTable& cards = *cards_;

  SlotValues result;
  result.fill(kNotEvaluated);
  // Side 0 is the contract holder, so player 1 is side 0 only when it is the taker.
  const int side1 = position.taker == 1 ? 0 : 1;  // player 1's side
  std::array<CardSet, 2> hands{};
  std::array<int, 10> slotCard{};
  int held = 0;
  for (int p = 1; p <= 2; ++p) {
    const int side = p == 1 ? side1 : 1 - side1;
    for (int slot = 1; slot <= 9; ++slot) {
      const int card = CardIndex(position.hands[p].cards[slot], trumpSuit);
      // slotCard maps player 1's slots to card indices; an empty slot gives a negative index.
      if (p == 1) slotCard[slot] = card;
      if (card < 0) continue;
      hands[side] |= Bit(card);
      ++held;
    }
  }
  // At trick position 2 the opponent has led trick[1] and player 1 answers.
  const int led = position.trickPos == 2 ? CardIndex(position.trick[1], trumpSuit) : -1;
  const CardSet own = hands[side1];
  // The search takes a card from each hand per trick and looks at the lowest card of a
  // hand it believes not empty: hands that cannot meet in a deal (player 2 without its
  // share of cards, a card held twice) get no values rather than numbers read from beyond
  // the card tables.
  const CardSet all = hands[0] | hands[1] | (led >= 0 ? Bit(led) : 0);
  const int ownCount = CardCount(own);
  // For example, player 1 holding 5 cards with a card led needs 4 for player 2 and 10 distinct
  // cards in all.
  if (ownCount == 0 || CardCount(hands[1 - side1]) != ownCount - (led >= 0 ? 1 : 0) ||
      CardCount(all) != held + (led >= 0 ? 1 : 0)) {
    return result;
  }
  shares_.Reserve(ShareBucketBits(CardCount(own)));
  values_.Reserve(ShareBucketBits(CardCount(own)) - 1);
  const CardSet others = hands[1 - side1] | (led >= 0 ? Bit(led) : 0);
  const CardSet moves = led >= 0 ? cards.AnswerMoves(own, led) : own;
  // Points are indexed by player; 3 - taker is the other player.
  const int holderPoints = position.points[position.taker];
  const int defenderPoints = position.points[3 - position.taker];

  // The value of playing the card, for the contract holder.
  const auto valueOfPlaying = [&](int card) {
    const CardSet rest = own & ~Bit(card);
    std::array<CardSet, 2> after = hands;
    after[side1] = rest;
    std::array<int, 2> points = {holderPoints, defenderPoints};
    const bool bellaCounts = led < 0 || !rules.bellaFirstHandOnly;
    if (bellaCounts && cards.IsBella(card, rest)) points[side1] += kBellaPoints;
    // When leading, the defender or holder on the other side answers next.
    if (led < 0) {
      return AnswerValue(after[0], after[1], 1 - side1, card, points[0], points[1], -kInfinity,
                         kInfinity);
    }
    const int winner = cards.Beats(card, led) ? side1 : 1 - side1;
    points[winner] += cards.Points(led) + cards.Points(card);
    // Playing the last card ends the deal with the last-trick bonus.
    if (rest == 0) {
      points[winner] += kLastTrickBonus;
      return FinalValue(points[0], points[1]);
    }
    return LeadValue(after[0], after[1], winner, points[0], points[1], -kInfinity, kInfinity);
  };

  // Lower cards first, so that an equivalent higher card takes the value found.
  std::array<int, 32> byCard{};
  for (CardSet rest = moves; rest != 0; rest &= rest - 1) {
    const int card = LowestCard(rest);
    // Cards are taken lowest first, so a lower equivalent card that is itself legal already has
    // its value.
    const int lower = cards.EquivalentBelow(card, own, others);
    const bool copied = lower >= 0 && (moves & Bit(lower)) != 0;
    byCard[static_cast<std::size_t>(card)] =
        copied ? byCard[static_cast<std::size_t>(lower)] : valueOfPlaying(card);
  }
  for (int slot = 1; slot <= 9; ++slot) {
    const int card = slotCard[slot];
    if (card < 0 || (moves & Bit(card)) == 0) continue;
    const int value = byCard[static_cast<std::size_t>(card)];
    // Values are from player 1's side, negated when player 1 defends. Empty or illegal slots stay
    // kNotEvaluated.
    result[slot] = side1 == 0 ? value : -value;
  }
  return result;
}

SlotValues SolvePosition(const SolverPosition& position) {
  // A fresh solver each time, so no cache is shared between calls.
  DealSolver solver;
  return solver.Solve(position);
}

}  // namespace klondar
