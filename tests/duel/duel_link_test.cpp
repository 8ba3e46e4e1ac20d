#include "duel/duel_link.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "duel/deal_message.h"
#include "engine/game_flow.h"
#include "engine/hand.h"
#include "engine/recording_table_view.h"
#include "support/engine_fixture.h"

namespace klondar::duel {
namespace {

constexpr int kStrip = 20;

// One program of the duel: its own state, engine and flow, its link's bytes kept until
// the other side reads them, as the socket would.
struct Seat {
  Seat(Side side, std::uint64_t seed)
      : side(side),
        random(seed),
        view(state, kStrip),
        engine(state, view, opponent, random),
        flow(engine, view, opponent, std::filesystem::temp_directory_path()),
        link([this](std::string bytes) { sent += bytes; }),
        inbox(side),
        dispatcher(side, engine, view) {
    engine.Modes().duelMode = true;
    engine.Modes().duelSide = static_cast<int>(side);
    engine.SetPeer(&link);
  }

  // Reads what the other side sent; every message must be acted on.
  void Receive(std::string bytes) {
    for (const Incoming& message : inbox.Take(bytes, false)) {
      const DispatchResult result = dispatcher.Apply(message);
      EXPECT_EQ(result.outcome, Dispatched::kApplied) << result.text;
      applied.push_back(result.text);
    }
  }

  // The x of a slot in the recording view's layout, which skips empty slots.
  int XOfSlot(int slot) const {
    int shown = 0;
    for (int i = 1; i < slot; ++i) shown += state.hand[2][i].IsEmpty() ? 0 : 1;
    return shown * kStrip + 1;
  }

  // One local decision, or false when this side waits for the other.
  bool Decide() {
    const bool button7 = engine.Button(ActionButton::kButton7).enabled;
    if (state.phase == phase::kBid1Local && engine.Button(ActionButton::kButton8).enabled) {
      // The first to speak passes and the other takes, so both stage-1 messages travel.
      if (state.firstBidder == 2) {
        flow.PressButton8();
      } else {
        flow.PressButton7();
      }
      EXPECT_FALSE(sent.empty()) << "the bid was not taken";
      return true;
    }
    if (state.phase == phase::kExchangePending) {
      // The server exchanges its seven and the client keeps it: both messages travel.
      if (side == Side::kServer) {
        flow.PressButton7();
      } else {
        flow.PressButton8();
      }
      return true;
    }
    if (state.phase == phase::kPlayLocal) {
      const int slot = GameFlow::FirstPlayableSlot(state, 2);
      EXPECT_NE(slot, 0);
      flow.ClickHand(XOfSlot(slot));
      return true;
    }
    if (state.phase == phase::kDealOver || state.phase == phase::kGameOver) return false;
    if (button7) {
      flow.PressButton7();
      return true;
    }
    return false;
  }

  Side side;
  GameState state;
  RandomSource random;
  RecordingTableView view;
  testing::ScriptedOpponent opponent;
  Engine engine;
  GameFlow flow;
  std::string sent;
  std::vector<std::string> applied;  // what the dispatcher did, in order
  DuelPeerLink link;
  DuelInbox inbox;
  DuelDispatcher dispatcher;
};

void ExpectMirrored(const Seat& a, const Seat& b) {
  for (int player = 1; player <= 2; ++player) {
    EXPECT_EQ(HandToAscii(a.state.hand[player]), HandToAscii(b.state.hand[3 - player]))
        << "player " << player << " of side " << static_cast<int>(a.side);
    EXPECT_EQ(a.state.dealPoints[player], b.state.dealPoints[3 - player]);
    EXPECT_EQ(a.state.gamePoints[player], b.state.gamePoints[3 - player]);
  }
  EXPECT_EQ(a.state.trick, b.state.trick);
  EXPECT_EQ(a.state.trumpSuit, b.state.trumpSuit);
  EXPECT_EQ(a.state.trickNumber, b.state.trickNumber);
  EXPECT_EQ(a.state.deck[32], b.state.deck[32]);
}

// Delivers whatever is on the wire, both ways, until both sides are quiet.
void Deliver(Seat& server, Seat& client) {
  while (!server.sent.empty() || !client.sent.empty()) {
    client.Receive(std::exchange(server.sent, {}));
    server.Receive(std::exchange(client.sent, {}));
  }
}

// Two deals from the one on the table, every decision taken on the side that owns it.
void PlayTwoDeals(Seat& server, Seat& client, int& exchanges, int& keptSevens) {
  const auto count = [](const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(),
        [&part](const std::string& line) { return line.find(part) != std::string::npos; }));
  };
  for (int deal = 1; deal <= 2; ++deal) {
    int steps = 0;
    while (steps < 400) {
      ++steps;
      Deliver(server, client);
      ExpectMirrored(server, client);
      if (::testing::Test::HasFailure()) return;
      if (!server.Decide() && !client.Decide()) break;
    }
    Deliver(server, client);
    EXPECT_LT(steps, 400) << "the duel stopped moving";
    EXPECT_EQ(server.state.phase, client.state.phase);
    ASSERT_TRUE(server.state.phase == phase::kDealOver || server.state.phase == phase::kGameOver);
    EXPECT_EQ(server.state.trickNumber, 10);
    EXPECT_EQ(server.state.dealNumber, deal);
    EXPECT_EQ(client.state.dealNumber, deal);
    ExpectMirrored(server, client);
    // Each side played the other's nine cards; the client followed the server's pacing.
    EXPECT_EQ(count(server.applied, "player 1 plays slot"), 9);
    EXPECT_EQ(count(client.applied, "player 1 plays slot"), 9);
    EXPECT_EQ(count(client.applied, "trick collected"), 9);
    for (const char* step : {"both buy", "combinations shown", "play starts"}) {
      EXPECT_EQ(count(client.applied, step), 1) << step;
    }
    // The client speaks first on odd deals and the first speaker passes.
    const Seat& first = deal == 1 ? client : server;
    const Seat& second = deal == 1 ? server : client;
    EXPECT_EQ(count(second.applied, "player 1 passes in stage 1"), 1);
    EXPECT_EQ(count(first.applied, "player 1 takes the proposed trump"), 1);
    EXPECT_EQ(count(client.applied, "player 2 bids first"), deal == 1 ? 1 : 0);
    EXPECT_EQ(count(client.applied, deal == 1 ? "new game" : "next deal"), 1);
    exchanges += count(server.applied, "player 1 exchanges the seven") +
                 count(client.applied, "player 1 exchanges the seven");
    keptSevens += count(server.applied, "player 1 keeps the seven");
    server.applied.clear();
    client.applied.clear();
    if (deal == 1) {
      ASSERT_EQ(server.state.phase, phase::kDealOver);
      server.flow.PressButton7();  // "Next Round" deals again
    }
  }
}

TEST(DuelLinkTest, DealsStayMirroredBetweenServerAndClient) {
  int exchanges = 0;
  int keptSevens = 0;
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Seat server(Side::kServer, seed);
    Seat client(Side::kClient, seed + 100);
    server.engine.StartDeal(false);
    Deliver(server, client);
    ASSERT_EQ(client.state.dealNumber, 1);
    PlayTwoDeals(server, client, exchanges, keptSevens);
    if (::testing::Test::HasFailure()) return;
  }
  // The seeds reach both answers of the seven's holder.
  EXPECT_GT(exchanges, 0);
  EXPECT_GT(keptSevens, 0);
}

TEST(DuelLinkTest, PeerLinkWritesWireBytes) {
  std::vector<std::string> wire;
  DuelPeerLink link([&wire](std::string bytes) { wire.push_back(std::move(bytes)); });
  link.SendGameMessage("h300");
  link.SendGameMessage("xslt");
  link.SendGameMessage("bnext");  // no duel message: nothing goes out
  GameState empty;
  link.SendDeal(empty);  // no deck to deal
  EXPECT_EQ(wire, (std::vector<std::string>{"h300", "xslt"}));

  Seat server(Side::kServer, 3);
  server.engine.StartDeal(false);
  ASSERT_EQ(server.sent.size(), kDealMessageSize);
  const Parsed<DealMessage> deal = ParseDeal(server.sent);
  ASSERT_TRUE(deal) << deal.refusal;
  EXPECT_EQ(deal.value->deck, server.state.deck);
}

struct RefusedCase {
  const char* name;
  Side receiver;
  // Brings the receiver's deal to where the message arrives.
  void (*prepare)(GameState&);
  Incoming message;
  const char* reason;  // a part of the refusal
};

void AtStart(GameState&) {}
void InStage2(GameState& s) { s.phase = phase::kBid2Opponent; }
void InPlay(GameState& s) {
  s.phase = phase::kPlayOpponent;
  s.trickPos = 1;
}

GameMessage Message(GameMessageKind kind, char suit = kNoSuit, int slot = 0) {
  return GameMessage{kind, suit, slot};
}

TEST(DuelLinkTest, RefusesWhatTheReceiverDoesNotDoNow) {
  // The deal's first bidder on deal 1 is the client: the server waits in Bid1Opponent and
  // the client in Bid1Local before "To Begin".
  const RefusedCase cases[] = {
      {"server on buy", Side::kServer, AtStart, Message(GameMessageKind::kBuyCards),
       "does not act on"},
      {"server on trick", Side::kServer, AtStart, Message(GameMessageKind::kCollectTrick),
       "does not act on"},
      {"client on skip", Side::kClient, AtStart, Message(GameMessageKind::kSkipExchange),
       "does not act on"},
      {"client takes before start", Side::kClient, AtStart, Message(GameMessageKind::kTakeTrump),
       "out of phase"},
      {"stage 2 pass in stage 1", Side::kServer, AtStart, Message(GameMessageKind::kPassStage2),
       "out of phase"},
      {"card before play", Side::kClient, AtStart, Message(GameMessageKind::kPlayCard, kNoSuit, 1),
       "out of phase"},
      {"buy before bidding", Side::kClient, AtStart, Message(GameMessageKind::kBuyCards),
       "out of phase"},
      {"exchange without the seven", Side::kServer, AtStart,
       Message(GameMessageKind::kExchangeSeven), "out of phase"},
      {"trick before play", Side::kClient, AtStart, Message(GameMessageKind::kCollectTrick),
       "out of phase"},
      {"empty slot", Side::kClient, InPlay, Message(GameMessageKind::kPlayCard, kNoSuit, 9),
       "may not play slot 9"},
      {"no suit", Side::kServer, InStage2, Message(GameMessageKind::kNameTrump, 'x'),
       "may not be named"},
      {"server gets a deal", Side::kServer, AtStart, DealMessage{}, "deals itself"},
      {"split refusal", Side::kClient, AtStart, Refusal{"bytes begin no message"},
       "bytes begin no message"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Seat server(Side::kServer, 11);
    Seat client(Side::kClient, 12);
    server.engine.StartDeal(false);
    Deliver(server, client);
    Seat& receiver = c.receiver == Side::kServer ? server : client;
    c.prepare(receiver.state);
    const GameState before = receiver.state;
    const DispatchResult result = receiver.dispatcher.Apply(c.message);
    EXPECT_EQ(result.outcome, Dispatched::kRefused);
    EXPECT_NE(result.text.find(c.reason), std::string::npos) << result.text;
    EXPECT_EQ(receiver.state.phase, before.phase);
    EXPECT_EQ(HandToAscii(receiver.state.hand[1]), HandToAscii(before.hand[1]));
    EXPECT_EQ(receiver.state.trumpSuit, before.trumpSuit);
    EXPECT_TRUE(receiver.sent.empty());
  }
}

TEST(DuelLinkTest, TurnedUpSuitCannotBeNamedAndDealInCourseIsRefused) {
  Seat server(Side::kServer, 5);
  Seat client(Side::kClient, 6);
  server.engine.StartDeal(false);
  const std::string deal = server.sent;
  Deliver(server, client);
  server.state.phase = phase::kBid2Opponent;
  EXPECT_EQ(
      server.dispatcher.Apply(Message(GameMessageKind::kNameTrump, server.state.deck[32].suit))
          .outcome,
      Dispatched::kRefused);
  server.state.phase = phase::kBid1Opponent;
  client.flow.PressButton7();  // disabled on the client: nothing happens
  server.flow.PressButton7();  // "To Begin": the client speaks first
  Deliver(server, client);
  ASSERT_EQ(client.state.phase, phase::kBid1Local);
  const DispatchResult again = client.dispatcher.Apply(*ParseDeal(deal).value);
  EXPECT_EQ(again.outcome, Dispatched::kRefused);
  EXPECT_EQ(client.state.phase, phase::kBid1Local);
}

TEST(DuelLinkTest, ChatAndNameGoToTheCaller) {
  Seat client(Side::kClient, 1);
  const DispatchResult chat = client.dispatcher.Apply(ChatLine{"hello"});
  EXPECT_EQ(chat.outcome, Dispatched::kChat);
  EXPECT_EQ(chat.text, "hello");
  const DispatchResult name = client.dispatcher.Apply(PeerName{"Ann"});
  EXPECT_EQ(name.outcome, Dispatched::kPeerName);
  EXPECT_EQ(name.text, "Ann");
}

}  // namespace
}  // namespace klondar::duel
