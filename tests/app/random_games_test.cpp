#include <gtest/gtest.h>

#include <optional>

#include "app/self_play.h"
#include "engine/engine.h"

namespace klondar {
namespace {

// Seeded games between the two computer seats through the real game flow, one for each
// combination of the rule options and the target. Every input is checked against the
// rules (each card in one place, only legal cards, the flow's phases, tricks, Bella,
// combinations and deals scored as they must be, the game ending at the first deal that
// reaches the target); a broken rule is a failure of the game's report.
TEST(RandomGames, EveryStepKeepsTheRules) {
  for (int variant = 0; variant < 64; ++variant) {
    SelfPlayConfig config;
    config.seed = 1000 + static_cast<std::uint64_t>(variant);
    config.rules.targetScore = variant & 1 ? 301 : 501;
    config.rules.optTrumpSevenExchange = variant & 2;
    config.rules.optBellaFirstHandOnly = variant & 4;
    config.rules.optMustOvertrump = variant & 8;
    config.rules.optAlternateFirstBidder = variant & 16;
    config.rules.optFreza = variant & 32;
    SelfPlayGame game(config, nullptr);
    struct : GameEvents {
      std::optional<std::int32_t> difference;
      void FinishedGameLeft(const GameLeft& f) override { difference = f.player2Difference; }
    } left;
    game.TableEngine().AddEvents(left);
    const std::optional<std::int32_t>& recorded = left.difference;
    const GameReport report = game.Play();
    const GameState& state = game.TableEngine().State();
    SCOPED_TRACE("variant " + std::to_string(variant));
    EXPECT_TRUE(report.failures.empty()) << report.failures.front();
    EXPECT_GT(report.deals, 0);
    EXPECT_TRUE(report.points1 >= config.rules.targetScore ||
                report.points2 >= config.rules.targetScore);
    // Left after the summing up, with player 2's difference handed to the recorder.
    EXPECT_EQ(state.gameSummarised, 1);
    EXPECT_EQ(recorded, state.gamePoints[2]);
    EXPECT_EQ(state.gamePoints[1], -state.gamePoints[2]);
  }
}

}  // namespace
}  // namespace klondar
