/*
 * Plays the local seat of a two-player game against a remote peer. The peer is reached either
 * directly over a DuelConnection, as server or client, or through a tournament relay when a
 * tournament seat is set. The peer is player 1 in the engine and the local seat is player 2. Each
 * incoming message is applied by the dispatcher, checked, and then Drive lets the local seat
 * decide until it has to wait for the peer. Play blocks in a private event loop until Finish;
 * Start returns at once and reports through a callback. Both end the same way: Finish closes the
 * connections and later quits the loop.
 */
#include "duel_player.h"

#include <QEventLoop>
#include <QTimer>
#include <ostream>

#include "duel/duel_connection.h"
#include "duel/duel_link.h"
#include "duel/relay_connection.h"
#include "engine/engine.h"
#include "engine/game_flow.h"
#include "game_checks.h"
#include "game_trace.h"
#include "self_play_seats.h"

namespace klondar {

namespace {

// Width of one hand slot, given to the view and used to turn a slot into a click position: slot 3
// is clicked at (3 − 1) × 20 + 1 = 41.
constexpr int kStrip = 20;

}  // namespace

// Held behind a unique_ptr by DuelPlayer, so the Qt and engine types stay out of its header.
class DuelPlayer::Seat : public GameEvents {
 public:
  // Initialisation follows the declaration order: engine_ takes state_, view_, seats_ and random_,
  // and flow_ takes engine_, so those members must stay declared before them.
  Seat(const DuelPlayerConfig& config, std::ostream* trace)
      : config_(config),
        trace_(trace, "peer", config.name),
        view_(state_, trace_, kStrip),
        random_(config.seed),
        seats_(random_),
        engine_(state_, view_, seats_, random_),
        flow_(engine_, view_, seats_, "."),
        checker_(state_),
        dispatcher_(Tournament() ? duel::SideOfSeat(config.tournamentSeat) : config.side, engine_,
                    view_, Tournament()) {
    // Set after the engine is built but before any deal starts.
    state_.options = config.rules;
    if (Tournament()) {
      engine_.Modes().tournamentMode = true;
      engine_.Modes().tournamentSide = config.tournamentSeat;
      // The link's lambdas reach relay_ and connection_, which are created only at the end of the
      // constructor; this is fine because nothing is sent before Begin.
      link_ =
          std::make_unique<duel::RelayPeerLink>(config.tournamentSeat, [this](std::string bytes) {
            if (config_.sent) {
              config_.sent(std::string(duel::RelayBlockMessage(bytes)));
            }
            relay_->SendFramed(bytes);
          });
    } else {
      engine_.Modes().duelMode = true;
      engine_.Modes().duelSide = static_cast<int>(config.side);
      link_ = std::make_unique<duel::DuelPeerLink>(
          [this](std::string bytes) { connection_->Send(bytes); });
    }
    engine_.Settings().cardFlights = false;
    engine_.SetPeer(link_.get());
    // Tells the checker that player 1's moves come from the peer, so only player 2's decisions are
    // local.
    checker_.PlayerOneRemote();
    engine_.AddEvents(checker_);
    engine_.AddEvents(trace_);
    engine_.AddEvents(*this);
    // Answers the view's trump question with the local seat's own choice; a non-suit reply means
    // no trump is named.
    view_.answerTrump = [this]() -> std::optional<char> {
      const char suit = seats_.Seat2NamesTrump(state_);
      if (!IsSuit(suit)) return std::nullopt;
      return suit;
    };
    // Both connections are built in either mode, so Finish can close both without checking which
    // one is in use.
    duel::DuelConnection::Handlers handlers;
    handlers.peerJoined = [this](const QString& name) { Joined(name); };
    handlers.received = [this](const duel::Incoming& message) { Received(message); };
    handlers.peerLeft = [this] { Left(); };
    handlers.failed = [this](const QString& why) { Fail("no duel: " + why.toStdString()); };
    connection_ = std::make_unique<duel::DuelConnection>(config.side, config.name, handlers);
    duel::RelayConnection::Handlers relayHandlers;
    relayHandlers.received = [this](const duel::RelayIncoming& block) { FromRelay(block); };
    relayHandlers.lost = [this] { Left(); };
    relayHandlers.failed = [this](const QString& why) { Fail("no relay: " + why.toStdString()); };
    relay_ = std::make_unique<duel::RelayConnection>(config.tournamentSeat, relayHandlers);
  }

  DuelReport Play() {
    Begin();
    // Begin can fail at once and call Finish, so the loop is entered only when nothing has ended
    // yet.
    if (!done_) loop_.exec();
    return report_;
  }

  // Does not block; done is called from the deferred task in Finish once the game ends or fails.
  void Start(std::function<void(const DuelReport&)> done) {
    whenDone_ = std::move(done);
    Begin();
  }

  // In a tournament the relay links both seats; otherwise the server listens and reports the port
  // it got through the listening callback, and the client connects.
  void Begin() {
    if (Tournament()) {
      relay_->Connect(config_.host, config_.port);
    } else if (config_.side == duel::Side::kServer) {
      QString why;
      if (!connection_->Listen(config_.port, &why)) {
        Fail("cannot listen: " + why.toStdString());
        return;
      }
      if (config_.listening) config_.listening(connection_->ListeningPort());
    } else {
      connection_->Connect(config_.host, config_.port);
    }
  }

  void DealThrownIn(const ThrownIn&) override { ++report_.thrownIn; }
  void DealScored(const DealScore&) override { ++report_.deals; }
  // finalPoints are indexed by engine player, so 1 is the peer and 2 is the local seat; a game
  // counts as won when player 2's difference is positive.
  void GameEnded(const GameResult& result) override {
    ++report_.games;
    report_.peerPoints = result.finalPoints[1];
    report_.localPoints = result.finalPoints[2];
    if (result.player2Difference > 0) ++report_.won;
  }

 private:
  void Joined(const QString& name) {
    report_.peerName = name.toStdString();
    trace_.SetNames(report_.peerName, config_.name);
    engine_.SetPlayerNames(report_.peerName, config_.name);
    // Only the server deals the first game; a client waits for the server's deal message.
    if (config_.side == duel::Side::kServer) {
      engine_.StartDeal(false);
      trace_.DealStarted(state_);
      Check();
      Drive();
    }
  }

  void FromRelay(const duel::RelayIncoming& block) {
    if (done_) return;
    if (const auto* message = std::get_if<duel::Incoming>(&block)) {
      // The relay's game messages are also passed to the received callback as text, before they
      // are applied.
      if (config_.received && std::holds_alternative<duel::GameMessage>(*message)) {
        config_.received(duel::FormatGameMessage(std::get<duel::GameMessage>(*message)));
      }
      Received(*message);
      return;
    }
    const auto& notice = std::get<duel::RelayNotice>(block);
    switch (notice.word) {
      case duel::RelayWord::kOpponentLeft:
      case duel::RelayWord::kOpponentTimedOut:
        // After the last deal the other seat's leaving is the end of the game, not a win.
        if (state_.gameFinished == 0) {
          report_.ending = notice.word == duel::RelayWord::kOpponentLeft ? "opponent left"
                                                                         : "opponent's time is up";
        }
        Finish();
        break;
      case duel::RelayWord::kGameReport:
      case duel::RelayWord::kNothing:
        break;
    }
  }

  void Received(const duel::Incoming& message) {
    if (done_) return;
    // In a tournament the peer's name is never joined, so at each new deal the opponent is named
    // by seat: seat 1 sees "Seat 2" and seat 2 sees "Seat 1".
    if (Tournament() && std::holds_alternative<duel::DealMessage>(message) &&
        state_.tableActive == 0) {
      engine_.SetPlayerNames("Seat " + std::to_string(3 - config_.tournamentSeat), config_.name);
      trace_.SetNames("seat " + std::to_string(3 - config_.tournamentSeat), config_.name);
    }
    // Only an applied message advances the game, so only then are the checks run and the local
    // seat driven.
    const duel::DispatchResult result = dispatcher_.Apply(message);
    switch (result.outcome) {
      case duel::Dispatched::kApplied:
        if (std::holds_alternative<duel::DealMessage>(message)) trace_.DealStarted(state_);
        if (const auto* game = std::get_if<duel::GameMessage>(&message)) {
          if (game->kind == duel::GameMessageKind::kBuyCards) trace_.CardsBought(state_);
          if (game->kind == duel::GameMessageKind::kExchangeSeven) trace_.SevenExchanged(1);
        }
        Check();
        Drive();
        break;
      case duel::Dispatched::kChat:
        if (trace_.Out() != nullptr) *trace_.Out() << "  chat: " << result.text << "\n";
        break;
      case duel::Dispatched::kPeerName:
        break;
      case duel::Dispatched::kRefused:
        Fail("the peer's message was refused: " + result.text);
        break;
    }
  }

  // A leaving peer or a lost relay fails the game only while a table is active and its game is
  // unfinished.
  void Left() {
    // After the last game the peer's leaving is the end of the duel, not a fault.
    if (state_.tableActive != 0 && state_.gameFinished == 0) {
      if (Tournament()) {
        Fail("Lost connection with the server!");
      } else {
        Fail(std::string(config_.side == duel::Side::kServer ? "Client" : "Server") +
             " has interrupted game!");
      }
      return;
    }
    Finish();
  }

  // The local seat's decisions, until it waits for the peer.
  void Drive() {
    // At most 200 local decisions per incoming event; Decide returns false when the seat must wait
    // for the peer. Reaching the limit is treated as a runaway loop.
    for (int steps = 0; !done_ && steps < 200; ++steps) {
      if (!Decide()) return;
      Check();
    }
    if (!done_) Fail("the local seat did not stop deciding");
  }

  bool Button7() const { return engine_.Button(ActionButton::kButton7).enabled; }
  bool Button8() const { return engine_.Button(ActionButton::kButton8).enabled; }

  bool Decide() {
    if (state_.tableActive == 0) return false;
    const std::uint8_t ph = state_.phase;
    // A pending start in either first-bid phase is answered with button 7 before any bid.
    if (state_.startPending == 1 && (ph == phase::kBid1Opponent || ph == phase::kBid1Local)) {
      if (!Button7()) return false;
      flow_.PressButton7();
      return true;
    }
    switch (ph) {
      // Button 8 is checked because the seat may either accept (button 7) or refuse (button 8).
      case phase::kBid1Local:
        if (!Button8()) return false;
        if (seats_.Seat2AcceptsProposedTrump(state_)) {
          flow_.PressButton7();
        } else {
          flow_.PressButton8();
        }
        return true;
      case phase::kBuyPending:
        if (!Button7()) return false;
        flow_.PressButton7();
        trace_.CardsBought(state_);
        return true;
      case phase::kExchangePending:
        // Only the holder of the trump seven decides; when the peer holds it the seat waits.
        if (state_.sevenHolder != 2 || !Button8()) return false;
        if (seats_.Seat2WantsSevenExchange(state_)) {
          trace_.SevenExchanged(2);
          flow_.PressButton7();
        } else {
          flow_.PressButton8();
        }
        return true;
      case phase::kPlayLocal: {
        // With quickCards the first playable card is taken without asking the seat; either choice
        // is checked before it is clicked.
        const int slot = config_.quickCards ? GameFlow::FirstPlayableSlot(state_, 2)
                                            : seats_.Seat2ChoosesCard(state_, view_);
        if (!MayPlay(state_, 2, slot)) {
          Fail("the local seat chose a card it may not play");
          return false;
        }
        flow_.ClickHand((slot - 1) * kStrip + 1);
        return true;
      }
      case phase::kGameOver:
        return FinishGame();
      case phase::kDealOver:
        if (!Button7()) return false;
        flow_.PressButton7();
        // In a tournament the relay's deal starts the next one.
        if (!Tournament()) trace_.DealStarted(state_);
        return true;
      case phase::kCombinationsPending:
      case phase::kCombinationsShown:
      case phase::kTrickComplete:
        if (!Button7()) return false;
        flow_.PressButton7();
        return true;
      default:
        return false;
    }
  }

  // Sums the game up and leaves it; the server then deals the next game or ends the duel.
  bool FinishGame() {
    // The first call sums the game up and returns true so that Drive calls again; the second call
    // presses 8 to leave it.
    if (state_.gameSummarised == 0) {
      flow_.PressButton7();
      return true;
    }
    flow_.PressButton8();
    view_.Clear();
    if (Tournament()) {
      Finish();
      return false;
    }
    // The server deals again until report_.games reaches config_.games, the count GameEnded keeps.
    if (config_.side == duel::Side::kServer) {
      if (report_.games >= config_.games) {
        Finish();
        return false;
      }
      engine_.StartDeal(false);
      trace_.DealStarted(state_);
      return true;
    }
    // A client waits for the server's next deal.
    return false;
  }

  // Every problem the checker finds goes to Fail, but only the first becomes the report's error.
  void Check() {
    for (const std::string& problem : checker_.AfterStep()) {
      Fail("deal " + std::to_string(state_.dealNumber) + ": " + problem);
    }
  }

  // The first failure wins; later ones still end the game but keep that error.
  void Fail(const std::string& what) {
    if (report_.error.empty()) report_.error = what;
    Finish();
  }

  bool Tournament() const { return config_.tournamentSeat != 0; }

  // Safe to call more than once; done_ also makes later messages and relay blocks be ignored.
  void Finish() {
    if (done_) return;
    done_ = true;
    connection_->Close();
    relay_->Close();
    // Out of the handler that called us, so that the connection is not torn down under it.
    QTimer::singleShot(0, &loop_, [this] {
      loop_.quit();
      if (whenDone_) whenDone_(report_);
    });
  }

  const DuelPlayerConfig config_;
  GameState state_;
  GameTrace trace_;
  TracingTableView view_;
  RandomSource random_;
  SelfPlaySeats seats_;
  Engine engine_;
  GameFlow flow_;
  GameChecker checker_;
  // The link type follows the mode: a relay link in a tournament, a direct peer link otherwise.
  std::unique_ptr<PeerLink> link_;
  duel::DuelDispatcher dispatcher_;
  std::unique_ptr<duel::DuelConnection> connection_;
  std::unique_ptr<duel::RelayConnection> relay_;
  DuelReport report_;
  QEventLoop loop_;
  std::function<void(const DuelReport&)> whenDone_;
  bool done_ = false;
};

// The whole game state and both connections are built here, before Play or Start is called.
DuelPlayer::DuelPlayer(const DuelPlayerConfig& config, std::ostream* trace)
    : seat_(std::make_unique<Seat>(config, trace)) {}

// Defined here, where Seat is a complete type, so the unique_ptr can destroy it.
DuelPlayer::~DuelPlayer() = default;

DuelReport DuelPlayer::Play() { return seat_->Play(); }

void DuelPlayer::Start(std::function<void(const DuelReport&)> done) {
  seat_->Start(std::move(done));
}

}  // namespace klondar
