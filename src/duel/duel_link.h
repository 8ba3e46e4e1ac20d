// The duel between the wire and the engine: the engine's messages to the peer turned into
// bytes for the connection, and each message received from the peer run as the engine
// step of player 1 that it stands for.
#pragma once

#include <functional>
#include <string>

#include "duel/game_message.h"
#include "duel/read_split.h"
#include "engine/engine.h"
#include "engine/peer_link.h"
#include "engine/table_view.h"

namespace klondar::duel {

class DuelPeerLink : public PeerLink {
 public:
  using Sink = std::function<void(std::string)>;
  explicit DuelPeerLink(Sink sink) : sink_(std::move(sink)) {}

  // A message or deal that has no wire form is not sent: the peer would refuse it anyway.
  void SendGameMessage(const std::string& message) override;
  void SendDeal(const GameState& state) override;

 private:
  Sink sink_;
};

// The same messages framed for the tournament relay, signed with the local seat. The relay
// deals, so a deal is never sent; "bnext" asks it for the next one.
class RelayPeerLink : public PeerLink {
 public:
  using Sink = std::function<void(std::string)>;
  RelayPeerLink(int seat, Sink sink) : seat_(seat), sink_(std::move(sink)) {}

  void SendGameMessage(const std::string& message) override;
  void SendDeal(const GameState&) override {}
  void ReportGameEnd(int own, int other) override;

 private:
  int seat_;
  Sink sink_;
};

enum class Dispatched {
  kApplied,   // the engine ran the step; text says which
  kChat,      // text is the chat line for the window
  kPeerName,  // text is the name the peer gave in the handshake
  kRefused,   // nothing was changed; text says why
};

struct DispatchResult {
  Dispatched outcome = Dispatched::kRefused;
  std::string text;
};

// Runs one received message on the engine for player 1. A message is acted on only by the
// side that does not send it itself and only in the phase where the peer could have sent
// it: anything else would take the two copies of the deal apart, so it is refused whole.
class DuelDispatcher {
 public:
  // In a tournament game the relay deals to both seats, seat 1 included.
  DuelDispatcher(Side side, Engine& engine, TableView& view, bool relayDeals = false)
      : side_(side), engine_(engine), view_(view), relayDeals_(relayDeals) {}

  DispatchResult Apply(const Incoming& message);

 private:
  DispatchResult ApplyGame(const GameMessage& message);
  DispatchResult ApplyDeal(const DealMessage& deal);
  // The peer holds the trump seven it may still exchange, and the local side waits for it.
  bool PeerDecidesSeven() const;

  Side side_;
  Engine& engine_;
  TableView& view_;
  bool relayDeals_;
};

}  // namespace klondar::duel
