#include "club/rating.h"

#include "storage/club_records.h"

namespace klondar::club {

double NewRating(int newGames, int result, double oldRating) {
  // The stored form has six decimals: a rating is always rounded the way the file keeps it.
  if (newGames < 1) return static_cast<double>(storage::RatingMillionths(oldRating)) / 1e6;
  const double before = static_cast<double>(newGames) - 1.0;
  const double rating = (before * oldRating + static_cast<double>(result) / 20.0) / newGames;
  return static_cast<double>(storage::RatingMillionths(rating)) / 1e6;
}

}  // namespace klondar::club
