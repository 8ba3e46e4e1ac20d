// What one 20-character block from the tournament relay means to a seat: a game message of
// the other seat, the relay's deal, a chat line, or one of the relay's own words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "duel/read_split.h"

namespace klondar::duel {

// Seat 1 plays the duel server's part (it paces the steps that belong to nobody), seat 2
// the client's.
inline Side SideOfSeat(int seat) { return seat == 1 ? Side::kServer : Side::kClient; }

enum class RelayWord {
  kOpponentLeft,      // "a": the other seat left or gave up its place
  kOpponentTimedOut,  // "T": the other seat's move clock ran out
  kGameReport,        // "o": seat 1's report of the game's end
  kNothing,           // a message this seat has no part in, such as the other's "t600"
};

struct RelayNotice {
  RelayWord word = RelayWord::kNothing;
  int first = 0;  // kGameReport: seat 1's difference
  int second = 0;
};

using RelayIncoming = std::variant<Incoming, RelayNotice>;

// One block as SplitRelayBlocks cut it, read by the seat `seat`.
RelayIncoming ReadRelayBlock(std::string_view block, int seat);

// "o" and the two differences, each right-aligned in 4 characters unless longer.
std::string FormatGameReport(int first, int second);
// The two numbers of a report, which must be each other's negation.
std::optional<std::pair<int, int>> ParseGameReport(std::string_view message);

}  // namespace klondar::duel
