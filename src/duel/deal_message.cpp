/*
 * Formats and checks the fixed-width deal message. Each field sits at a fixed offset. FormatDeal
 * writes the state's values and then runs ParseDeal on its own text, so the server only ever sends
 * a deal that ParseDeal accepts. ParseDeal checks every field against the card it belongs to and
 * refuses at the first wrong one, naming the deck position.
 */
#include "duel/deal_message.h"

#include <bitset>

#include "engine/card.h"

namespace klondar::duel {

namespace {

// The offsets follow from the widths. 32 two-character cards start at 1 and end before 65. 32
// one-digit orders run to 97. 32 two-digit points run to 161. The three-digit target runs to 164,
// and five options end at 169, which is kDealMessageSize.
constexpr std::size_t kDeckAt = 1;
constexpr std::size_t kOrdersAt = 65;
constexpr std::size_t kPointsAt = 97;
constexpr std::size_t kTargetAt = 161;
constexpr std::size_t kOptionsAt = 164;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Position(int position) { return " at deck position " + std::to_string(position); }

// The options in the order of the message.
std::array<bool*, 5> OptionFields(RuleOptions& o) {
  // Both FormatDeal and ParseDeal walk this list, so the options keep the same order on both
  // sides.
  return {&o.optTrumpSevenExchange, &o.optBellaFirstHandOnly, &o.optMustOvertrump,
          &o.optAlternateFirstBidder, &o.optFreza};
}

}  // namespace

std::optional<std::string> FormatDeal(const GameState& state) {
  std::string text = "b";
  for (int p = 1; p <= 32; ++p) text += state.deck[p].Bytes();
  // Out-of-range values are written as non-digits so that the check below refuses them.
  for (int p = 1; p <= 32; ++p) {
    const int order = state.deckOrder[p];
    text += order <= 9 ? static_cast<char>('0' + order) : '?';
  }
  for (int p = 1; p <= 32; ++p) {
    const int points = state.deckPoints[p];
    // For example, 11 points gives "11" and 0 gives "00".
    text += points <= 99 ? std::string{static_cast<char>('0' + points / 10),
                                       static_cast<char>('0' + points % 10)}
                         : std::string("??");
  }
  const int target = state.options.targetScore;
  text += (target == 301 || target == 501) ? std::to_string(target) : std::string("???");
  // OptionFields takes a non-const reference, so it works on a copy of the const state's options.
  RuleOptions options = state.options;
  for (const bool* on : OptionFields(options)) text += *on ? kOptionOn : kOptionOff;
  // ParseDeal refuses the "?" fills and repeated cards, so a state the client would refuse yields
  // nullopt.
  if (!ParseDeal(text)) return std::nullopt;
  return text;
}

Parsed<DealMessage> ParseDeal(std::string_view text) {
  using Result = Parsed<DealMessage>;
  // Longer text is accepted; only the first 169 characters are read.
  if (text.size() < kDealMessageSize) {
    return Result::Refused("a deal of " + std::to_string(text.size()) + " characters, not " +
                           std::to_string(kDealMessageSize));
  }
  if (text[0] != 'b') return Result::Refused("a deal begins with \"b\"");
  DealMessage deal;
  // Indexed by card number; CardNumber gives 0 for a code that is not a card, and that case is
  // refused before the lookup.
  std::bitset<33> seen;
  for (int p = 1; p <= 32; ++p) {
    const CardCode card{text[kDeckAt + 2 * (p - 1)], text[kDeckAt + 2 * (p - 1) + 1]};
    const int number = CardNumber(card);
    if (number == 0) return Result::Refused("not a card" + Position(p));
    if (seen[number]) return Result::Refused("a card twice" + Position(p));
    seen[number] = true;
    deal.deck[p] = card;

    const char order = text[kOrdersAt + (p - 1)];
    // The digit test comes before the subtraction, so a non-digit cannot pass as a number.
    if (!IsDigit(order) || order - '0' != SequenceOrder(card.rank)) {
      return Result::Refused("an order that is not the card's" + Position(p));
    }
    deal.deckOrder[p] = static_cast<std::uint8_t>(order - '0');

    const char tens = text[kPointsAt + 2 * (p - 1)];
    const char units = text[kPointsAt + 2 * (p - 1) + 1];
    if (!IsDigit(tens) || !IsDigit(units) ||
        (tens - '0') * 10 + (units - '0') != PlainPoints(card.rank)) {
      return Result::Refused("points that are not the card's" + Position(p));
    }
    // The value stored is the card's own points, which the check above proved equal to the
    // message's.
    deal.deckPoints[p] = PlainPoints(card.rank);
  }
  const std::string_view target = text.substr(kTargetAt, 3);
  if (target == "301") {
    deal.options.targetScore = 301;
  } else if (target == "501") {
    deal.options.targetScore = 501;
  } else {
    return Result::Refused("a target score other than 301 or 501");
  }
  std::size_t at = kOptionsAt;
  for (bool* on : OptionFields(deal.options)) {
    const char c = text[at++];
    if (c != kOptionOn && c != kOptionOff) return Result::Refused("an option neither on nor off");
    *on = c == kOptionOn;
  }
  return Result::Ok(deal);
}

}  // namespace klondar::duel
