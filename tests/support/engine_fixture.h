// Shared set-up for engine tests: hands from ASCII text, a scripted opponent, and an
// engine wired to a recording view.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/hand.h"
#include "engine/recording_table_view.h"

namespace klondar::testing {

// Parses one card; a bad word fails the test with the word in the message but still returns
// kEmptyCard, so the test goes on.
inline CardCode Card(const std::string& ascii) {
  const auto card = CardFromAscii(ascii);
  EXPECT_TRUE(card.has_value()) << ascii;
  return card.value_or(kEmptyCard);
}

// Splits on whitespace and passes each word to Card, so "Jh 9h" gives two cards and empty text an
// empty vector.
inline std::vector<CardCode> Cards(const std::string& text) {
  std::istringstream in(text);
  std::vector<CardCode> cards;
  std::string word;
  while (in >> word) cards.push_back(Card(word));
  return cards;
}

// Fills the player's slots with the cards (sequence orders, plain points), empties the
// rest and sorts by the state's trump suit.
inline void SetHand(GameState& state, int player, const std::string& text) {
  // All ten slots are emptied first, so a shorter hand keeps no cards from the state's earlier
  // contents.
  for (int slot = 1; slot <= 10; ++slot) EmptySlot(state, player, slot);
  int slot = 1;
  // Cards go into slots in the order written, from slot 1, and are sorted only once all are
  // placed.
  for (const CardCode card : Cards(text)) PutCardPlain(state, player, slot++, card);
  SortHand(state, player);
}

// Rewrites a hand's order and point bytes to trick values, as play starts.
inline void UseTrickValues(GameState& state, int player) {
  for (int slot = 1; slot <= 10; ++slot) {
    const CardCode card = state.hand[player][slot];
    // Empty slots keep the bytes EmptySlot gave them.
    if (card.IsEmpty()) continue;
    // Both values depend on state.trumpSuit, which must already be set; the hand is re-sorted
    // afterwards because trick order differs from sequence order.
    state.handOrder[player][slot] = TrickOrder(card, state.trumpSuit);
    state.handPoints[player][slot] = TrickPoints(card, state.trumpSuit);
  }
  SortHand(state, player);
}

// An opponent whose bids are set by the test and which records what it was told.
class ScriptedOpponent : public Opponent {
 public:
  // Returned as they stand by the three bid answers below, so a test sets them before the engine
  // asks.
  bool accept = false;
  char namedSuit = kNoSuit;
  bool exchange = false;
  // Counts ResetKnowledge calls.
  int resets = 0;
  int cardChoices = 0;
  int forcedSlot = 0;           // a faulty opponent's card: this slot whatever it holds
  bool showsHourglass = false;  // as a search does while it runs
  std::vector<std::string> notes;

  bool AcceptProposedTrump(const GameState&) override { return accept; }
  char ChooseTrumpSuit(const GameState&) override { return namedSuit; }
  bool WantsSevenExchange(const GameState&) override { return exchange; }
  // The lowest slot that may be played.
  int ChooseCard(const GameState& state, TableView& view) override {
    // Counted before any return, forced slots included.
    ++cardChoices;
    if (showsHourglass) {
      // Both pointer calls are made at once, so a recording view sees the hourglass followed by
      // the normal pointer.
      view.SetPointer(PointerShape::kHourglass);
      view.SetPointer(PointerShape::kNormal);
    }
    // A forced slot skips the MayPlay check.
    if (forcedSlot != 0) return forcedSlot;
    // Looks at player 1's slots 1 to 9 only and returns the first playable one, or 0 when none is.
    for (int slot = 1; slot <= 9; ++slot) {
      if (MayPlay(state, 1, slot)) return slot;
    }
    return 0;
  }
  void ResetKnowledge() override { ++resets; }
  // Gives lines such as "exchange 2 7h".
  void NoteExchange(int player, CardCode card) override {
    notes.push_back("exchange " + std::to_string(player) + " " + ToAscii(card));
  }
  void NoteShownCards(const GameState& state, int winner) override {
    std::string note = "shown " + std::to_string(winner);
    // Table cards 1 to tableCount follow the winner, e.g. "shown 1 Jh 9h".
    for (int i = 1; i <= state.tableCount; ++i) {
      note += ' ';
      note += ToAscii(state.tableCards[i]);
    }
    notes.push_back(note);
  }
  void NoteVisibleCards(const GameState&) override { notes.push_back("visible"); }
  void NoteCardPlayed(const GameState& state, int player) override {
    // Reads the card at trickPos, so the engine must have placed it in the trick before telling.
    notes.push_back("played " + std::to_string(player) + " " +
                    ToAscii(state.trick[state.trickPos]));
  }
};

// Player 2's difference each time a finished game is left.
class LeftGames : public GameEvents {
 public:
  // In the order the games were left.
  std::vector<std::int32_t> differences;
  void FinishedGameLeft(const GameLeft& f) override { differences.push_back(f.player2Difference); }
};

// Every fact the engine tells, one line each.
class FactLog : public GameEvents {
 public:
  // One line per fact, in the order the engine told them.
  std::vector<std::string> lines;

  void CardPlayed(const CardPlay& f) override {
    lines.push_back("played " + std::to_string(f.player) + " " + ToAscii(f.card) + " trick " +
                    std::to_string(f.trickNumber) + " position " + std::to_string(f.trickPosition));
  }
  // Formats as e.g. "trick 3 won by 2: Ah 7h 11+0", with the last-trick bonus after the plus.
  void TrickWon(const TrickResult& f) override {
    lines.push_back("trick " + std::to_string(f.trickNumber) + " won by " +
                    std::to_string(f.winner) + ": " + ToAscii(f.led) + " " + ToAscii(f.answer) +
                    " " + std::to_string(f.points) + "+" + std::to_string(f.lastTrickBonus));
  }
  void BellaScored(const BellaScore& f) override {
    lines.push_back("bella " + std::to_string(f.player) + " " + std::to_string(f.points));
  }
  void CombinationsScored(const CombinationScore& f) override {
    std::string line =
        "combinations " + std::to_string(f.winner) + " " + std::to_string(f.points) + ":";
    for (const Declaration& d : f.shown) {
      // kFourCardRun prints "four"; every other kind prints "three".
      line += d.kind == kFourCardRun ? " four " : " three ";
      line += CardsToAscii(d.cards);
    }
    lines.push_back(line);
  }
  void DealScored(const DealScore& f) override {
    // Player arrays are read at indexes 1 and 2.
    lines.push_back("deal " + std::to_string(f.dealPoints[1]) + ":" +
                    std::to_string(f.dealPoints[2]) + " taker " + std::to_string(f.taker) +
                    (f.contractFailed ? " failed" : " made") + ", game " +
                    std::to_string(f.gamePoints[1]) + ":" + std::to_string(f.gamePoints[2]) +
                    ", added " + std::to_string(f.added[1]) + ":" + std::to_string(f.added[2]));
  }
  void DealThrownIn(const ThrownIn& f) override {
    lines.push_back("deal " + std::to_string(f.dealNumber) + " thrown in");
  }
  void CardRefused(const CardRefusal& f) override {
    lines.push_back("refused " + std::to_string(f.player) + " " + ToAscii(f.card) + " reason " +
                    std::to_string(f.reason));
  }
  void GameEnded(const GameResult& f) override {
    lines.push_back("game ended " + std::to_string(f.finalPoints[1]) + ":" +
                    std::to_string(f.finalPoints[2]) + ", player 2 " +
                    std::to_string(f.player2Difference));
  }
};

// Members are built in declaration order, so state exists before the view and the engine take it,
// and the engine is destroyed before the FactLog it reports to.
class EngineTest : public ::testing::Test {
 protected:
  // The fixed seed 42 makes every run of a test deal the same cards.
  EngineTest() : view(state), random(42), engine(state, view, opponent, random) {
    engine.SetPlayerNames("PC", "Ann");
    engine.AddEvents(facts);
  }

  // True when the recorded lines contain `expected` in this order (others may lie between).
  ::testing::AssertionResult CallsInOrder(const std::vector<std::string>& expected) const {
    const std::vector<std::string> lines = view.Lines();
    // Each search starts one past the previous match, so expecting {"a", "a"} needs two "a" lines.
    std::size_t at = 0;
    for (const std::string& want : expected) {
      const auto found =
          std::find(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.end(), want);
      if (found == lines.end()) {
        std::string all;
        for (const std::string& line : lines) all += "\n  " + line;
        // The message lists every recorded line, indented, after the missing one.
        return ::testing::AssertionFailure() << "missing (in order): " << want << all;
      }
      at = static_cast<std::size_t>(found - lines.begin()) + 1;
    }
    return ::testing::AssertionSuccess();
  }

  int CountCalls(const std::string& line) const {
    const std::vector<std::string> lines = view.Lines();
    // Counts whole lines that match exactly, not substrings.
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }

  GameState state;
  RecordingTableView view;
  ScriptedOpponent opponent;
  RandomSource random;
  FactLog facts;
  Engine engine;
};

}  // namespace klondar::testing
