/*
 * Routes each decision to the standard or the expert player by level. Every note goes to both, and
 * to the mirrored seat-2 adviser, so each player's knowledge stays current. Expert searches run
 * through OffThread, which polls a future while the view keeps pausing. For the review,
 * NoteSeat2MayPlay keeps player 2's view before a card, and NoteCardPlayed files it with the card
 * played. The two expert generators are seeded once, lazily, from the shared one.
 */
#include "table_computer.h"

#include <chrono>
#include <future>
#include <thread>

namespace klondar {

namespace {

// Runs the work on a worker thread; the caller's thread pauses through the view meanwhile.
template <typename Work>
auto OffThread(TableView& view, Work work) -> decltype(work()) {
  // std::launch::async forces a new thread. The zero wait polls without blocking, and the 1 ms
  // sleep keeps the loop from spinning.
  auto result = std::async(std::launch::async, std::move(work));
  while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
    view.Pause(5);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // get rethrows any exception the work threw.
  return result.get();
}

std::uint64_t Seed(RandomSource& random) {
  // Two 31-bit draws make one seed: the first shifted left by 31, the second xored into the low
  // bits.
  return (std::uint64_t{random.Below(1u << 31)} << 31) ^ random.Below(1u << 31);
}

}  // namespace

// Both expert generators start at 0 until SeedExpert. adviser_ is declared before seat2_, so it is
// set before seat2_ takes ownership; the raw pointer lives as long as seat2_.
TableComputer::TableComputer(RandomSource& random, const ExpertSettings& settings)
    : shared_(random),
      expertRandom_(0),
      adviceRandom_(0),
      standard_(random),
      expert_(expertRandom_, settings),
      adviser_(new ExpertOpponent(adviceRandom_, settings)),
      seat2_(std::unique_ptr<Opponent>(adviser_)) {}

void TableComputer::SeedExpert() {
  // Only the first call draws from the shared generator, so a standard-level game takes nothing
  // from it.
  if (seeded_) return;
  seeded_ = true;
  expertRandom_ = RandomSource(Seed(shared_));
  adviceRandom_ = RandomSource(Seed(shared_));
}

void TableComputer::SetLevel(OpponentLevel level) {
  level_ = level;
  if (level_ == OpponentLevel::kExpert) SeedExpert();
}

bool TableComputer::AcceptProposedTrump(const GameState& state) {
  if (level_ == OpponentLevel::kStandard) return standard_.AcceptProposedTrump(state);
  return expert_.AcceptProposedTrump(state);
}

char TableComputer::ChooseTrumpSuit(const GameState& state) {
  if (level_ == OpponentLevel::kStandard) return standard_.ChooseTrumpSuit(state);
  return expert_.ChooseTrumpSuit(state);
}

bool TableComputer::WantsSevenExchange(const GameState& state) {
  if (level_ == OpponentLevel::kStandard) return standard_.WantsSevenExchange(state);
  return expert_.WantsSevenExchange(state);
}

int TableComputer::ChooseCard(const GameState& state, TableView& view) {
  if (level_ == OpponentLevel::kStandard) return standard_.ChooseCard(state, view);
  view.SetPointer(PointerShape::kHourglass);
  // The state is copied into the work, so the worker holds its own copy for the whole search.
  const int slot = OffThread(view, [this, copy = state] { return expert_.DecideCard(copy).slot; });
  view.SetPointer(PointerShape::kNormal);
  return slot;
}

void TableComputer::ResetKnowledge() {
  // A new deal drops the pending and kept review points.
  pending_.reset();
  reviewed_.clear();
  standard_.ResetKnowledge();
  expert_.ResetKnowledge();
  seat2_.ResetKnowledge();
}

void TableComputer::NoteExchange(int player, CardCode turnedUp) {
  standard_.NoteExchange(player, turnedUp);
  expert_.NoteExchange(player, turnedUp);
  seat2_.NoteExchange(player, turnedUp);
}

void TableComputer::NoteShownCards(const GameState& state, int winner) {
  standard_.NoteShownCards(state, winner);
  expert_.NoteShownCards(state, winner);
  seat2_.NoteShownCards(state, winner);
}

void TableComputer::NoteVisibleCards(const GameState& state) {
  standard_.NoteVisibleCards(state);
  // seat2_ gets no note here; it learns its visible cards in BeforeCard.
  expert_.NoteVisibleCards(state);
}

void TableComputer::NoteCardPlayed(const GameState& state, int player) {
  // The point kept before player 2's move is filed with the card at trickPos. Any other card, or
  // none pending, just clears it.
  if (player == 2 && pending_) {
    pending_->played = state.trick[state.trickPos];
    reviewed_.push_back(std::move(*pending_));
  }
  pending_.reset();
  standard_.NoteCardPlayed(state, player);
  expert_.NoteCardPlayed(state, player);
  seat2_.NoteCardPlayed(state, player);
}

void TableComputer::NoteSeat2MayPlay(const GameState& state) {
  // Only while player 2 is to play.
  if (state.phase != phase::kPlayLocal) return;
  const GameState seen = seat2_.BeforeCard(state);
  // The adviser's knowledge and record are copied as they stand now.
  pending_ = ReviewPoint{seen, adviser_->Knowledge(), adviser_->Record(), kEmptyCard};
}

std::vector<ReviewLine> TableComputer::ReviewSeat2(TableView& view) {
  view.SetPointer(PointerShape::kHourglass);
  std::vector<ReviewLine> lines = OffThread(
      view, [points = reviewed_] { return ReviewCards(points, 1, CountedExpertSettings().play); });
  view.SetPointer(PointerShape::kNormal);
  return lines;
}

std::optional<Seat2Hint> TableComputer::AdviseSeat2(const GameState& state, TableView& view) {
  // A hint may come before the expert level is chosen, so the generators are seeded here too.
  SeedExpert();
  Seat2Hint hint;
  switch (state.phase) {
    case phase::kPlayLocal: {
      // BeforeCard lets the adviser learn its visible cards if this is seat 2's first move of the
      // deal.
      const GameState seen = seat2_.BeforeCard(state);
      view.SetPointer(PointerShape::kHourglass);
      hint.slot = OffThread(view, [this, seen] { return adviser_->DecideCard(seen).slot; });
      view.SetPointer(PointerShape::kNormal);
      return hint;
    }
    case phase::kBid1Local:
    case phase::kBid2Local: {
      const GameState seen = seat2_.SeenFromSeat2(state);
      view.SetPointer(PointerShape::kHourglass);
      hint.bid = true;
      hint.suit = OffThread(view, [this, seen] { return adviser_->DecideBid(seen).suit; });
      view.SetPointer(PointerShape::kNormal);
      return hint;
    }
    case phase::kExchangePending: {
      // Only the holder of the trump seven has an exchange to decide.
      if (state.sevenHolder != 2) return std::nullopt;
      const GameState seen = seat2_.SeenFromSeat2(state);
      view.SetPointer(PointerShape::kHourglass);
      hint.bid = true;
      hint.exchange = OffThread(view, [this, seen] { return adviser_->WantsSevenExchange(seen); });
      view.SetPointer(PointerShape::kNormal);
      return hint;
    }
    // Other phases hold no seat-2 decision.
    default:
      return std::nullopt;
  }
}

}  // namespace klondar
