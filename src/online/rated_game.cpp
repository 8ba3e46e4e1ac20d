/*
 * The rating is the mean result plus games/25, so ResultSum and RatingFor undo each other. This
 * lets a game's provisional loss be added at its start and later exchanged for the real
 * difference. RatingFor gives 0 for no games.
 */
#include "rated_game.h"

#include <algorithm>

namespace klondar::online {

double ResultSum(double rating, std::int32_t games) {
  const double n = games;
  return (rating - n / kCycleGames) * n;
}

double RatingFor(double sum, std::int32_t games) {
  if (games <= 0) return 0;
  const double n = games;
  return sum / n + n / kCycleGames;
}

TVelGame StartRatedGame(TVelGame read) {
  // Example: a rating of 120 over 10 games gives a sum of (120 - 0.4) * 10 = 1196. Minus 500 that
  // is 696, so 11 games rate 696/11 + 0.44 ≈ 63.71.
  const double sum = ResultSum(read.Rating, read.Kon) - kProvisionalLoss;
  read.Kon += 1;
  read.Rating = RatingFor(sum, read.Kon);
  return read;
}

RatedGameEnd EndRatedGame(TVelGame read, std::int32_t difference) {
  RatedGameEnd end;
  const double sum = ResultSum(read.Rating, read.Kon) + kProvisionalLoss + difference;
  read.Rating = RatingFor(sum, read.Kon);
  const std::int32_t total = read.Score + difference;
  // A KonL of 24 before this game closes the cycle: Best takes the larger total, and the next
  // cycle starts at 0 games and 0 score.
  if (read.KonL + 1 >= kCycleGames) {
    read.Best = std::max(read.Best, total);
    read.Sessions += 1;
    read.KonL = 0;
    read.Score = 0;
    end.cycleCompleted = true;
  } else {
    read.KonL += 1;
    read.Score = total;
  }
  end.cycleTotal = total;
  end.game = read;
  return end;
}

std::int32_t CycleAward(std::int32_t place) {
  if (place == 1) return 25;
  return place >= 2 && place <= 10 ? 10 : 0;
}

}  // namespace klondar::online
