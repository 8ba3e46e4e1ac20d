/*
 * Plays one game between two computer seats without a window, through the same GameFlow inputs a
 * window would send. Runner owns the state, engine, flow, view, trace and checker. Run performs
 * one input per step, chosen from the phase, and has GameChecker judge the result after each
 * input. Every problem becomes a failure tagged with the seed and deal number, and the first
 * failure ends the game.
 */
#include "self_play.h"

#include <functional>
#include <optional>
#include <ostream>

#include "engine/engine.h"
#include "engine/game_flow.h"
#include "engine/hand.h"
#include "engine/recording_table_view.h"
#include "game_checks.h"
#include "game_trace.h"
#include "self_play_seats.h"

namespace klondar {

namespace {

// The width of one card's strip in the hand. The view is given the same width, so hand clicks land
// on the intended card.
constexpr int kStrip = 20;

}  // namespace

class SelfPlayGame::Runner {
 public:
  // The initialisers run in the members' declaration order, which matches the dependencies: view_
  // needs state_ and trace_, seats_ needs random_, and engine_ and flow_ need the view and seats.
  Runner(const SelfPlayConfig& config, std::ostream* trace)
      : config_(config),
        trace_(trace, config.name1, config.name2),
        view_(state_, trace_, kStrip),
        random_(config.seed),
        seats_(config.players
                   ? SelfPlaySeats(config.players(random_, 1), config.players(random_, 2))
                   : SelfPlaySeats(random_)),
        engine_(state_, view_, seats_, random_),
        flow_(engine_, view_, seats_, "."),
        checker_(state_) {
    state_.options = config.rules;
    engine_.SetPlayerNames(config.name1, config.name2);
    engine_.Settings().cardFlights = false;
    engine_.AddEvents(checker_);
    engine_.AddEvents(trace_);
    // The trump dialog of player 2 is answered by seat 2. A choice that is not a suit is passed on
    // as no answer.
    view_.answerTrump = [this]() -> std::optional<char> {
      const char suit = seats_.Seat2NamesTrump(state_);
      if (!IsSuit(suit)) return std::nullopt;
      return suit;
    };
  }

  Engine& TableEngine() { return engine_; }

  GameReport Run() {
    // The check right after dealing lets the checker see the table become active and reset its
    // deal totals.
    engine_.StartDeal(false);
    Check();
    trace_.DealStarted(state_);
    // 20000 inputs bound a game that never ends. Running out of them is reported as a failure.
    for (int steps = 0; steps < 20000; ++steps) {
      if (state_.tableActive == 0 || !report_.failures.empty()) return report_;
      // The deal limit counts played and thrown-in deals. It stops the game only at kDealOver, so
      // the last deal is finished and scored first.
      if (config_.dealLimit > 0 && report_.deals + report_.thrownIn >= config_.dealLimit &&
          state_.phase == phase::kDealOver) {
        return Finish();
      }
      Step();
      if (report_.failures.empty()) Check();
    }
    Fail("the game did not end");
    return report_;
  }

 private:
  GameReport Finish() {
    report_.points1 = state_.gamePoints[1];
    report_.points2 = state_.gamePoints[2];
    return report_;
  }

  void Fail(const std::string& what) {
    report_.failures.push_back("seed " + std::to_string(config_.seed) + " deal " +
                               std::to_string(state_.dealNumber) + ": " + what);
  }

  void Check() {
    for (const std::string& problem : checker_.AfterStep()) Fail(problem);
  }

  void Step() {
    const std::uint8_t ph = state_.phase;
    // While "To Begin" is pending in the first bidding round, button 7 starts the deal whichever
    // seat bids first.
    if (state_.startPending == 1 && (ph == phase::kBid1Opponent || ph == phase::kBid1Local)) {
      flow_.PressButton7();
      return;
    }
    switch (ph) {
      case phase::kBid1Opponent:
      case phase::kBid2Opponent:
        flow_.Tick();
        break;
      case phase::kBid1Local:
        if (seats_.Seat2AcceptsProposedTrump(state_)) {
          flow_.PressButton7();
        } else {
          flow_.PressButton8();
        }
        break;
      case phase::kBuyPending:
        flow_.PressButton7();
        trace_.CardsBought(state_);
        break;
      case phase::kExchangePending:
        // Player 1 always exchanges its trump seven; player 2 exchanges it only when its seat
        // wants to.
        if (state_.sevenHolder == 1 || seats_.Seat2WantsSevenExchange(state_)) {
          trace_.SevenExchanged(state_.sevenHolder);
          flow_.PressButton7();
        } else {
          flow_.PressButton8();
        }
        break;
      case phase::kCombinationsPending:
        flow_.PressButton7();
        break;
      case phase::kCombinationsShown:
        flow_.PressButton7();
        break;
      case phase::kPlayOpponent:
        PlayTurn(1);
        break;
      case phase::kPlayLocal:
        PlayTurn(2);
        break;
      case phase::kTrickComplete:
        CollectTrick();
        break;
      case phase::kDealOver:
        // Still on trick 1 at the deal's end means no trick was played, so the deal is counted as
        // thrown in.
        if (state_.trickNumber == 1) ++report_.thrownIn;
        flow_.PressButton7();
        view_.Clear();
        trace_.DealStarted(state_);
        break;
      case phase::kGameOver:
        // The points are read before button 7 sums the game up, because the summing replaces them
        // with each player's difference. Once the game is summed up, button 8 is pressed.
        if (state_.gameSummarised == 0) {
          report_.points1 = state_.gamePoints[1];
          report_.points2 = state_.gamePoints[2];
          flow_.PressButton7();
        } else {
          flow_.PressButton8();
        }
        break;
      default:
        Fail("stuck in phase " + std::to_string(ph));
        break;
    }
  }

  void PlayTurn(int player) {
    if (player == 1) {
      flow_.Tick();
    } else {
      const int slot = seats_.Seat2ChoosesCard(state_, view_);
      if (!MayPlay(state_, 2, slot)) {
        Fail("player 2 chose an illegal card");
        return;
      }
      // Clicks the left edge of the slot's strip. For example, slot 3 is clicked at (3 - 1) * 20 +
      // 1 = 41.
      flow_.ClickHand((slot - 1) * kStrip + 1);
    }
  }

  void CollectTrick() {
    // Read before the press, because collecting changes the trick number. Trick number 10 here
    // means the ninth trick, so the deal ends.
    const bool lastTrick = state_.trickNumber == 10;
    flow_.PressButton7();
    if (lastTrick) ++report_.deals;
  }

  const SelfPlayConfig config_;
  GameState state_;
  GameTrace trace_;
  TracingTableView view_;
  RandomSource random_;
  SelfPlaySeats seats_;
  Engine engine_;
  GameFlow flow_;
  GameChecker checker_;
  GameReport report_;
};

SelfPlayGame::SelfPlayGame(const SelfPlayConfig& config, std::ostream* trace)
    : runner_(std::make_unique<Runner>(config, trace)) {}

SelfPlayGame::~SelfPlayGame() = default;

Engine& SelfPlayGame::TableEngine() { return runner_->TableEngine(); }

GameReport SelfPlayGame::Play() { return runner_->Run(); }

// Builds a game for this one call and plays it to its report.
GameReport PlaySelfGame(const SelfPlayConfig& config, std::ostream* trace) {
  return SelfPlayGame(config, trace).Play();
}

}  // namespace klondar
