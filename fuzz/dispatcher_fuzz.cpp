// The duel's dispatcher on a live game. The input's head picks the rules, the seed, the
// side under attack and how many steps an honest duel plays before the attack; the rest is
// a script: reads from the peer (any bytes), local decisions of the attacked side and
// honest steps of its peer, whose messages then arrive as well.
//
// The attacked side's game must keep its rules after every message and every local decision.
// On both sides a message that is not applied changes nothing and sends nothing, and while
// the duel is honest every message is applied.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/game_checks.h"
#include "duel/duel_link.h"
#include "engine/game_flow.h"
#include "engine/recording_table_view.h"
#include "engine/remote_opponent.h"
#include "fuzz_check.h"

namespace {

using namespace klondar;
using namespace klondar::duel;
using klondar::fuzz::Require;

constexpr int kStrip = 20;

auto Fields(const GameState& s) {
  return std::tie(s.deck, s.deckOrder, s.deckPoints, s.nextDeckCard, s.hand, s.handOrder,
                  s.handPoints, s.handCount, s.trumpSuit, s.phase, s.startPending, s.firstBidder,
                  s.taker, s.trumpNamedInStage2, s.sevenHolder, s.declarationWinner, s.tableCards,
                  s.tableCount, s.trick, s.trickOrder, s.trickPoints, s.trickPos, s.ledSuit,
                  s.leader, s.previousLeader, s.trickNumber, s.dealPoints, s.gamePoints,
                  s.dealNumber, s.gameNumber, s.runningTotal, s.newRunningTotal, s.scoreDifference,
                  s.lastDealWinner, s.gameFinished, s.gameSummarised, s.tableActive, s.exposedCards,
                  s.handSnapshot, s.knowledgePrimed);
}

auto Fields(const Declaration& d) { return std::tie(d.kind, d.strength, d.cards); }

auto Fields(const RuleOptions& o) {
  return std::tie(o.optTrumpSevenExchange, o.optBellaFirstHandOnly, o.optMustOvertrump,
                  o.optAlternateFirstBidder, o.optFreza, o.targetScore);
}

bool SameState(const GameState& a, const GameState& b) {
  for (int p = 0; p < 3; ++p) {
    for (int i = 0; i < 4; ++i) {
      if (Fields(a.declarations[p][i]) != Fields(b.declarations[p][i])) return false;
    }
  }
  return Fields(a) == Fields(b) && Fields(a.options) == Fields(b.options);
}

// What a step may change besides the state: the action buttons and the game timer.
auto Controls(const Engine& e) {
  const auto button = [&e](ActionButton which) {
    const ButtonState& b = e.Button(which);
    return std::tuple(b.text, b.enabled, b.visible);
  };
  return std::tuple(button(ActionButton::kButton7), button(ActionButton::kButton8),
                    e.GameTimerEnabled());
}

struct Seat {
  Seat(Side side, std::uint64_t seed, bool attacked)
      : side(side),
        attacked(attacked),
        random(seed),
        choices(seed ^ 0x5eedu),
        view(state, kStrip),
        engine(state, view, remote, random),
        flow(engine, view, remote, "."),
        checker(state),
        link([this](std::string bytes) { sent += bytes; }),
        inbox(side),
        dispatcher(side, engine, view) {
    engine.Modes().duelMode = true;
    engine.Modes().duelSide = static_cast<int>(side);
    engine.Settings().cardFlights = false;
    engine.SetPeer(&link);
    checker.PlayerOneRemote();
    if (attacked) engine.AddEvents(checker);
  }

  Side side;
  bool attacked;  // only its game is checked: the peer's would double the time of a run
  GameState state;
  RandomSource random;
  RandomSource choices;  // the trump dialog's answers
  RecordingTableView view;
  RemoteOpponent remote;
  Engine engine;
  GameFlow flow;
  GameChecker checker;
  std::string sent;
  DuelPeerLink link;
  DuelInbox inbox;
  DuelDispatcher dispatcher;
  int answersScripted = 0;
};

// After a step that moved the game: a step that changes nothing breaks the checker's rules.
void CheckRules(Seat& seat, const char* after) {
  // The view keeps every call, and none is looked at.
  seat.view.Clear();
  if (!seat.attacked) return;
  const std::vector<std::string> problems = seat.checker.AfterStep();
  for (const std::string& problem : problems) {
    std::fprintf(stderr, "%s side, after %s: %s\n",
                 seat.side == Side::kServer ? "server" : "client", after, problem.c_str());
  }
  Require(problems.empty(), "every step keeps the rules of the game");
}

// The trump dialog answers from the seat's choices, one answer ready for the next dialog.
void ReadyTrumpAnswer(Seat& seat) {
  if (seat.view.TrumpDialogsShown() < seat.answersScripted) return;
  const std::uint32_t pick = seat.choices.Below(5);
  seat.view.ScriptTrumpAnswer(pick == 0 ? std::nullopt : std::optional<char>(kSuits[pick]));
  ++seat.answersScripted;
}

// One read of what the peer sent, each message dispatched and checked.
void Receive(Seat& seat, std::string_view bytes, bool honest) {
  for (const Incoming& message : seat.inbox.Take(bytes, false)) {
    ReadyTrumpAnswer(seat);
    const GameState before = seat.state;
    const auto controls = Controls(seat.engine);
    const std::size_t sentBefore = seat.sent.size();
    const DispatchResult result = seat.dispatcher.Apply(message);
    if (result.outcome == Dispatched::kApplied) {
      CheckRules(seat, result.text.c_str());
      continue;
    }
    if (honest) {
      std::fprintf(stderr, "refused: %s\n", result.text.c_str());
      Require(false, "an honest message is applied");
    }
    Require(SameState(seat.state, before), "a message not applied leaves the state as it was");
    Require(Controls(seat.engine) == controls, "a message not applied leaves the buttons");
    Require(seat.sent.size() == sentBefore, "a message not applied sends nothing");
  }
}

// The x of a slot in the recording view's layout, which skips empty slots.
int XOfSlot(const GameState& s, int slot) {
  int shown = 0;
  for (int i = 1; i < slot; ++i) shown += s.hand[2][i].IsEmpty() ? 0 : 1;
  return shown * kStrip + 1;
}

// One decision of the local player, as the table lets it take one; `choice` picks among the
// answers open to it. False when the seat waits for its peer.
bool Decide(Seat& seat, std::uint32_t choice) {
  GameState& s = seat.state;
  GameFlow& flow = seat.flow;
  const bool button7 = seat.engine.Button(ActionButton::kButton7).enabled;
  const bool button8 = seat.engine.Button(ActionButton::kButton8).enabled;
  ReadyTrumpAnswer(seat);
  if (s.tableActive == 0) {
    // The server opens the next game; the client waits for its deal.
    if (seat.side == Side::kClient) return false;
    seat.engine.StartDeal(false);
  } else if (s.phase == phase::kPlayLocal) {
    std::vector<int> playable;
    for (int slot = 1; slot <= 9; ++slot) {
      if (MayPlay(s, 2, slot)) playable.push_back(slot);
    }
    if (playable.empty()) return false;
    flow.ClickHand(XOfSlot(s, playable[choice % playable.size()]));
  } else if (s.phase == phase::kGameOver && s.gameSummarised != 0) {
    if (!button8) return false;
    flow.PressButton8();
  } else if ((s.phase == phase::kBid1Local || s.phase == phase::kExchangePending) && button8 &&
             choice % 2 == 1) {
    // Pass in bidding, keep the seven.
    flow.PressButton8();
  } else if (button7) {
    flow.PressButton7();
  } else {
    return false;
  }
  CheckRules(seat, "a local decision");
  return true;
}

// Each side reads what the other sent, until both are quiet.
void Deliver(Seat& a, Seat& b, bool honest) {
  while (!a.sent.empty() || !b.sent.empty()) {
    Receive(b, std::exchange(a.sent, {}), honest);
    Receive(a, std::exchange(b.sent, {}), honest);
  }
}

// An honest step of the duel: whichever side may decide does, and the messages travel.
bool HonestStep(Seat& first, Seat& second, RandomSource& choices) {
  const bool moved = Decide(first, choices.Below(256)) || Decide(second, choices.Below(256));
  Deliver(first, second, true);
  return moved;
}

class Script {
 public:
  Script(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Done() const { return at_ == size_; }
  std::uint8_t Byte() { return Done() ? 0 : data_[at_++]; }
  std::string_view Bytes(std::size_t n) {
    n = std::min(n, size_ - at_);
    const std::string_view taken(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return taken;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

RuleOptions RulesFrom(std::uint8_t bits) {
  RuleOptions o;
  o.targetScore = bits & 1 ? 301 : 501;
  o.optTrumpSevenExchange = (bits & 2) == 0;
  o.optBellaFirstHandOnly = (bits & 4) != 0;
  o.optMustOvertrump = (bits & 8) == 0;
  o.optAlternateFirstBidder = (bits & 16) != 0;
  o.optFreza = (bits & 32) == 0;
  return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Script script(data, size);
  const std::uint8_t head = script.Byte();
  const std::uint64_t seedLow = script.Byte();
  const std::uint64_t seed = seedLow | std::uint64_t{script.Byte()} << 8;
  // Up to a deal and a half: longer would slow every run, and the script's own steps go on.
  const int honestSteps = script.Byte() % 64;

  const bool attackServer = (head & 1) == 0;
  Seat server(Side::kServer, seed, attackServer);
  Seat client(Side::kClient, seed + 1, !attackServer);
  RandomSource choices(seed);
  server.state.options = RulesFrom(head >> 1);
  Seat& attacked = attackServer ? server : client;
  Seat& peer = attackServer ? client : server;

  server.engine.StartDeal(false);
  CheckRules(server, "the first deal");
  Deliver(server, client, true);
  for (int step = 0; step < honestSteps; ++step) {
    if (!HonestStep(server, client, choices)) break;
  }

  while (!script.Done()) {
    const std::uint8_t op = script.Byte();
    if (op < 0x80) {
      Receive(attacked, script.Bytes(op), false);
    } else if (op < 0xC0) {
      Decide(attacked, op & 0x3F);
    } else {
      Decide(peer, op & 0x3F);
    }
    // The peer reads what the attacked side sent, and the attacked side what the peer
    // sent after its own decision; neither is honest any more.
    Deliver(attacked, peer, false);
  }
  return 0;
}
