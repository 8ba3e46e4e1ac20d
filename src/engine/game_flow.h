// The game flow: the inputs of the table (timer ticks, the two action buttons, clicks and
// pointer moves over the own hand, right clicks on cards, keys) turned into engine steps
// by phase. The window, the tests and the command-line tool drive a game through it.
#pragma once

#include <filesystem>
#include <string>

#include "engine.h"

namespace klondar {

inline constexpr int kKeyF12 = 123;
inline constexpr const char* kDumpFileName = "Klondar.error";

class GameFlow {
 public:
  // programFolder receives the diagnostic dump.
  GameFlow(Engine& engine, TableView& view, Opponent& opponent,
           std::filesystem::path programFolder);

  // Timer1: the computer's turn in bidding and play. Ignored while the timer is off.
  void Tick();
  void PressButton7();
  void PressButton8();
  // The left mouse button released over the own hand at x.
  void ClickHand(int x);
  // The pointer moved over the own hand.
  void MovePointer(int x);
  // The right mouse button released over a card: the own hand (slot), the turned-up or
  // freza card, a combination place or a trick place. Speaks the card; changes nothing.
  void RightClick(TableSpot spot);
  void KeyReleased(int virtualKey);
  // The game has reached its target: its result is recorded however the table is left.
  bool GameOver() const;
  // Leaves a game that is over by another way than Button8 ("Exit to menu" from the popup
  // menu, closing the window): summed up first when the player has not asked for that yet,
  // then recorded as Button8 records it.
  void LeaveGameOver();

  // The text of the diagnostic dump: both hands as they were when combinations were shown,
  // or as they are before that.
  static std::string DumpText(const GameState& state);
  // The first slot 1..9 whose card the player may play now; 0 when none.
  static int FirstPlayableSlot(const GameState& state, int player);

 private:
  void Touch() { view_.PlayTouchEffect(); }
  bool SendsPacing() const;
  void WriteDump() const;

  Engine& engine_;
  TableView& view_;
  Opponent& opponent_;
  std::filesystem::path programFolder_;
  PointerShape pointer_ = PointerShape::kNormal;
  int pointerX_ = -1;  // where the pointer was last seen over the own hand; -1: elsewhere
};

}  // namespace klondar
