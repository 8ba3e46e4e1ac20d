/*
 * Cuts the peer's byte stream into whole messages. SplitDuelRead takes the awaited handshake
 * first, then reads messages by their first byte. DuelInbox keeps the unconsumed tail for the next
 * read. For the relay, outgoing messages are framed in fixed '#'-padded blocks ending in the seat
 * digit. The incoming relay stream is cut into blocks, read back as message and seat, and a relay
 * deal gets a fixed tail before ParseDeal.
 */
#include "duel/read_split.h"

#include <algorithm>

#include "duel/handshake.h"

namespace klondar::duel {

namespace {

std::string SideName(Side side) { return side == Side::kServer ? "server" : "client"; }

// The handshake the receiver waits for; `done` is set when it was taken whole.
void TakeHandshake(std::string_view text, Side receiver, ReadSplit& split, bool& done) {
  const bool server = receiver == Side::kServer;
  const std::size_t size = server ? kClientHelloSize : kServerHelloSize;
  const std::string head =
      server ? FormatClientHello("").substr(0, kClientHelloHead) : std::string(kServerHelloHead);
  const std::size_t known = std::min(text.size(), head.size());
  // A text shorter than the hello that agrees with the head so far waits. Example: "vel37" leaves
  // everything unconsumed.
  if (text.size() < size && text.substr(0, known) == std::string_view(head).substr(0, known)) {
    return;  // the rest of it is still on its way
  }
  // A short stranger is judged by its head, the part it would have to match.
  std::string whole(text.substr(0, size));
  // Example: "xyz" becomes "xyz3725connect1", and the parser refuses it as "not a handshake".
  if (whole.size() < head.size()) whole += head.substr(whole.size());
  const Parsed<std::string> name = server ? ParseClientHello(whole) : ParseServerHello(whole);
  if (!name) {
    split.messages.emplace_back(Refusal{name.refusal});
    // A refused handshake consumes the whole read.
    split.consumed = text.size();
    return;
  }
  split.messages.emplace_back(PeerName{*name.value});
  // Only the hello's own bytes are consumed, so messages behind it in the same read go on to the
  // loop.
  split.consumed = size;
  done = true;
}

}  // namespace

ReadSplit SplitDuelRead(std::string_view text, Side receiver, bool awaitingHandshake) {
  ReadSplit split;
  if (awaitingHandshake) {
    bool done = false;
    TakeHandshake(text, receiver, split, done);
    // A waiting hello returns with nothing consumed; a refused one returns with everything
    // consumed.
    if (!done) return split;
  }
  while (split.consumed < text.size()) {
    const std::string_view rest = text.substr(split.consumed);
    const char head = rest[0];
    // A chat line carries no length, so it takes the rest of the read.
    if (head == 's') {
      const Parsed<std::string> chat = ParseChat(rest);
      split.messages.emplace_back(ChatLine{*chat.value});
      split.consumed = text.size();
    } else if (head == 'b' && receiver == Side::kClient) {
      // A partial deal or message stops the loop, and its bytes stay for the next read.
      if (rest.size() < kDealMessageSize) break;
      Parsed<DealMessage> deal = ParseDeal(rest.substr(0, kDealMessageSize));
      if (deal) {
        split.messages.emplace_back(std::move(*deal.value));
      } else {
        split.messages.emplace_back(Refusal{deal.refusal});
      }
      split.consumed += kDealMessageSize;
    } else if (head == 't' || head == 'h' || head == 'x') {
      if (rest.size() < kGameMessageSize) break;
      const Parsed<GameMessage> message = ParseGameMessage(rest.substr(0, kGameMessageSize));
      if (!message) {
        split.messages.emplace_back(Refusal{message.refusal});
      } else if (!ActsOn(receiver, message.value->kind)) {
        split.messages.emplace_back(
            Refusal{"a message the " + SideName(receiver) + " does not act on"});
      } else {
        split.messages.emplace_back(*message.value);
      }
      split.consumed += kGameMessageSize;
    } else {
      // Without a length or delimiter nothing after an unknown byte can be trusted.
      split.messages.emplace_back(Refusal{"not a message"});
      split.consumed = text.size();
    }
  }
  return split;
}

std::vector<Incoming> DuelInbox::Take(std::string_view bytes, bool awaitingHandshake) {
  pending_ += bytes;
  ReadSplit split = SplitDuelRead(pending_, side_, awaitingHandshake);
  // Only the consumed bytes are dropped; a partial message stays in pending_ and is joined by the
  // next read.
  pending_.erase(0, split.consumed);
  return std::move(split.messages);
}

std::string FrameForRelay(std::string_view message, int seat) {
  // The message must leave room for the seat digit, and the seat must be one digit 1..9; otherwise
  // the block is empty.
  if (message.size() >= kRelayBlockSize || seat < 1 || seat > 9) return {};
  std::string block(message);
  // Example: "t100" for seat 2 becomes "t100", then '#' up to the last character, then "2".
  block.resize(kRelayBlockSize, '#');
  block.back() = static_cast<char>('0' + seat);
  return block;
}

RelaySplit SplitRelayBlocks(std::string_view text) {
  RelaySplit split;
  while (split.consumed < text.size()) {
    const std::string_view rest = text.substr(split.consumed);
    // A block beginning with 'b' is a deal, with the longer kRelayDealSize.
    if (rest[0] == 'b') {
      if (rest.size() < kRelayDealSize) break;
      split.blocks.push_back(rest.substr(0, kRelayDealSize));
      split.consumed += kRelayDealSize;
      continue;
    }
    if (rest.size() < kRelayBlockSize) break;
    split.blocks.push_back(rest.substr(0, kRelayBlockSize));
    split.consumed += kRelayBlockSize;
  }
  return split;
}

std::string_view RelayBlockMessage(std::string_view block) {
  const std::string_view body = block.substr(0, kRelayBlockSize - 1);
  // The message ends at the first '#'; with none, it is the whole block without its seat digit.
  return body.substr(0, body.find('#'));
}

int RelayBlockSeat(std::string_view block) {
  if (block.size() < kRelayBlockSize) return 0;
  const char digit = block[kRelayBlockSize - 1];
  // A block that is too short, or whose last character is 0 or not a digit, gives seat 0.
  return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

Parsed<DealMessage> ParseRelayDeal(std::string_view block) {
  // A shorter block is refused; in a longer one only the first kRelayDealSize characters are read.
  if (block.size() < kRelayDealSize) {
    return Parsed<DealMessage>::Refused("a relay deal of " + std::to_string(block.size()) +
                                        " characters, not 161");
  }
  // The relay plays by fixed rules: the tail that a duel's deal carries is supplied here.
  std::string deal(block.substr(0, kRelayDealSize));
  deal += "301";
  deal.append(5, kOptionOn);
  return ParseDeal(deal);
}

}  // namespace klondar::duel
