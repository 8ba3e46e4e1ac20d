// The review of one player's cards in a finished deal: for each of its cards, the card the
// expert would have played from the same knowledge, and what the player's card lost (or
// gained) against it with every card known, by the exact search without shortcuts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "opponent/expert_budget.h"
#include "opponent/solver_position.h"

namespace klondar {

// A deal as `klondar-tool selfplay --trace` prints it: who speaks first, the turned-up card
// (and the freza card when given), both hands, every bid, the contract, the hands after
// buying, the seven exchange, and every card of the tricks.
struct RecordedDeal {
  std::string names[3];
  int firstBidder = 1;
  std::array<CardCode, 33> deck{};
  std::array<std::vector<std::string>, 3> bids;  // "Pass" or "To Play", in order
  char trumpSuit = kNoSuit;
  int exchangedBy = 0;
  std::array<std::vector<CardCode>, 3> cards;  // the cards each played, in order
};

// The first deal of the text; nothing, with the reason, when it is not a whole deal.
std::optional<RecordedDeal> ParseRecordedDeal(const std::string& text, std::string& error);

struct ReviewedCard {
  int trick = 0;
  CardCode played = kEmptyCard;
  CardCode expert = kEmptyCard;
  // The expert's card's value minus the played card's, both for the reviewed player with
  // every card known: the points the player's card lost (negative: gained).
  int lost = 0;
  SolverPosition position;  // the reviewed player to move, as player 1
};

struct DealReview {
  std::vector<ReviewedCard> cards;
  int totalLost = 0;
  std::string error;  // the deal cannot be replayed under the rules given
};

// Replays the deal under the rules and reviews the cards of `player` (1 or 2). The expert
// draws its samples from `seed`.
DealReview ReviewDeal(const RecordedDeal& deal, int player, const RuleOptions& rules,
                      std::uint64_t seed, const ExpertSettings& settings);

}  // namespace klondar
