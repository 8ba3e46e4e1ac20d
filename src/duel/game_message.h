// The four-character game messages of a duel and which side sends each.
#pragma once

#include <string>
#include <string_view>

#include "duel/parsed.h"
#include "engine/card.h"

namespace klondar::duel {

inline constexpr std::size_t kGameMessageSize = 4;

enum class Side { kServer = 1, kClient = 2 };
enum class Sender { kServer, kClient, kEither };

enum class GameMessageKind {
  kStart,             // "t000": the client speaks first
  kTakeTrump,         // "t100"
  kPassStage1,        // "t200"
  kPassStage2,        // "t300"
  kNameTrump,         // "t40" + suit
  kBuyCards,          // "t500"
  kSkipExchange,      // "t600"
  kExchangeSeven,     // "t700"
  kShowCombinations,  // "t800"
  kStartPlay,         // "t900"
  kPlayCard,          // "h" + slot + "00"
  kCollectTrick,      // "xslt"
};

struct GameMessage {
  GameMessageKind kind = GameMessageKind::kStart;
  char suit = kNoSuit;  // kNameTrump only
  int slot = 0;         // kPlayCard only, 1..9

  bool operator==(const GameMessage&) const = default;
};

// Who may send a kind: the server alone paces the steps that belong to nobody, and only the
// client's pass on the seven needs telling.
struct GameMessageRule {
  GameMessageKind kind;
  std::string_view tag;  // the fixed head the message begins with
  Sender sender;
};

inline constexpr GameMessageRule kGameMessageRules[] = {
    {GameMessageKind::kStart, "t000", Sender::kServer},
    {GameMessageKind::kTakeTrump, "t100", Sender::kEither},
    {GameMessageKind::kPassStage1, "t200", Sender::kEither},
    {GameMessageKind::kPassStage2, "t300", Sender::kEither},
    {GameMessageKind::kNameTrump, "t40", Sender::kEither},
    {GameMessageKind::kBuyCards, "t500", Sender::kServer},
    {GameMessageKind::kSkipExchange, "t600", Sender::kClient},
    {GameMessageKind::kExchangeSeven, "t700", Sender::kEither},
    {GameMessageKind::kShowCombinations, "t800", Sender::kServer},
    {GameMessageKind::kStartPlay, "t900", Sender::kServer},
    {GameMessageKind::kPlayCard, "h", Sender::kEither},
    {GameMessageKind::kCollectTrick, "xslt", Sender::kServer},
};

Sender SenderOf(GameMessageKind kind);
bool MaySend(Side side, GameMessageKind kind);
// A side acts on what the other side may send.
bool ActsOn(Side receiver, GameMessageKind kind);

// The four characters; a suit that is not a suit or a slot outside 1..9 gives "".
std::string FormatGameMessage(const GameMessage& message);
// Exactly the four characters of one message.
Parsed<GameMessage> ParseGameMessage(std::string_view text);

}  // namespace klondar::duel
