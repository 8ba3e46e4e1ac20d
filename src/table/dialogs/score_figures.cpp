/*
 * Turns the game's counters and the rating into the seven strings of the score window, formatting
 * both ratings through RatingText.
 */
#include "table/dialogs/score_figures.h"

#include <cmath>
#include <cstdlib>

#include "club/club_updates.h"
#include "club/rating.h"

namespace klondar::table {

QString RatingText(double rating) {
  // The value is rounded to whole hundredths first and its magnitude is split, so the sign is
  // added only once: -0.05 gives 5 hundredths, "0,05", then "-0,05".
  const long long hundredths = std::llround(rating * 100.0);
  const long long size = std::llabs(hundredths);
  QString text =
      QString::number(size / 100) + "," + QString::number(size % 100).rightJustified(2, '0');
  if (hundredths < 0) text.prepend('-');
  return text.rightJustified(6, ' ');
}

std::array<QString, 7> ScoreFigures(const ScoreInputs& in) {
  // The place in the cycle runs from 1 to kCycleGames: with a cycle of 25, game 50 shows 25, not
  // 0, and game 51 shows 1.
  const int cycle = in.gameNumber % club::kCycleGames;
  return {QString::number(in.gameNumber),
          QString::number(cycle == 0 ? club::kCycleGames : cycle),
          QString::number(in.runningTotal),
          QString::number(in.scoreDifference),
          QString::number(in.runningTotal + in.scoreDifference),
          RatingText(in.rating),
          RatingText(club::NewRating(in.gameNumber, in.scoreDifference, in.rating))};
}

}  // namespace klondar::table
