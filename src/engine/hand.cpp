/*
 * These functions query one player's hand, which is held as three parallel slot arrays: card,
 * order value and points. The queries look only at slots 1..9 and share SearchByOrder, which walks
 * the order values from one end inwards and takes the lowest matching slot. SortCards rebuilds
 * slots 1..10 in the suit groups given by SuitGroupOrder and counts the cards. The PutCard writers
 * keep the three arrays in step for any slot.
 */
#include "hand.h"

namespace klondar {

namespace {

// Slot 10 is left out of every query, while SortCards does cover it.
constexpr int kLastQuerySlot = 9;

// Finds the first slot (1..9) of the given suit filter holding the order value, trying
// values from the extreme inwards; between equal values the lower slot wins.
template <typename Accept>
int SearchByOrder(const HandCards& hand, const HandBytes& orders, bool highestFirst,
                  Accept accept) {
  // Only order values 1..8 are tried. For example, with highestFirst, step 0 looks for value 8 and
  // step 7 for value 1.
  for (int step = 0; step < 8; ++step) {
    const int value = highestFirst ? 8 - step : 1 + step;
    for (int slot = 1; slot <= kLastQuerySlot; ++slot) {
      if (hand[slot].IsEmpty() || orders[slot] != value) continue;
      // Because slots are scanned in ascending order, the lower slot wins between two cards of
      // equal value.
      if (accept(hand[slot])) return slot;
    }
  }
  return 0;
}

}  // namespace

bool HandHasSuit(const HandCards& hand, char suit) {
  for (int slot = 1; slot <= kLastQuerySlot; ++slot) {
    if (!hand[slot].IsEmpty() && hand[slot].suit == suit) return true;
  }
  return false;
}

bool HandHasCard(const HandCards& hand, CardCode code) { return HandCardSlot(hand, code) != 0; }

int HandCardSlot(const HandCards& hand, CardCode code) {
  // An empty code returns 0 at once, so it never matches an empty slot.
  if (code.IsEmpty()) return 0;
  int found = 0;
  for (int slot = 1; slot <= kLastQuerySlot; ++slot) {
    // The scan does not stop at the first match. For example, a code held in slots 2 and 5 gives
    // 5.
    if (hand[slot] == code) found = slot;
  }
  return found;
}

int HighestOrderInSuit(const HandCards& hand, const HandBytes& orders, char suit) {
  const int slot = HighestSlotInSuit(hand, orders, suit);
  return slot == 0 ? 0 : orders[slot];
}

int HighestSlotInSuit(const HandCards& hand, const HandBytes& orders, char suit) {
  return SearchByOrder(hand, orders, true, [suit](CardCode c) { return c.suit == suit; });
}

int LowestSlotInSuit(const HandCards& hand, const HandBytes& orders, char suit) {
  return SearchByOrder(hand, orders, false, [suit](CardCode c) { return c.suit == suit; });
}

int HighestSlotOutsideSuit(const HandCards& hand, const HandBytes& orders, char suit) {
  const int outside =
      SearchByOrder(hand, orders, true, [suit](CardCode c) { return c.suit != suit; });
  if (outside != 0) return outside;
  // When every card is of the suit, the second search accepts any card. It still returns 0 for an
  // empty hand.
  return SearchByOrder(hand, orders, true, [](CardCode) { return true; });
}

int LowestSlot(const HandCards& hand, const HandBytes& orders) {
  return SearchByOrder(hand, orders, false, [](CardCode) { return true; });
}

const char* SuitGroupOrder(char trumpSuit) {
  // The trump suit is always last in each list. For spades the order is hearts, clubs, diamonds,
  // spades. SortCards reads only the first four entries, so the trailing 0 is not used there.
  static const char kForSpades[] = {kHearts, kClubs, kDiamonds, kSpades, 0};
  static const char kForClubs[] = {kHearts, kSpades, kDiamonds, kClubs, 0};
  static const char kForDiamonds[] = {kClubs, kHearts, kSpades, kDiamonds, 0};
  static const char kForHearts[] = {kClubs, kDiamonds, kSpades, kHearts, 0};
  switch (trumpSuit) {
    case kClubs:
      return kForClubs;
    case kDiamonds:
      return kForDiamonds;
    case kHearts:
      return kForHearts;
    default:
      return kForSpades;
  }
}

void SortCards(HandCards& hand, HandBytes& orders, HandBytes& points, std::uint8_t& count,
               char trumpSuit) {
  HandCards sortedCards;
  HandBytes sortedOrders{};
  HandBytes sortedPoints{};
  int next = 1;
  const char* groups = SuitGroupOrder(trumpSuit);
  for (int g = 0; g < 4; ++g) {
    // A card is kept only if its order is 1..9 and its suit is one of the four groups. A card that
    // fails this is not copied, and so it leaves the hand.
    for (int value = 1; value <= 9; ++value) {
      for (int slot = 1; slot <= 10; ++slot) {
        if (hand[slot].IsEmpty() || hand[slot].suit != groups[g] || orders[slot] != value) {
          continue;
        }
        sortedCards[next] = hand[slot];
        sortedOrders[next] = orders[slot];
        sortedPoints[next] = points[slot];
        ++next;
      }
    }
  }
  // For example, nine cards leave next at 10, so count is 9.
  count = static_cast<std::uint8_t>(next - 1);
  for (; next <= 10; ++next) {
    sortedCards[next] = kEmptyCard;
    sortedOrders[next] = kEmptyByte;
    sortedPoints[next] = kEmptyByte;
  }
  // The result is built apart and copied back afterwards, because writing into hand in place would
  // overwrite slots not yet read. Slot 0 is not touched.
  for (int slot = 1; slot <= 10; ++slot) {
    hand[slot] = sortedCards[slot];
    orders[slot] = sortedOrders[slot];
    points[slot] = sortedPoints[slot];
  }
}

void PutCard(GameState& state, int player, int slot, CardCode card, std::uint8_t order,
             std::uint8_t points) {
  state.hand[player][slot] = card;
  state.handOrder[player][slot] = order;
  state.handPoints[player][slot] = points;
}

void EmptySlot(GameState& state, int player, int slot) {
  PutCard(state, player, slot, kEmptyCard, kEmptyByte, kEmptyByte);
}

void PutCardPlain(GameState& state, int player, int slot, CardCode card) {
  // The order and points come from the rank alone, so the trump suit has no effect on them.
  PutCard(state, player, slot, card, static_cast<std::uint8_t>(SequenceOrder(card.rank)),
          PlainPoints(card.rank));
}

void SortHand(GameState& state, int player) {
  // handCount is refreshed by the sort, using the current trump suit.
  SortCards(state.hand[player], state.handOrder[player], state.handPoints[player],
            state.handCount[player], state.trumpSuit);
}

// subspan(1) skips slot 0.
std::string HandToAscii(const HandCards& hand) { return CardsToAscii(std::span(hand).subspan(1)); }

}  // namespace klondar
