/*
 * Answers, from the kGameMessageRules table, who sends each kind, and converts messages to and
 * from their four characters. RuleOf finds a kind's row for the sender checks and for formatting.
 * The parser walks the same table by tag prefix.
 */
#include "duel/game_message.h"

namespace klondar::duel {

namespace {

const GameMessageRule& RuleOf(GameMessageKind kind) {
  for (const GameMessageRule& rule : kGameMessageRules) {
    if (rule.kind == kind) return rule;
  }
  return kGameMessageRules[0];  // every kind has its row
}

}  // namespace

Sender SenderOf(GameMessageKind kind) { return RuleOf(kind).sender; }

bool MaySend(Side side, GameMessageKind kind) {
  const Sender sender = SenderOf(kind);
  // kEither always passes. Otherwise the sender and side must both be the server or both be the
  // client. Example: kSkipExchange from the server gives false == true, so false.
  return sender == Sender::kEither || (sender == Sender::kServer) == (side == Side::kServer);
}

bool ActsOn(Side receiver, GameMessageKind kind) {
  // The receiver acts on what the opposite side may send.
  return MaySend(receiver == Side::kServer ? Side::kClient : Side::kServer, kind);
}

std::string FormatGameMessage(const GameMessage& message) {
  const std::string tag(RuleOf(message.kind).tag);
  switch (message.kind) {
    case GameMessageKind::kNameTrump:
      return IsSuit(message.suit) ? tag + message.suit : std::string();
    case GameMessageKind::kPlayCard:
      // Example: slot 5 gives "h500".
      return message.slot >= 1 && message.slot <= 9
                 ? tag + static_cast<char>('0' + message.slot) + "00"
                 : std::string();
    default:
      return tag;
  }
}

Parsed<GameMessage> ParseGameMessage(std::string_view text) {
  using Result = Parsed<GameMessage>;
  if (text.size() != kGameMessageSize) return Result::Refused("a game message is 4 characters");
  // Rows are tried in table order, and the first tag that begins the text decides the kind; the
  // length was checked first, so "t40" plus one character is a named trump.
  for (const GameMessageRule& rule : kGameMessageRules) {
    if (!text.starts_with(rule.tag)) continue;
    GameMessage message{rule.kind};
    if (rule.kind == GameMessageKind::kNameTrump) {
      if (!IsSuit(text[3])) return Result::Refused("a named trump that is not a suit");
      message.suit = text[3];
    } else if (rule.kind == GameMessageKind::kPlayCard) {
      // Example: "h500" gives slot 5; "h000" is refused.
      if (text[1] < '1' || text[1] > '9') return Result::Refused("a card slot outside 1..9");
      if (text.substr(2) != "00") return Result::Refused("a card message ends in \"00\"");
      message.slot = text[1] - '0';
    }
    return Result::Ok(message);
  }
  return Result::Refused("not a game message");
}

}  // namespace klondar::duel
