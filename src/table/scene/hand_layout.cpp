/*
 * Places the non-empty slots 1..10 of a hand along a row and maps an x back to a slot. CardUnderX
 * relies on the x values that LayoutHand gives in slot order.
 */
#include "table/scene/hand_layout.h"

#include <cmath>

namespace klondar::table {

int LayoutX(int index, int count, int left, int right, int cardWidth) {
  const int step = cardWidth + 3;
  // Each card takes its width plus 3. Five 71-pixel cards need 370, so in a 400-pixel row they
  // start at left + 15.
  if (count * step <= right - left) {
    const int first =
        left + static_cast<int>(std::lround((right - left) / 2.0 - count * step / 2.0));
    return first + index * step;
  }
  // Otherwise the first card starts at left and the last ends near right. The spacing is the room
  // left after one card, divided among count - 1 gaps and truncated.
  const int overlap = count > 1 ? ((right - left) - step) / (count - 1) : 0;
  return left + index * overlap;
}

HandRow LayoutHand(const HandCards& cards, int left, int right, int cardWidth) {
  HandRow row;
  row.cards = cards;
  row.cardWidth = cardWidth;
  int count = 0;
  // Slot 0 is never laid out, and its x stays 0.
  for (int slot = 1; slot <= 10; ++slot) count += cards[slot].IsEmpty() ? 0 : 1;
  int index = 0;
  for (int slot = 1; slot <= 10; ++slot) {
    if (cards[slot].IsEmpty()) continue;
    row.x[slot] = LayoutX(index++, count, left, right, cardWidth);
  }
  return row;
}

int CardUnderX(const HandRow& row, int x) {
  int found = 0;
  for (int slot = 1; slot <= 10; ++slot) {
    if (row.cards[slot].IsEmpty()) continue;
    int next = slot + 1;
    while (next <= 10 && row.cards[next].IsEmpty()) ++next;
    const int end = next <= 10 ? row.x[next] : row.x[slot] + row.cardWidth;
    // A card's range stops at the next non-empty card's x, so with overlapping cards only the
    // visible strip of each one counts.
    if (x >= row.x[slot] && x < end) found = slot;
  }
  return found;
}

int SlotOfCard(const HandRow& row, CardCode card) {
  for (int slot = 1; slot <= 10; ++slot) {
    if (row.cards[slot] == card) return slot;
  }
  return 0;
}

}  // namespace klondar::table
