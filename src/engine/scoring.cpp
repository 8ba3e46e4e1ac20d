/*
 * Settles a finished deal into the game totals, then decides whether another deal follows or the
 * game is over. The game ends either by summing it up or by stopping it early. ScoreDeal runs
 * after the ninth trick. SumUpGame turns the totals into each seat's margin, and LeaveFinishedGame
 * adds that margin to the running total. Both ending paths set gameFinished and switch button 8 to
 * the exit.
 */
#include "engine.h"
#include "engine_words.h"

namespace klondar {

void Engine::ScoreDeal() {
  GameState& s = state_;
  const int t = s.taker;
  const int o = GameState::Other(t);
  const std::int32_t takerPoints = s.dealPoints[t];
  const std::int32_t otherPoints = s.dealPoints[o];
  const std::array<std::int32_t, 3> before = s.gamePoints;
  if (takerPoints > otherPoints) {
    s.gamePoints[t] += takerPoints;
    s.gamePoints[o] += otherPoints;
    s.lastDealWinner = static_cast<std::uint8_t>(t);
  } else if (takerPoints < otherPoints) {
    // The contract failed: the other side takes the points of both.
    s.gamePoints[o] += takerPoints + otherPoints;
    s.lastDealWinner = static_cast<std::uint8_t>(o);
  } else {
    // A tie counts as a failed contract for the winner mark, but unlike a loss the other side adds
    // only its own points, and the taker's points go to nobody.
    s.gamePoints[o] += otherPoints;
    s.lastDealWinner = static_cast<std::uint8_t>(o);
  }
  // The flag is true on a tie or a loss. The last array holds each seat's gain in this deal, with
  // index 0 unused: totals of 300 and 410 before, and 420 and 410 after, give {0, 120, 0}.
  Tell(&GameEvents::DealScored,
       DealScore{s.dealPoints,
                 t,
                 takerPoints <= otherPoints,
                 s.gamePoints,
                 {0, s.gamePoints[1] - before[1], s.gamePoints[2] - before[2]}});

  DrawScores(1, TurnMark::kKeep, Star::kKeep);
  DrawScores(2, TurnMark::kKeep, Star::kKeep);
  view_.PlayWaveResource(s.lastDealWinner == 2 ? sounds::kDealWon : sounds::kDealLost, true);

  // Positive while seat 2 leads.
  s.scoreDifference = s.gamePoints[2] - s.gamePoints[1];
  s.phase = phase::kDealOver;

  const int target = s.options.targetScore;
  // Play goes on while both totals are below the target. One seat reaching it, as 1005 against a
  // target of 1000, ends the game.
  if (s.gamePoints[1] < target && s.gamePoints[2] < target) {
    if (modes_.tournamentMode && modes_.tournamentSide == 1) view_.Pause(1000);
    SetButton(ActionButton::kButton7, words::kNextRound, Paces());
  } else {
    // Seat 1 reports the end at once: the other seat may leave the relay any moment now.
    if (modes_.tournamentMode && modes_.tournamentSide == 1 && peer_ != nullptr) {
      // Sends seat 2's total minus seat 1's, and then its negation: totals of 870 and 1020 give
      // 150 and -150.
      peer_->ReportGameEnd(s.gamePoints[2] - s.gamePoints[1], s.gamePoints[1] - s.gamePoints[2]);
    }
    if (modes_.duelMode || modes_.tournamentMode) {
      s.gameFinished = 1;
      view_.Pause(1200);
    }
    SetButton(ActionButton::kButton7, words::kToSumUpOfGame, true);
    s.phase = phase::kGameOver;
  }
  DuelPause(800);
}

void Engine::SumUpGame() {
  GameState& s = state_;
  s.gameSummarised = 1;
  const std::int32_t a = s.gamePoints[1];
  const std::int32_t b = s.gamePoints[2];
  // Totals become margins here: 870 and 1020 give -150 and 150, so the score boards and
  // LeaveFinishedGame use the margin, not the total.
  s.gamePoints[1] = a - b;
  s.gamePoints[2] = b - a;
  s.scoreDifference = b - a;
  Tell(&GameEvents::GameEnded, GameResult{{0, a, b}, b - a});
  for (int p = 1; p <= 2; ++p) {
    view_.DrawScoreBoard(p, TurnMark::kKeep, false, kKeepValue, s.gamePoints[p], Star::kClear);
  }
  // A drawn game plays no sound.
  if (b - a > 0) view_.PlayWaveResource(sounds::kGameWon, false);
  if (b - a < 0) view_.PlayWaveResource(sounds::kGameLost, false);
  s.gameFinished = 1;
  DisableButton(ActionButton::kButton7);
  SetButton(ActionButton::kButton8, words::kExitToMenu, true);
}

void Engine::StopGameEarly(std::uint8_t phaseAfter) {
  GameState& s = state_;
  s.gameFinished = 1;
  s.gameSummarised = 1;
  // gamePoints keep their totals here, so a later LeaveFinishedGame adds seat 2's total rather
  // than a margin.
  s.phase = phaseAfter;
  DisableButton(ActionButton::kButton7);
  SetButton(ActionButton::kButton8, words::kExitToMenu, true);
}

void Engine::LeaveFinishedGame() {
  GameState& s = state_;
  // Only newRunningTotal is computed; runningTotal itself is left unchanged.
  s.newRunningTotal = s.runningTotal + s.gamePoints[2];
  s.tableActive = 0;
  Tell(&GameEvents::FinishedGameLeft, GameLeft{s.gamePoints[2]});
}

}  // namespace klondar
