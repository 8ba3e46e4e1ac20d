#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/self_play.h"
#include "engine/engine.h"
#include "engine/hand.h"
#include "opponent/computer_opponent.h"
#include "opponent/expert_opponent.h"

namespace klondar {
namespace {

ExpertSettings Quick() {
  ExpertSettings settings;
  settings.play = {12, 12, std::chrono::microseconds(0)};
  settings.bidding = {6, 6, std::chrono::microseconds(0)};
  return settings;
}

// The state with player 2's hand traded for stock cards nobody has seen: the same deal
// for player 1, another one for player 2.
GameState WithOtherHiddenCards(const GameState& state) {
  GameState other = state;
  int position = 19;
  for (int slot = 1; slot <= 10; ++slot) {
    if (other.hand[2][slot].IsEmpty() || position > 30) continue;
    std::swap(other.hand[2][slot], other.deck[position]);
    other.handOrder[2][slot] = TrickOrder(other.hand[2][slot], other.trumpSuit);
    other.handPoints[2][slot] = TrickPoints(other.hand[2][slot], other.trumpSuit);
    ++position;
  }
  return other;
}

// An expert that takes every decision twice from the same seed, once on the real state
// and once on the state with other hidden cards, and counts where the two differ.
class HiddenCardsProbe : public Opponent {
 public:
  explicit HiddenCardsProbe(int& decisions, int& differences)
      : expert_(random_, Quick()), decisions_(decisions), differences_(differences) {}

  bool AcceptProposedTrump(const GameState& s) override { return Bid(s) == s.trumpSuit; }
  char ChooseTrumpSuit(const GameState& s) override { return Bid(s); }
  bool WantsSevenExchange(const GameState& s) override {
    return Twice(s, [&](const GameState& t) { return expert_.WantsSevenExchange(t) ? 1 : 0; }) == 1;
  }
  int ChooseCard(const GameState& s, TableView&) override {
    const int slot = Twice(s, [&](const GameState& t) { return expert_.DecideCard(t).slot; });
    EXPECT_TRUE(MayPlay(s, 1, slot)) << "slot " << slot << " in trick " << int{s.trickNumber};
    return slot;
  }
  void ResetKnowledge() override { expert_.ResetKnowledge(); }
  void NoteExchange(int p, CardCode c) override { expert_.NoteExchange(p, c); }
  void NoteShownCards(const GameState& s, int w) override { expert_.NoteShownCards(s, w); }
  void NoteVisibleCards(const GameState& s) override { expert_.NoteVisibleCards(s); }
  void NoteCardPlayed(const GameState& s, int p) override { expert_.NoteCardPlayed(s, p); }

 private:
  char Bid(const GameState& s) {
    return static_cast<char>(
        Twice(s, [&](const GameState& t) { return expert_.DecideBid(t).suit; }));
  }
  template <typename Decide>
  int Twice(const GameState& state, Decide decide) {
    random_ = RandomSource(seed_);
    const int real = decide(state);
    random_ = RandomSource(seed_);
    const int other = decide(WithOtherHiddenCards(state));
    ++seed_;
    ++decisions_;
    if (real != other) ++differences_;
    return real;
  }

  RandomSource random_{1};
  std::uint64_t seed_ = 77;
  ExpertOpponent expert_;
  int& decisions_;
  int& differences_;
};

// The expert on either seat (on seat 2 it is the hint's player) against the standard
// computer: every card it chooses is legal, every step keeps the rules, and no decision
// changes when the other side's hidden cards and the unseen stock are dealt otherwise.
TEST(ExpertPlay, DecisionsAreLegalAndBlindToTheOtherHand) {
  int decisions = 0;
  int differences = 0;
  for (int variant = 0; variant < 8; ++variant) {
    const int probeSeat = 1 + variant % 2;
    SelfPlayConfig config;
    config.seed = 300 + static_cast<std::uint64_t>(variant);
    config.dealLimit = 2;
    config.rules.optBellaFirstHandOnly = variant & 2;
    config.rules.optMustOvertrump = !(variant & 4);
    config.players = [&](RandomSource& random, int seat) -> std::unique_ptr<Opponent> {
      if (seat == probeSeat) return std::make_unique<HiddenCardsProbe>(decisions, differences);
      return std::make_unique<ComputerOpponent>(random);
    };
    SelfPlayGame game(config, nullptr);
    const GameReport report = game.Play();
    SCOPED_TRACE("variant " + std::to_string(variant));
    EXPECT_TRUE(report.failures.empty()) << report.failures.front();
  }
  EXPECT_GT(decisions, 80);
  EXPECT_EQ(differences, 0);
}

// Whole games of the expert against the standard computer under every rule option.
TEST(ExpertPlay, WholeGamesKeepTheRules) {
  for (int variant = 0; variant < 4; ++variant) {
    SelfPlayConfig config;
    config.seed = 500 + static_cast<std::uint64_t>(variant);
    config.rules.targetScore = 301;
    config.rules.optTrumpSevenExchange = variant & 1;
    config.rules.optFreza = variant & 2;
    config.rules.optAlternateFirstBidder = variant & 2;
    config.players = [&](RandomSource& random, int seat) -> std::unique_ptr<Opponent> {
      if (seat == 1 + variant % 2) return std::make_unique<ExpertOpponent>(random, Quick());
      return std::make_unique<ComputerOpponent>(random);
    };
    const GameReport report = PlaySelfGame(config, nullptr);
    SCOPED_TRACE("variant " + std::to_string(variant));
    EXPECT_TRUE(report.failures.empty()) << report.failures.front();
    EXPECT_TRUE(report.points1 >= 301 || report.points2 >= 301);
  }
}

}  // namespace
}  // namespace klondar
