/*
 * Writes a readable trace of a game to an optional stream. Every entry point returns at once when
 * the stream is null. The engine's facts (cards, tricks, combinations, deal scores, throw-ins)
 * arrive through the GameEvents overrides. The deal's start, the end of buying, seven exchanges
 * and speech are called directly, and players are named through Name.
 */
#include "game_trace.h"

#include <ostream>

#include "engine/hand.h"

namespace klondar {

namespace {

// Any character that is not one of the four suit constants prints as "none".
std::string SuitName(char suit) {
  switch (suit) {
    case kHearts:
      return "hearts";
    case kDiamonds:
      return "diamonds";
    case kClubs:
      return "clubs";
    case kSpades:
      return "spades";
    default:
      return "none";
  }
}

}  // namespace

void GameTrace::DealStarted(const GameState& state) {
  // deck[32] is printed as the turned-up card.
  if (out_ == nullptr) return;
  *out_ << "deal " << int{state.dealNumber} << ": " << Name(state.firstBidder)
        << " speaks first, turned-up card " << ToAscii(state.deck[32]) << "\n"
        << "  hand of " << Name(1) << ": " << HandToAscii(state.hand[1]) << "\n"
        << "  hand of " << Name(2) << ": " << HandToAscii(state.hand[2]) << "\n";
  // The card under the turned-up one, shown to both at the first trick.
  if (state.options.optFreza) *out_ << "  freza card: " << ToAscii(state.deck[31]) << "\n";
}

// Called after buying, when the taker and trump suit are known and the hands have their bought
// cards.
void GameTrace::CardsBought(const GameState& state) {
  if (out_ == nullptr) return;
  *out_ << "  contract: " << Name(state.taker) << ", trump " << SuitName(state.trumpSuit) << "\n"
        << "  after buying, hand of " << Name(1) << ": " << HandToAscii(state.hand[1]) << "\n"
        << "  after buying, hand of " << Name(2) << ": " << HandToAscii(state.hand[2]) << "\n";
}

void GameTrace::SevenExchanged(int player) {
  if (out_ != nullptr) *out_ << "  trump seven exchanged by " << Name(player) << "\n";
}

void GameTrace::Said(int player, const std::string& text, char colour) {
  // Speech in kYellow, the hint colour, and empty speech are not printed.
  if (out_ == nullptr || colour == kYellow || text.empty()) return;
  *out_ << "  " << Name(player) << ": " << text << "\n";
}

void GameTrace::CardPlayed(const CardPlay& play) {
  if (out_ == nullptr) return;
  *out_ << "  trick " << play.trickNumber << ": " << Name(play.player) << " " << ToAscii(play.card)
        << "\n";
}

void GameTrace::TrickWon(const TrickResult& trick) {
  if (out_ != nullptr) *out_ << "    won by " << Name(trick.winner) << "\n";
}

void GameTrace::CombinationsScored(const CombinationScore& score) {
  // A score with winner 0 prints nothing.
  if (out_ == nullptr || score.winner == 0) return;
  *out_ << "  combinations of " << Name(score.winner) << ":";
  for (const Declaration& shown : score.shown) {
    // Empty cards pad a declaration shorter than its card array and are skipped.
    for (const CardCode& card : shown.cards) {
      if (!card.IsEmpty()) *out_ << " " << ToAscii(card);
    }
  }
  *out_ << " (" << score.points << ")\n";
}

void GameTrace::DealScored(const DealScore& score) {
  if (out_ == nullptr) return;
  *out_ << "  deal points " << Name(1) << " " << score.dealPoints[1] << ", " << Name(2) << " "
        << score.dealPoints[2] << " (contract " << Name(score.taker) << ")\n"
        << "  game points " << Name(1) << " " << score.gamePoints[1] << ", " << Name(2) << " "
        << score.gamePoints[2] << "\n";
}

void GameTrace::DealThrownIn(const ThrownIn&) {
  if (out_ != nullptr) *out_ << "  thrown in\n";
}

}  // namespace klondar
