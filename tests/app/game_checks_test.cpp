/*
 * These tests drive GameChecker through whole games. CheckedTable plays through GameFlow's inputs
 * with the checker subscribed to the engine's events, and AfterStep runs before every input. One
 * test plays a full game that must pass every check. The other stops a fresh game at a chosen
 * moment and puts in one fault, by editing the state or calling the engine directly. The next
 * AfterStep must then report a problem beginning with the expected text.
 */
#include "app/game_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/game_flow.h"
#include "support/engine_fixture.h"

namespace klondar {
namespace {

// Only slots 1 to 9 are tried, and 0 means none of them may be played.
int LowestLegalSlot(const GameState& s, int player) {
  for (int slot = 1; slot <= 9; ++slot) {
    if (MayPlay(s, player, slot)) return slot;
  }
  return 0;
}

// A game through the flow's inputs between the scripted computer (it takes the proposed
// trump and plays its lowest legal card) and player 2 playing its lowest legal card,
// checked after every input.
struct CheckedTable {
  // Members are built in declaration order, from state to checker, so each one it is given already
  // exists.
  CheckedTable()
      : view(state),
        random(42),
        engine(state, view, opponent, random),
        flow(engine, view, opponent, "."),
        checker(state) {
    engine.AddEvents(checker);
    engine.Settings().cardFlights = false;
    state.options.targetScore = 301;
    opponent.accept = true;
  }

  void Input() {
    switch (state.phase) {
      case phase::kBid1Opponent:
      case phase::kBid2Opponent:
      case phase::kPlayOpponent:
        // With a start pending, button 7 starts the step; otherwise the flow's timer tick lets the
        // computer act.
        if (state.startPending == 1) {
          flow.PressButton7();
        } else {
          flow.Tick();
        }
        break;
      case phase::kPlayLocal:
        // Sorted hands have no gaps: the card of slot k starts at (k - 1) * 20.
        flow.ClickHand((LowestLegalSlot(state, 2) - 1) * 20 + 1);
        break;
      case phase::kGameOver:
        // Button 7 is pressed while gameSummarised is 0, and button 8 after that.
        if (state.gameSummarised == 0) {
          flow.PressButton7();
        } else {
          flow.PressButton8();
        }
        break;
      default:
        flow.PressButton7();
        break;
    }
  }

  // Plays from the first deal, every input checked, until stopAt holds or the game is
  // over; fails at the first problem.
  ::testing::AssertionResult Play(const std::function<bool()>& stopAt) {
    engine.StartDeal(false);
    // The input cap turns a game that never ends into a failure instead of a hang.
    for (int inputs = 0; inputs < 5000; ++inputs) {
      const std::vector<std::string> problems = checker.AfterStep();
      if (!problems.empty()) return ::testing::AssertionFailure() << problems.front();
      // The checks run before the stop test, so the state at the stopping moment has itself been
      // checked. A tableActive of 0 ends play as a success.
      if (state.tableActive == 0 || stopAt()) return ::testing::AssertionSuccess();
      Input();
    }
    return ::testing::AssertionFailure() << "the game did not end";
  }

  GameState state;
  RecordingTableView view;
  testing::ScriptedOpponent opponent;
  RandomSource random;
  Engine engine;
  GameFlow flow;
  GameChecker checker;
};

TEST(GameChecks, AWholeGamePassesEveryCheck) {
  CheckedTable table;
  ASSERT_TRUE(table.Play([] { return false; }));
  EXPECT_EQ(table.state.tableActive, 0);
  EXPECT_GT(table.state.dealNumber, 1);
}

// Each fault is put into a clean game at a moment where it can happen, and the next check
// must report it.
TEST(GameChecks, FaultsAreReported) {
  using Table = CheckedTable;
  const auto turn = [](const Table& t, int phase, int trickPos) {
    return t.state.phase == phase && t.state.trickPos == trickPos;
  };
  const auto ninthTrickWon = [](const Table& t) {
    return t.state.phase == phase::kTrickComplete && t.state.trickNumber == 10;
  };
  const struct {
    const char* fault;
    std::function<bool(const Table&)> moment;
    std::function<void(Table&)> put;
    const char* reported;
  } cases[] = {
      {"a card in both hands", [&](const Table& t) { return turn(t, phase::kPlayOpponent, 1); },
       [](Table& t) { t.state.hand[2][1] = t.state.hand[1][1]; },
       "a card is missing or in two places"},
      {"a card lost from the stock",
       [](const Table& t) { return t.state.phase == phase::kBuyPending; },
       [](Table& t) { t.state.nextDeckCard = 20; }, "a card is missing or in two places"},
      {"points from nowhere", [](const Table& t) { return t.state.phase == phase::kTrickComplete; },
       [](Table& t) { t.state.dealPoints[1] += 4; }, "the deal's points do not add up"},
      {"an answer against the rules",
       [&](const Table& t) {
         // Slot 1 holds a card that may not answer.
         return turn(t, phase::kPlayLocal, 2) && LowestLegalSlot(t.state, 2) != 1;
       },
       [](Table& t) { t.engine.PlayCard(2, 1); }, "player 2 played an illegal card"},
      {"a card out of turn", [&](const Table& t) { return turn(t, phase::kPlayOpponent, 1); },
       [](Table& t) { t.engine.PlayCard(2, 1); }, "player 2 played out of turn"},
      {"a jump back to buying", [&](const Table& t) { return turn(t, phase::kPlayOpponent, 1); },
       [](Table& t) { t.state.phase = phase::kBuyPending; },
       "the flow went from phase 21 to phase 13"},
      {"a Bella where none was due",
       [&](const Table& t) { return turn(t, phase::kPlayOpponent, 1); },
       [](Table& t) {
         // The Bella is both added to the points and reported to the checker, so only the rule on
         // when a Bella is due can catch it.
         t.state.dealPoints[1] += 20;
         t.checker.BellaScored(BellaScore{1, 20});
       },
       "player 1 scored a Bella that was not due"},
      {"ten of the taker's points given to the other", ninthTrickWon,
       [](Table& t) {
         // Collecting the last trick first makes the deal scored before ten points are moved from
         // the taker to the other player.
         t.engine.CollectTrick();
         t.state.gamePoints[t.state.taker] -= 10;
         t.state.gamePoints[3 - t.state.taker] += 10;
       },
       "the deal was not scored by the contract rule"},
      {"the game's end at another deal", ninthTrickWon,
       [](Table& t) {
         t.engine.CollectTrick();
         // The phase is switched to whichever of game over and deal over the real flow did not
         // reach.
         t.state.phase = t.state.phase == phase::kGameOver ? phase::kDealOver : phase::kGameOver;
       },
       "the game ended at the wrong deal"},
      {"a summing up that is not the difference",
       [](const Table& t) {
         return t.state.phase == phase::kGameOver && t.state.gameSummarised == 0;
       },
       [](Table& t) {
         // The game is summed up first, and then one point is added that breaks the difference
         // rule.
         t.engine.SumUpGame();
         t.state.gamePoints[2] += 1;
       },
       "the game was not summed up to each player's difference"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    Table table;
    // Play also succeeds when the game ends, so the next check tells an ended game apart from a
    // reached moment.
    ASSERT_TRUE(table.Play([&] { return c.moment(table); }));
    ASSERT_TRUE(c.moment(table)) << "the game ended first";
    c.put(table);
    const std::vector<std::string> problems = table.checker.AfterStep();
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
      // A find result of 0 means the problem begins with the expected text.
      return p.find(c.reported) == 0;
    })) << ::testing::PrintToString(problems);
  }
}

}  // namespace
}  // namespace klondar
