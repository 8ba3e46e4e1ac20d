/*
 * Reads one relay block for a seat and builds or parses the game report. ReadRelayBlock sorts a
 * block into the relay's deal, one of the relay's own words, a report, a chat line or a game
 * message, and refuses what the receiving side may not take. A report is "o" followed by two
 * right-aligned numbers, and ParseGameReport recovers them by finding the split where they negate
 * each other.
 */
#include "duel/relay_block.h"

#include <charconv>

#include "duel/handshake.h"

namespace klondar::duel {

namespace {

// Leading spaces are skipped and the whole rest must parse as an int, so "  -12" gives -12 while
// "12 " and "+3" give nothing.
std::optional<int> Number(std::string_view part) {
  while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
  // The cap of 7 characters keeps any accepted value well inside int.
  if (part.empty() || part.size() > 7) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
  return value;
}

// Pads to a width of 4 and leaves longer numbers whole: 5 gives "   5", -12345 gives "-12345".
std::string RightAligned(int value) {
  std::string text = std::to_string(value);
  if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
  return text;
}

}  // namespace

// For example, FormatGameReport(12, -12) gives "o  12 -12".
std::string FormatGameReport(int first, int second) {
  return "o" + RightAligned(first) + RightAligned(second);
}

std::optional<std::pair<int, int>> ParseGameReport(std::string_view message) {
  if (!message.starts_with('o')) return std::nullopt;
  message.remove_prefix(1);
  // A longer number is sent whole, so the split is where the two numbers negate each other.
  for (std::size_t split = 1; split < message.size(); ++split) {
    const std::optional<int> first = Number(message.substr(0, split));
    const std::optional<int> second = Number(message.substr(split));
    if (first && second && *first == -*second) return std::pair{*first, *second};
  }
  return std::nullopt;
}

// Seat 1 reads as the server side and any other seat as the client side.
RelayIncoming ReadRelayBlock(std::string_view block, int seat) {
  const Side receiver = SideOfSeat(seat);
  if (block.starts_with('b')) {
    Parsed<DealMessage> deal = ParseRelayDeal(block);
    if (!deal) return Incoming{Refusal{deal.refusal}};
    return Incoming{std::move(*deal.value)};
  }
  // All blocks other than deals are read by their message, cut at the first "#" of the fill.
  const std::string_view message = RelayBlockMessage(block);
  if (message == "a") return RelayNotice{RelayWord::kOpponentLeft};
  if (message == "T") return RelayNotice{RelayWord::kOpponentTimedOut};
  if (message.starts_with('o')) {
    const auto report = ParseGameReport(message);
    // Only seat 1 makes reports, so a report reaching seat 1 is refused, as is one that cannot be
    // read.
    if (!report || receiver == Side::kServer) {
      return Incoming{Refusal{"a game report seat 2 may not make"}};
    }
    return RelayNotice{RelayWord::kGameReport, report->first, report->second};
  }
  if (message.starts_with('s')) return Incoming{ChatLine{*ParseChat(message).value}};
  const Parsed<GameMessage> game = ParseGameMessage(message);
  if (!game) return Incoming{Refusal{game.refusal}};
  // Game messages the receiving side does not act on are refused, with one exception below.
  if (!ActsOn(receiver, game.value->kind)) {
    // Seat 1 tells that it keeps the seven as seat 2 does; seat 2 waits for seat 1's next
    // pacing step instead, as a duel client does.
    if (receiver == Side::kClient && game.value->kind == GameMessageKind::kSkipExchange) {
      return RelayNotice{RelayWord::kNothing};
    }
    return Incoming{
        Refusal{"seat " + std::to_string(seat) + " does not act on " + std::string(message)}};
  }
  return Incoming{*game.value};
}

}  // namespace klondar::duel
