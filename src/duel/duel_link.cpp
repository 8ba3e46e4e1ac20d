/*
 * Carries game messages between the engine and the connection. The two PeerLink classes check each
 * outgoing engine message against its wire form before handing bytes to a sink: DuelPeerLink sends
 * the bare characters and deals, and RelayPeerLink wraps each in a seat-signed relay block.
 * DuelDispatcher takes each parsed incoming message and checks both the receiving side and the
 * engine's phase. Only then does it run the matching engine step for player 1, answering applied,
 * chat, peer name or a refusal with its reason.
 */
#include "duel/duel_link.h"

#include <type_traits>

#include "duel/deal_message.h"
#include "duel/relay_block.h"
#include "engine/engine_words.h"
#include "engine/hand.h"

namespace klondar::duel {

// The text is parsed and formatted again so that only a message with a wire form reaches the sink;
// a message the parser refuses sends nothing.
void DuelPeerLink::SendGameMessage(const std::string& message) {
  const Parsed<GameMessage> parsed = ParseGameMessage(message);
  if (!parsed) return;
  const std::string bytes = FormatGameMessage(*parsed.value);
  // FormatGameMessage gives an empty string for a suit that is not a suit or a slot outside 1..9,
  // and the check keeps that empty write off the connection.
  if (!bytes.empty()) sink_(bytes);
}

void DuelPeerLink::SendDeal(const GameState& state) {
  // When FormatDeal has no value for this state, nothing is sent.
  if (std::optional<std::string> bytes = FormatDeal(state)) sink_(std::move(*bytes));
}

void RelayPeerLink::SendGameMessage(const std::string& message) {
  // "bnext" is five characters, so ParseGameMessage would refuse it; it skips the check and goes
  // to the relay as it stands.
  if (message != "bnext") {
    const Parsed<GameMessage> parsed = ParseGameMessage(message);
    if (!parsed || FormatGameMessage(*parsed.value).empty()) return;
  }
  // The message is padded with '#' to a full relay block whose last character is the seat digit.
  sink_(FrameForRelay(message, seat_));
}

// The end-of-game report travels in the same seat-signed block as the game messages.
void RelayPeerLink::ReportGameEnd(int own, int other) {
  sink_(FrameForRelay(FormatGameReport(own, other), seat_));
}

namespace {

DispatchResult Applied(std::string what) { return {Dispatched::kApplied, std::move(what)}; }
DispatchResult Refused(std::string why) { return {Dispatched::kRefused, std::move(why)}; }

// A kind with no row gives "?", so a refusal text always names something.
std::string TagOf(GameMessageKind kind) {
  for (const GameMessageRule& rule : kGameMessageRules) {
    if (rule.kind == kind) return std::string(rule.tag);
  }
  return "?";
}

}  // namespace

// Each alternative of Incoming has its own branch. Game messages and deals change the engine. Chat
// and names pass their text up untouched. Anything else is a refusal carrying the reader's reason.
DispatchResult DuelDispatcher::Apply(const Incoming& message) {
  return std::visit(
      [this](const auto& m) -> DispatchResult {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, GameMessage>) {
          return ApplyGame(m);
        } else if constexpr (std::is_same_v<T, DealMessage>) {
          return ApplyDeal(m);
        } else if constexpr (std::is_same_v<T, ChatLine>) {
          return {Dispatched::kChat, m.text};
        } else if constexpr (std::is_same_v<T, PeerName>) {
          return {Dispatched::kPeerName, m.name};
        } else {
          return Refused(m.reason);
        }
      },
      message);
}

DispatchResult DuelDispatcher::ApplyDeal(const DealMessage& deal) {
  // With relayDeals set, the relay deals to the server's seat too, so the server accepts a deal.
  if (side_ == Side::kServer && !relayDeals_) return Refused("the server deals itself");
  GameState& s = engine_.State();
  // A new game: none on the table yet, the last one over, or the wait for the first deal
  // that the client's start shows before any card is there.
  const bool waitingForFirstDeal =
      s.tableActive != 0 && s.startPending == 1 && s.dealNumber == 1 && s.handCount[2] == 0;
  bool continueGame = false;
  // kDealOver means the game goes on with the next deal. No table, kGameOver or the wait for the
  // first deal start a new game. Any other active phase refuses the deal before the engine is
  // touched.
  if (s.tableActive != 0 && s.phase == phase::kDealOver) {
    continueGame = true;
  } else if (s.tableActive != 0 && s.phase != phase::kGameOver && !waitingForFirstDeal) {
    return Refused("a deal arrived while a deal is in course");
  }
  engine_.TakeDealtDeck(deal.deck, deal.deckOrder, deal.deckPoints);
  // The options are stored before StartDeal, so the new deal runs under the dealt options.
  s.options = deal.options;
  engine_.StartDeal(continueGame);
  return Applied(continueGame ? "next deal" : "new game");
}

// True only when combinations are pending, the seven-exchange option is on, no trump was named in
// stage 2, sevenHolder is 0, hand[1] holds the seven of trumps and the local button 7 is disabled.
bool DuelDispatcher::PeerDecidesSeven() const {
  const GameState& s = engine_.State();
  return s.phase == phase::kCombinationsPending && s.options.optTrumpSevenExchange &&
         s.trumpNamedInStage2 == 0 && s.sevenHolder == 0 &&
         HandHasCard(s.hand[1], MakeCard(kSeven, s.trumpSuit)) &&
         !engine_.Button(ActionButton::kButton7).enabled;
}

DispatchResult DuelDispatcher::ApplyGame(const GameMessage& message) {
  const std::string tag = TagOf(message.kind);
  // Example: the server refuses "t500", since only the server sends it.
  if (!ActsOn(side_, message.kind)) {
    return Refused(std::string(side_ == Side::kServer ? "the server" : "the client") +
                   " does not act on " + tag);
  }
  GameState& s = engine_.State();
  // With no deal on the table, every game message is refused before any phase is looked at.
  if (s.tableActive == 0) return Refused(tag + " without a deal on the table");
  const auto outOfPhase = [&] { return Refused(tag + " out of phase " + std::to_string(s.phase)); };

  switch (message.kind) {
    case GameMessageKind::kStart:
      // startPending 1 with the local bid phase is the only state a start fits; setting it to 2
      // keeps a second "t000" out.
      if (s.startPending != 1 || s.phase != phase::kBid1Local) return outOfPhase();
      engine_.OfferLocalBidStage1();
      s.startPending = 2;
      return Applied("player 2 bids first");
    case GameMessageKind::kTakeTrump:
      if (s.phase != phase::kBid1Opponent) return outOfPhase();
      // The deal has begun on the server's side; "To Begin" must not come back here.
      s.startPending = 2;
      engine_.TakeProposedTrump(1);
      return Applied("player 1 takes the proposed trump");
    case GameMessageKind::kPassStage1:
      if (s.phase != phase::kBid1Opponent) return outOfPhase();
      // As with taking the trump, the server has begun the deal.
      s.startPending = 2;
      view_.ShowSpeech(1, words::kPass, kGreen);
      view_.PlayWaveResource(sounds::kPass, true);
      // If player 1 bid first, the local player now gets the stage-1 offer; otherwise the bid
      // moves on to the local stage 2.
      if (s.firstBidder == 1) {
        engine_.OfferLocalBidStage1();
      } else {
        engine_.LocalBidStage2();
      }
      return Applied("player 1 passes in stage 1");
    case GameMessageKind::kPassStage2:
      if (s.phase != phase::kBid2Opponent) return outOfPhase();
      engine_.OpponentBidStage2(true, 0);
      return Applied("player 1 passes in stage 2");
    case GameMessageKind::kNameTrump:
      if (s.phase != phase::kBid2Opponent) return outOfPhase();
      // The turned-up suit was refused in stage 1 and cannot be named again.
      if (!IsSuit(message.suit) || message.suit == s.deck[32].suit) {
        return Refused(tag + " names a suit that may not be named");
      }
      // The suit is stored before OpponentBidStage2, so the engine sees the named trump.
      s.trumpSuit = message.suit;
      engine_.OpponentBidStage2(true, 1);
      return Applied("player 1 names the trump");
    case GameMessageKind::kBuyCards:
      if (s.phase != phase::kBuyPending) return outOfPhase();
      engine_.BuyCards();
      return Applied("both buy");
    case GameMessageKind::kSkipExchange:
      // Both seven messages need the same state, the one PeerDecidesSeven tests.
      if (!PeerDecidesSeven()) return outOfPhase();
      // The server goes on to the combinations, its button released.
      engine_.SkipExchange();
      return Applied("player 1 keeps the seven");
    case GameMessageKind::kExchangeSeven:
      if (!PeerDecidesSeven()) return outOfPhase();
      // Phase and holder are set before ExchangeSeven, so the engine runs the exchange as player
      // 1's.
      s.phase = phase::kExchangePending;
      s.sevenHolder = 1;
      engine_.ExchangeSeven(1);
      return Applied("player 1 exchanges the seven");
    case GameMessageKind::kShowCombinations:
      if (s.phase != phase::kCombinationsPending) return outOfPhase();
      engine_.ShowCombinations();
      return Applied("combinations shown");
    case GameMessageKind::kStartPlay:
      if (s.phase != phase::kCombinationsShown) return outOfPhase();
      engine_.StartPlay();
      return Applied("play starts");
    case GameMessageKind::kPlayCard:
      if (s.phase != phase::kPlayOpponent) return outOfPhase();
      // Only slots 1..9 reach MayPlay, and a slot player 1 may not play leaves the table
      // unchanged.
      if (message.slot < 1 || message.slot > 9 || !MayPlay(s, 1, message.slot)) {
        return Refused("player 1 may not play slot " + std::to_string(message.slot));
      }
      engine_.PlayCard(1, message.slot);
      return Applied("player 1 plays slot " + std::to_string(message.slot));
    case GameMessageKind::kCollectTrick:
      if (s.phase != phase::kTrickComplete) return outOfPhase();
      engine_.CollectTrick();
      return Applied("trick collected");
  }
  // Reached only by a kind the switch does not list.
  return Refused(tag + " is not a game message");
}

}  // namespace klondar::duel
