// The trace of a game as the command-line tools print it: every deal's hands, the bids
// said at the table, the contract, combinations, tricks and scores. Most of it is told by
// the engine's facts; the deal's start and the end of buying are told by the driver.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/game_events.h"
#include "engine/recording_table_view.h"

namespace klondar {

class GameTrace : public GameEvents {
 public:
  // Prints nothing without a stream.
  GameTrace(std::ostream* out, std::string name1, std::string name2)
      : out_(out), names_{"", std::move(name1), std::move(name2)} {}

  std::ostream* Out() const { return out_; }
  void SetNames(std::string name1, std::string name2) {
    names_[1] = std::move(name1);
    names_[2] = std::move(name2);
  }
  const std::string& Name(int player) const { return names_[player == 1 ? 1 : 2]; }
  void DealStarted(const GameState& state);
  void CardsBought(const GameState& state);
  void SevenExchanged(int player);
  // What a player says at the table (bids, "Pass"); the hint colour is left out.
  void Said(int player, const std::string& text, char colour);

  void CardPlayed(const CardPlay& play) override;
  void TrickWon(const TrickResult& trick) override;
  void CombinationsScored(const CombinationScore& score) override;
  void DealScored(const DealScore& score) override;
  void DealThrownIn(const ThrownIn& fact) override;

 private:
  std::ostream* out_;
  std::string names_[3];
};

// Records like any recording view, prints what is said at the table, and answers the trump
// dialog for player 2 with the driver's choice.
class TracingTableView : public RecordingTableView {
 public:
  TracingTableView(const GameState& state, GameTrace& trace, int strip)
      : RecordingTableView(state, strip), trace_(trace) {}

  std::function<std::optional<char>()> answerTrump;

  void ShowSpeech(int player, const std::string& text, char colour) override {
    RecordingTableView::ShowSpeech(player, text, colour);
    trace_.Said(player, text, colour);
  }
  std::optional<char> AskTrumpSuit(char unavailableSuit) override {
    RecordingTableView::AskTrumpSuit(unavailableSuit);
    return answerTrump ? answerTrump() : std::nullopt;
  }

 private:
  GameTrace& trace_;
};

}  // namespace klondar
