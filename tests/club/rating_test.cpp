#include "club/rating.h"

#include <gtest/gtest.h>

namespace klondar::club {
namespace {

TEST(Rating, NewRating) {
  const struct {
    int games, result;
    double old, expected;
  } cases[] = {
      {1, 40, 0.0, 2.0},                                      // the first game of a new player
      {2, 20, 2.0, 1.5},                                      // (1 * 2 + 1) / 2
      {3, 1, 0.0, 0.016667},                                  // six decimals, rounded
      {3, -1, 0.0, -0.016667}, {10, -100, 1.0, 0.4},          // (9 - 5) / 10
      {1, 4000, 0.0, 99.99},                                  // limited
      {1, -4000, 0.0, -99.99}, {0, 40, 1.2345678, 1.234568},  // no games: no change
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(NewRating(c.games, c.result, c.old), c.expected)
        << c.games << " " << c.result << " " << c.old;
  }
}

}  // namespace
}  // namespace klondar::club
