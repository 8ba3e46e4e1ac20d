// Taking apart what one read of the duel or relay socket brought. Messages carry no length
// and no delimiter: game messages are four characters, the deal and the handshakes have
// fixed sizes, so a message cut by the read is kept for the next one; only a chat line,
// whose length nothing tells, takes the rest of the read.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "duel/deal_message.h"
#include "duel/game_message.h"

namespace klondar::duel {

struct ChatLine {
  std::string text;  // UTF-8, without the "s"
};
struct PeerName {
  std::string name;  // UTF-8, from the handshake
};
struct Refusal {
  std::string reason;
};
using Incoming = std::variant<GameMessage, DealMessage, ChatLine, PeerName, Refusal>;

struct ReadSplit {
  std::vector<Incoming> messages;
  // Bytes taken; the rest is the beginning of a message still arriving.
  std::size_t consumed = 0;
};

// `text` is what was kept from the last read followed by the new bytes. While
// `awaitingHandshake` only the handshake of the other side is taken (the server reads the
// client's "vel...", the client the server's "connect2..."); anything else is refused
// whole. After it, game messages the receiver does not act on are refused one by one, and
// bytes that begin no message are refused with the rest of the text.
ReadSplit SplitDuelRead(std::string_view text, Side receiver, bool awaitingHandshake);

// The keeper of a connection's unfinished message.
class DuelInbox {
 public:
  explicit DuelInbox(Side side) : side_(side) {}
  std::vector<Incoming> Take(std::string_view bytes, bool awaitingHandshake);
  std::size_t Pending() const { return pending_.size(); }

 private:
  Side side_;
  std::string pending_;
};

// The tournament relay's framing: blocks of 20 characters, the message filled with "#" and
// the sender's seat digit as the 20th character.
inline constexpr std::size_t kRelayBlockSize = 20;
inline constexpr std::size_t kRelayDealSize = 161;

// "" for a message of more than 19 characters (its 20th would be overwritten) or a seat
// outside 1..9.
std::string FrameForRelay(std::string_view message, int seat);

struct RelaySplit {
  std::vector<std::string_view> blocks;
  std::size_t consumed = 0;
};
// Whole blocks of 20 characters; a block beginning with "b" is a deal of 161 characters
// (kept until all of them are there). What follows a deal in the same read is taken too:
// the other seat may answer the deal before this one has read it.
RelaySplit SplitRelayBlocks(std::string_view text);
// The block's message: up to its first "#" within the first 19 characters.
std::string_view RelayBlockMessage(std::string_view block);
// The seat digit in the 20th character, 0 when there is none.
int RelayBlockSeat(std::string_view block);
// The relay's deal: the deal's first 161 characters, then target 301 and every option on.
Parsed<DealMessage> ParseRelayDeal(std::string_view block);

}  // namespace klondar::duel
