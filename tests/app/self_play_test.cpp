/*
 * A fixed seed must replay the same game: two runs with seed 77 write identical logs, and the log
 * reaches a "trick 9:" line.
 */
#include "app/self_play.h"

#include <gtest/gtest.h>

#include <sstream>

namespace klondar {
namespace {

TEST(SelfPlay, TheSameSeedPlaysTheSameGame) {
  SelfPlayConfig config;
  config.seed = 77;
  std::ostringstream first;
  std::ostringstream second;
  PlaySelfGame(config, &first);
  PlaySelfGame(config, &second);
  EXPECT_EQ(first.str(), second.str());
  EXPECT_NE(first.str().find("trick 9:"), std::string::npos);
}

}  // namespace
}  // namespace klondar
