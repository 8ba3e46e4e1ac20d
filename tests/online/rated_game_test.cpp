// The rating and what the start and the end of a rated game store.
#include "online/rated_game.h"

#include <gtest/gtest.h>

#include "online/reply_format.h"

namespace klondar::online {
namespace {

TEST(RatedGame, AFirstGameCountsAsLostBy500UntilItEnds) {
  // A fresh start counts one game lost by 500 and adds games / 25, here 1/25; KonL stays 0 until
  // the end.
  const TVelGame started = StartRatedGame(TVelGame{});
  EXPECT_EQ(started.Kon, 1);
  EXPECT_DOUBLE_EQ(started.Rating, -500 + 1.0 / 25);
  EXPECT_EQ(started.KonL, 0);

  // The end replaces the loss with 120 and counts the game in the cycle's KonL.
  const RatedGameEnd end = EndRatedGame(started, 120);
  EXPECT_DOUBLE_EQ(end.game.Rating, 120 + 1.0 / 25);
  EXPECT_EQ(end.game.Kon, 1);
  EXPECT_EQ(end.game.KonL, 1);
  EXPECT_EQ(end.game.Score, 120);
  EXPECT_FALSE(end.cycleCompleted);
}

TEST(RatedGame, TheRatingIsTheMeanPlusGamesOver25) {
  // Games 120, -40, 300 through starts and ends, the rating travelling rounded each time.
  TVelGame game;
  // After every step the rating goes through WriteReal and ReadReal, as a stored rating would.
  for (const int d : {120, -40, 300}) {
    game = StartRatedGame(game);
    game.Rating = *ReadReal(WriteReal(game.Rating));
    game = EndRatedGame(game, d).game;
    game.Rating = *ReadReal(WriteReal(game.Rating));
  }
  // The mean (120 - 40 + 300) / 3 plus 3 games / 25; ResultSum recovers the total 380 from the
  // rating and Kon.
  EXPECT_NEAR(game.Rating, 380.0 / 3 + 3.0 / 25, 1e-4);
  EXPECT_NEAR(ResultSum(game.Rating, game.Kon), 380, 1e-3);
}

TEST(RatedGame, The25thGameClosesTheCycle) {
  struct Case {
    std::int32_t best;
    std::int32_t score;
    std::int32_t d;
    std::int32_t expectedBest;
  };
  // 250 + 60 = 310 beats Best 300; 250 + 40 = 290 does not; -90 - 10 = -100 leaves Best at 0.
  for (const Case& c : {Case{300, 250, 60, 310}, Case{300, 250, 40, 300}, Case{0, -90, -10, 0}}) {
    TVelGame read;
    read.Kon = 50;
    // KonL 24 makes this end the cycle's 25th game.
    read.KonL = 24;
    read.Sessions = 1;
    read.Best = c.best;
    read.Score = c.score;
    const RatedGameEnd end = EndRatedGame(read, c.d);
    EXPECT_TRUE(end.cycleCompleted);
    EXPECT_EQ(end.cycleTotal, c.score + c.d);
    EXPECT_EQ(end.game.KonL, 0);
    EXPECT_EQ(end.game.Score, 0);
    EXPECT_EQ(end.game.Sessions, 2);
    EXPECT_EQ(end.game.Best, c.expectedBest);
  }
  TVelGame read;
  read.Kon = 30;
  // With KonL 23 the end is only the 24th game, so the score just grows: 100 + 5 = 105.
  read.KonL = 23;
  read.Score = 100;
  const RatedGameEnd end = EndRatedGame(read, 5);
  EXPECT_FALSE(end.cycleCompleted);
  EXPECT_EQ(end.game.KonL, 24);
  EXPECT_EQ(end.game.Score, 105);
}

TEST(RatedGame, CycleAwards) {
  // Place 1 earns 25, places 2 to 10 earn 10, and any other place, 0 included, earns nothing.
  EXPECT_EQ(CycleAward(1), 25);
  EXPECT_EQ(CycleAward(2), 10);
  EXPECT_EQ(CycleAward(10), 10);
  EXPECT_EQ(CycleAward(11), 0);
  EXPECT_EQ(CycleAward(0), 0);
}

}  // namespace
}  // namespace klondar::online
