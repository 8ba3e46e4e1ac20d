/*
 * Checks deal scoring, the end of a game at the target score, summing up and leaving a finished
 * game, through the fixture's engine, its recorded facts and the calls made on the view.
 */
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace klondar {
namespace {

using testing::EngineTest;

class Scoring : public EngineTest {
 protected:
  // Clears the view and facts before ScoreDeal, so each check sees only that deal's output.
  void Deal(int taker, int points1, int points2, int total1 = 0, int total2 = 0) {
    state.taker = static_cast<std::uint8_t>(taker);
    state.dealPoints = {0, points1, points2};
    state.gamePoints = {0, total1, total2};
    view.Clear();
    facts.lines.clear();
    engine.ScoreDeal();
  }
};

// The taker keeps their points only with strictly more than the opponent; otherwise the opponent
// adds both. For example, taker 2 at 92:70 fails, so player 1 gets 30 + 162 = 192, and
// scoreDifference is 50 - 192.
TEST_F(Scoring, TheTakerMustHaveMore) {
  // Every deal starts from a game standing at 30 : 50.
  const struct {
    int taker, points1, points2, game1, game2, winner;
    const char* fact;
  } cases[] = {
      // equal: the taker scores nothing
      {2, 81, 81, 111, 50, 1, "deal 81:81 taker 2 failed, game 111:50, added 81:0"},
      // fewer: the opponent takes both
      {2, 92, 70, 192, 50, 1, "deal 92:70 taker 2 failed, game 192:50, added 162:0"},
      // more: both keep their own
      {2, 42, 120, 72, 170, 2, "deal 42:120 taker 2 made, game 72:170, added 42:120"},
      {1, 120, 42, 150, 92, 1, "deal 120:42 taker 1 made, game 150:92, added 120:42"},
      {1, 70, 92, 30, 212, 2, "deal 70:92 taker 1 failed, game 30:212, added 0:162"},
      {1, 81, 81, 30, 131, 2, "deal 81:81 taker 1 failed, game 30:131, added 0:81"},
  };
  for (const auto& c : cases) {
    Deal(c.taker, c.points1, c.points2, 30, 50);
    EXPECT_EQ(state.gamePoints[1], c.game1) << c.taker << " " << c.points1 << ":" << c.points2;
    EXPECT_EQ(state.gamePoints[2], c.game2);
    EXPECT_EQ(state.lastDealWinner, c.winner);
    EXPECT_EQ(state.scoreDifference, c.game2 - c.game1);
    EXPECT_EQ(state.phase, phase::kDealOver);
    EXPECT_EQ(facts.lines, std::vector<std::string>{c.fact});
    EXPECT_TRUE(CallsInOrder(
        {c.winner == 2 ? "PlayWaveResource WKoGutX wait" : "PlayWaveResource WKoBadX wait",
         "SetActionButton 7 'Next Round' enabled"}));
  }
}

// A game ends once a total reaches the target: 260 + 40 = 300 goes on, while 260 + 41 = 301 ends.
TEST_F(Scoring, TheGameEndsAtTheTarget) {
  const struct {
    int target, total1, total2, points1, points2;
    bool over;
  } cases[] = {
      {301, 260, 200, 40, 100, false},  // 300 : 300 continues
      {301, 260, 200, 41, 100, true},   // 301 ends
      {301, 100, 290, 40, 122, true},  {501, 400, 350, 100, 50, false},
      {501, 450, 480, 60, 40, true},  // both pass 501
  };
  for (const auto& c : cases) {
    state.options.targetScore = c.target;
    // The player with more points holds the contract, so both keep their points.
    Deal(c.points1 > c.points2 ? 1 : 2, c.points1, c.points2, c.total1, c.total2);
    EXPECT_EQ(state.phase, c.over ? phase::kGameOver : phase::kDealOver)
        << c.target << " " << state.gamePoints[1] << ":" << state.gamePoints[2];
    EXPECT_EQ(engine.Button(ActionButton::kButton7).text,
              c.over ? "To sum up of game" : "Next Round");
  }
}

// Deal(1, 0, 0) adds nothing, since the taker fails and the opponent gets 0 + 0, so the totals are
// already past 301 and the game is over before SumUpGame. Summing up leaves each player the signed
// difference, such as 70 and -70 for 320:250. A tie plays neither sound.
TEST_F(Scoring, SummingUpGivesEachTheDifference) {
  const struct {
    int total1, total2;
    const char* sound;
  } cases[] = {{320, 250, "PlayWaveResource WKoBads"},
               {280, 510, "PlayWaveResource WKoGood"},
               {305, 305, nullptr}};
  for (const auto& c : cases) {
    state.options.targetScore = 301;
    Deal(1, 0, 0, c.total1, c.total2);
    ASSERT_EQ(state.phase, phase::kGameOver);
    view.Clear();
    facts.lines.clear();
    engine.SumUpGame();
    EXPECT_EQ(facts.lines, std::vector<std::string>{"game ended " + std::to_string(c.total1) + ":" +
                                                    std::to_string(c.total2) + ", player 2 " +
                                                    std::to_string(c.total2 - c.total1)});
    EXPECT_EQ(state.gamePoints[1], c.total1 - c.total2);
    EXPECT_EQ(state.gamePoints[2], c.total2 - c.total1);
    EXPECT_EQ(state.scoreDifference, c.total2 - c.total1);
    EXPECT_EQ(state.gameFinished, 1);
    EXPECT_EQ(state.gameSummarised, 1);
    EXPECT_EQ(CountCalls("PlayWaveResource WKoGood") + CountCalls("PlayWaveResource WKoBads"),
              c.sound ? 1 : 0);
    if (c.sound) {
      EXPECT_EQ(CountCalls(c.sound), 1);
    }
    EXPECT_TRUE(CallsInOrder({"DrawScoreBoard 1 keepmark deal=keep total=" +
                                  std::to_string(c.total1 - c.total2) + " nostar",
                              "SetActionButton 7 'To sum up of game' disabled",
                              "SetActionButton 8 'Exit to menu' enabled"}));
  }
}

// The recorder gets 320 - 180 = 140, and the new running total is 40 + 140 = 180.
TEST_F(Scoring, LeavingHandsTheDifferenceToTheRecorder) {
  testing::LeftGames left;
  engine.AddEvents(left);
  const std::vector<std::int32_t>& recorded = left.differences;
  state.runningTotal = 40;
  state.gamePoints = {0, 180, 320};
  state.tableActive = 1;
  engine.SumUpGame();
  engine.LeaveFinishedGame();
  EXPECT_EQ(recorded, std::vector<std::int32_t>{140});
  EXPECT_EQ(state.newRunningTotal, 180);
  EXPECT_EQ(state.tableActive, 0);
}

// With these modes, 250 + 120 = 370 ends the game, and the view pauses around enabling the sum-up
// button.
TEST_F(Scoring, DuelPausesAtTheEnd) {
  engine.Modes() = GameModes{true, 1, false, 0};
  state.options.targetScore = 301;
  Deal(1, 120, 42, 250, 0);
  EXPECT_EQ(state.gameFinished, 1);
  EXPECT_TRUE(
      CallsInOrder({"Pause 1200", "SetActionButton 7 'To sum up of game' enabled", "Pause 800"}));
}

}  // namespace
}  // namespace klondar
