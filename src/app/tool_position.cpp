/*
 * Builds a position for the solve and decide commands from command-line options. Player 1 is
 * always the mover, and a card of player 2's may already lie on the table. With withOther, player
 * 2's hand is read in full; without it, only its size and the ruled-out and known cards are stored
 * in the knowledge used for sampling. Problems come back in result.error; every check before the
 * last returns at once, leaving the state partly filled.
 */
#include "tool_position.h"

#include <set>
#include <sstream>
#include <vector>

#include "engine/hand.h"
#include "opponent/card_sampling.h"

namespace klondar {

namespace {

// Splits on whitespace and appends to cards. Empty text gives no cards and still succeeds, and the
// first word that is no card stops the reading with a message.
bool ReadCards(const std::string& text, std::vector<CardCode>& cards, std::string& error) {
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    const auto card = CardFromAscii(word);
    if (!card) {
      error = "not a card: " + word + " (write cards as Ah, Tc, 7d ...)";
      return false;
    }
    cards.push_back(*card);
  }
  return true;
}

// Order and points are worked out from s.trumpSuit, so the trump has to be set before any card is
// placed.
void PutTrickCard(GameState& s, int player, int slot, CardCode card) {
  PutCard(s, player, slot, card, TrickOrder(card, s.trumpSuit), TrickPoints(card, s.trumpSuit));
}

}  // namespace

ToolPosition ReadToolPosition(ToolArguments& args, bool withOther) {
  ToolPosition result;
  GameState& s = result.state;
  std::string& error = result.error;
  const std::string trump = args.Text("trump");
  // Anything but a single character becomes kNoSuit and fails the check below.
  s.trumpSuit = trump.size() == 1 ? SuitFromAscii(trump[0]) : kNoSuit;
  if (!IsSuit(s.trumpSuit)) {
    error = "--trump must be one of h d c s";
    return result;
  }
  std::vector<CardCode> mover;
  std::vector<CardCode> other;
  std::vector<CardCode> table;
  std::vector<CardCode> known;  // of player 2's cards, for decide
  // An absent --table reads as empty text, that is, no card on the table.
  if (!ReadCards(args.Text("mover"), mover, error) ||
      !ReadCards(args.Text("table"), table, error)) {
    return result;
  }
  if (withOther && !ReadCards(args.Text("other"), other, error)) return result;
  // A mover of 1 to 9 cards puts the position somewhere from trick 9 back to trick 1.
  if (mover.empty() || mover.size() > 9 || table.size() > 1) {
    error = "--mover needs 1 to 9 cards and --table at most one";
    return result;
  }

  // Both players start trick N with 10 - N cards; player 2 has played one of them when a
  // card lies on the table.
  const int trickNumber = 10 - static_cast<int>(mover.size());
  // Example: 5 mover cards with one on the table give trick 5, and player 2 holds 4 cards.
  const int otherCount = static_cast<int>(mover.size()) - static_cast<int>(table.size());
  s.taker = static_cast<std::uint8_t>(args.Number("taker", 1, 1, 2));
  // The default equals the derived number, so --trick only matters when it is given, and then it
  // must agree.
  if (args.Number("trick", trickNumber, 1, 9) != trickNumber) {
    error = "--trick must be " + std::to_string(trickNumber) + " with " +
            std::to_string(mover.size()) + " cards in --mover: trick N starts with 10 - N cards";
    return result;
  }
  s.trickNumber = static_cast<std::uint8_t>(trickNumber);
  s.options.optMustOvertrump = args.Has("overtrump");
  s.options.optBellaFirstHandOnly = args.Has("bella-first");
  // "30,12" gives player 1 30 and player 2 12. A missing comma raises invalid_argument, and a part
  // with no number makes stoi throw; both land in the handler below.
  const std::string points = args.Text("points", "0,0");
  const auto comma = points.find(',');
  try {
    if (comma == std::string::npos) throw std::invalid_argument(points);
    s.dealPoints[1] = std::stoi(points.substr(0, comma));
    s.dealPoints[2] = std::stoi(points.substr(comma + 1));
  } catch (const std::exception&) {
    error = "--points must be two numbers, player 1's and player 2's, as A,B";
    return result;
  }

  // Every slot of both hands is emptied first, so slots beyond the given cards read as empty.
  for (int p = 1; p <= 2; ++p) {
    for (int slot = 1; slot <= 10; ++slot) EmptySlot(s, p, slot);
  }
  // The mover's cards stand in the slots in the order given.
  for (std::size_t i = 0; i < mover.size(); ++i) {
    PutTrickCard(s, 1, static_cast<int>(i) + 1, mover[i]);
  }
  s.handCount[1] = static_cast<std::uint8_t>(mover.size());
  if (withOther) {
    // At most 9 cards are placed. The count is compared only after sorting, so a wrong count is
    // still reported as an error.
    for (std::size_t i = 0; i < other.size() && i < 9; ++i) {
      PutTrickCard(s, 2, static_cast<int>(i) + 1, other[i]);
    }
    // Sorted as a sampled hand is: suit groups, no trump group.
    SortCards(s.hand[2], s.handOrder[2], s.handPoints[2], s.handCount[2], kNoSuit);
    if (static_cast<int>(other.size()) != otherCount) {
      error = "--other must hold as many cards as --mover, one fewer with --table";
      return result;
    }
  } else {
    // The default is the derived count, so --count only matters when it is given, and then it must
    // agree.
    if (args.Number("count", otherCount, 0, 9) != otherCount) {
      error = "--count must be " + std::to_string(otherCount) +
              ": player 2 holds as many cards as --mover, one fewer with --table";
      return result;
    }
    s.handCount[2] = static_cast<std::uint8_t>(otherCount);
    std::vector<CardCode> ruledOut;
    if (!ReadCards(args.Text("ruled-out"), ruledOut, error) ||
        !ReadCards(args.Text("known"), known, error)) {
      return result;
    }
    if (static_cast<int>(known.size()) > otherCount) {
      error = "--known names more cards than player 2 holds";
      return result;
    }
    // The knowledge is cleared before the tables are filled, so only the cards named here shape
    // the sampling.
    result.knowledge.Clear();
    // Player 1's own cards and the led card are never in player 2's hand.
    for (const CardCode card : mover) AddCardToTable(card, result.knowledge.ruledOut[2]);
    for (const CardCode card : table) AddCardToTable(card, result.knowledge.ruledOut[2]);
    for (const CardCode card : ruledOut) AddCardToTable(card, result.knowledge.ruledOut[2]);
    for (const CardCode card : known) AddCardToTable(card, result.knowledge.knownHeld[2]);
    // The unseen pool must supply the cards player 2 holds beyond the known ones. For example, 4
    // cards with 1 known need at least 3 unseen cards.
    if (UnseenPool(result.knowledge).size() < static_cast<std::size_t>(otherCount) - known.size()) {
      error = "--ruled-out leaves too few cards for player 2's hand";
      return result;
    }
  }

  // With an empty table player 1 leads at position 1. With a card on the table, player 2 led and
  // player 1 answers at position 2.
  s.trickPos = table.empty() ? 1 : 2;
  s.leader = table.empty() ? 1 : 2;
  // Position 1 holds the led card when there is one; the other entries stay empty.
  s.trick = {kEmptyCard, kEmptyCard, kEmptyCard};
  s.trickOrder = {0, 0, 0};
  s.trickPoints = {0, 0, 0};
  if (!table.empty()) {
    s.trick[1] = table[0];
    s.trickOrder[1] = TrickOrder(table[0], s.trumpSuit);
    s.trickPoints[1] = TrickPoints(table[0], s.trumpSuit);
    s.ledSuit = table[0].suit;
  }
  s.phase = phase::kPlayOpponent;

  // Duplicates are found by comparing the set's size with the running count. Both hands' slots,
  // the table card and the known cards are included, so Ah in --mover and again in --known gives a
  // count of 2 but a set of 1. Ruled-out cards are not part of this check.
  std::set<int> seen;
  std::size_t count = 0;
  for (int p = 1; p <= 2; ++p) {
    for (int slot = 1; slot <= 9; ++slot) {
      if (s.hand[p][slot].IsEmpty()) continue;
      seen.insert(CardNumber(s.hand[p][slot]));
      ++count;
    }
  }
  for (const auto* cards : {&table, &known}) {
    for (const CardCode card : *cards) {
      seen.insert(CardNumber(card));
      ++count;
    }
  }
  if (seen.size() != count) error = "a card is given twice";
  return result;
}

}  // namespace klondar
