/*
 * Referees a relay game by replaying each deal on the rules engine from seat 2's side.
 * RelayReferee keeps the game as it stood before the current deal and every message kept so far.
 * Each new message triggers Replay, which builds a fresh Engine, GameFlow and DuelDispatcher over
 * a view that draws nothing, applies the deal, then feeds seat 1's messages through the dispatcher
 * and seat 2's through PlaySeatTwo as presses and clicks. The view and the replay loop share one
 * cursor into the messages, because the engine's stage-2 trump question takes seat 2's next
 * message from inside a step. A refused message is dropped and the deal replayed without it.
 */
#include "relay_referee.h"

#include <filesystem>

#include "duel/duel_link.h"
#include "duel/relay_block.h"
#include "engine/engine.h"
#include "engine/game_flow.h"
#include "engine/hand.h"
#include "engine/remote_opponent.h"

namespace klondar::server {
namespace {

// Nothing is shown. Seat 2's trump in stage 2 is its next message, when it has come.
class RefereeView : public TableView {
 public:
  using Said = std::vector<std::pair<int, std::string>>;
  explicit RefereeView(const Said& said) : said_(said) {}

  // Shared with Replay's loop: both advance it, so a message taken here as a trump answer is never
  // replayed as an ordinary move.
  std::size_t next = 0;                             // the message the play has come to
  // Set only when every message has been used, so a waiting play always stops at the end of the
  // list.
  bool waiting = false;                             // the play asked for a trump not yet told
  std::optional<std::pair<int, std::string>> foul;  // told something else instead

  void DrawHand(int, bool) override {}
  // The referee clicks a card by its slot.
  int HandCardAt(int, int x) override { return x; }
  void DrawStock(CardCode, CardCode, int) override {}
  void DrawStockInfo() override {}
  void SetStockHint(const std::string&) override {}
  void DrawScoreBoard(int, TurnMark, bool, std::int32_t, std::int32_t, Star) override {}
  void ShowSpeech(int, const std::string&, char) override {}
  void RepaintTableSlot(TableSpot) override {}
  void DrawTableCard(TableSpot, CardCode) override {}
  void AnimateCardMove(TableSpot, TableSpot, CardCode, bool) override {}
  void PlayWaveResource(const std::string&, bool) override {}
  bool SayCardName(CardCode, bool) override { return false; }
  void PlayTouchEffect() override {}
  void ShowMoveTimer(int, int) override {}
  void SetActionButton(ActionButton, const std::string&, bool, bool) override {}
  void SetGameTimer(bool) override {}
  void SetPointer(PointerShape) override {}
  void ShowThinkingProgress(int) override {}
  void Pause(int) override {}
  // Returning nothing leaves the engine's question open; the replay loop then stops on waiting or
  // foul.
  std::optional<char> AskTrumpSuit(char unavailable) override {
    if (waiting || foul) return std::nullopt;
    if (next >= said_.size()) {
      waiting = true;
      return std::nullopt;
    }
    const auto& [seat, message] = said_[next];
    const duel::Parsed<duel::GameMessage> parsed = duel::ParseGameMessage(message);
    // Only a stage-2 pass or a trump from seat 2 answers the question. For example, naming the
    // very suit passed in as unavailable is a foul, not an answer.
    if (seat == 2 && parsed) {
      if (parsed.value->kind == duel::GameMessageKind::kPassStage2) {
        ++next;
        return std::nullopt;
      }
      if (parsed.value->kind == duel::GameMessageKind::kNameTrump && IsSuit(parsed.value->suit) &&
          parsed.value->suit != unavailable) {
        ++next;
        return parsed.value->suit;
      }
    }
    foul = said_[next];
    return std::nullopt;
  }

 private:
  // Refers to Replay's local copy, which outlives the view.
  const Said& said_;
};

// Seat 2's own decision, as its program takes it from the player's press or click.
std::optional<std::string> PlaySeatTwo(Engine& engine, GameFlow& flow,
                                       const duel::GameMessage& message) {
  GameState& s = engine.State();
  // Read before the "To Begin" press below, which may change which buttons are enabled.
  const bool b7 = engine.Button(ActionButton::kButton7).enabled;
  const bool b8 = engine.Button(ActionButton::kButton8).enabled;
  // "To Begin" of the first to speak is pressed on its own machine and sent to nobody.
  if (s.startPending == 1 && s.phase == phase::kBid1Local && b7 &&
      (message.kind == duel::GameMessageKind::kTakeTrump ||
       message.kind == duel::GameMessageKind::kPassStage1)) {
    // This press is not a message of its own, so it is made here, just before the bid message it
    // must come before.
    flow.PressButton7();
  }
  switch (message.kind) {
    case duel::GameMessageKind::kTakeTrump:
      if (s.phase != phase::kBid1Local || !engine.Button(ActionButton::kButton7).enabled) break;
      flow.PressButton7();
      return std::nullopt;
    case duel::GameMessageKind::kPassStage1:
      if (s.phase != phase::kBid1Local || !engine.Button(ActionButton::kButton8).enabled) break;
      flow.PressButton8();
      return std::nullopt;
    case duel::GameMessageKind::kExchangeSeven:
      if (s.phase != phase::kExchangePending || s.sevenHolder != 2 || !b7) break;
      flow.PressButton7();
      return std::nullopt;
    case duel::GameMessageKind::kSkipExchange:
      if (s.phase != phase::kExchangePending || s.sevenHolder != 2 || !b8) break;
      flow.PressButton8();
      return std::nullopt;
    case duel::GameMessageKind::kPlayCard:
      if (s.phase != phase::kPlayLocal || !MayPlay(s, 2, message.slot)) break;
      flow.ClickHand(message.slot);
      return std::nullopt;
    default:
      break;
  }
  // Any case that breaks out of the switch lands here, so every refused kind gets the same
  // explanation.
  return "seat 2 may not send " + duel::FormatGameMessage(message) + " in phase " +
         std::to_string(s.phase);
}

}  // namespace

bool RelayReferee::MayDeal() const {
  // A new deal is allowed before the first one, or once the current deal is over and no player has
  // reached the target.
  return !dealt_ || (now_.phase == phase::kDealOver && now_.gameFinished == 0);
}

void RelayReferee::Deal(const duel::DealMessage& deal) {
  // The next deal starts from where the last replay left the game; the first starts from a fresh
  // state.
  before_ = dealt_ ? now_ : GameState{};
  dealt_ = true;
  deal_ = deal;
  said_.clear();
  Replay();
}

std::optional<RelayReferee::Foul> RelayReferee::Message(int seat, const std::string& message) {
  if (!dealt_) return Foul{seat, "a game message before the deal"};
  said_.push_back({seat, message});
  // The new message is included in the replay, so a foul may come from it or from a trump question
  // it answers.
  std::optional<Foul> foul = Replay();
  // A refused message is not part of the game.
  if (foul) said_.pop_back();
  // Played again without the refused message, so now_ no longer shows its effect.
  if (foul) Replay();
  return foul;
}

// Every call replays the whole deal from before_, so its cost grows with the number of messages in
// the deal.
std::optional<RelayReferee::Foul> RelayReferee::Replay() {
  GameState state = before_;
  // Both players are people: the engine's computer is never asked.
  RemoteOpponent computer;
  std::vector<std::pair<int, std::string>> said;
  for (const Said& s : said_) said.emplace_back(s.seat, s.message);
  RefereeView view(said);
  // A fixed seed, so every replay of the same deal goes the same way.
  RandomSource random(1);
  Engine engine(state, view, computer, random);
  engine.Modes() = GameModes{false, 0, true, 2};
  engine.Settings().soundsOn = false;
  engine.Settings().cardFlights = false;
  GameFlow flow(engine, view, computer, std::filesystem::temp_directory_path());
  duel::DuelDispatcher dispatcher(duel::Side::kClient, engine, view, true);
  // Only before the first deal does the table still need the engine's wait for a deal.
  if (state.tableActive == 0) engine.AwaitFirstDeal();
  if (dispatcher.Apply(deal_).outcome != duel::Dispatched::kApplied) {
    // now_ still takes the state, so Lead and GameResult stay readable after a failed deal.
    now_ = state;
    return Foul{1, "the deal could not be played"};
  }
  std::optional<Foul> foul;
  while (view.next < said.size() && !view.waiting && !view.foul && !foul) {
    // next is advanced before the message is played, because playing it may call AskTrumpSuit,
    // which reads from the following message on.
    const auto [seat, message] = said[view.next++];
    if (seat == 1) {
      // Seat 1's text is framed and read back as seat 2's program would receive it, so the
      // dispatcher sees exactly what the relay forwards.
      const duel::RelayIncoming block = duel::ReadRelayBlock(duel::FrameForRelay(message, 1), 2);
      // A notice changes nothing in seat 2's game, so it is skipped.
      if (std::holds_alternative<duel::RelayNotice>(block)) continue;  // nothing for seat 2
      const duel::DispatchResult result = dispatcher.Apply(std::get<duel::Incoming>(block));
      if (result.outcome == duel::Dispatched::kRefused) foul = Foul{1, result.text};
      continue;
    }
    const duel::Parsed<duel::GameMessage> parsed = duel::ParseGameMessage(message);
    if (!parsed) {
      foul = Foul{2, parsed.refusal};
      continue;
    }
    if (std::optional<std::string> why = PlaySeatTwo(engine, flow, *parsed.value)) {
      foul = Foul{2, *why};
    }
  }
  // A foul found in the trump question replaces any other foul, since the play stopped there.
  if (view.foul) foul = Foul{view.foul->first, "told " + view.foul->second + " for a trump"};
  // The state after the last accepted step is what MayDeal, GameResult and Lead then read.
  now_ = state;
  return foul;
}

std::optional<RelayReferee::Result> RelayReferee::GameResult() const {
  if (!dealt_ || now_.gameFinished == 0) return std::nullopt;
  // For example, game points of 7 for seat 1 and 3 for seat 2 give a lead of 4 and the result 4 :
  // -4.
  const int lead = Lead();
  return Result{lead, -lead};
}

int RelayReferee::Lead() const { return now_.gamePoints[1] - now_.gamePoints[2]; }

}  // namespace klondar::server
