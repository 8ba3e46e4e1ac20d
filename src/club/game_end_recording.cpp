/*
 * Turns a finished game into the member's new record and stores it in two places. The history
 * entry is appended first, then the club record is rewritten. The club part is skipped for a club
 * this run may not write.
 */
#include "club/game_end_recording.h"

#include "club/rating.h"
#include "storage/history_file.h"

namespace klondar::club {

storage::ClubMember RecordAfterGame(const storage::ClubMember& before, const FinishedGame& game) {
  storage::ClubMember after = before;
  after.rating = NewRating(game.gameNumber, game.result, before.rating);
  // Games is set to the game's number rather than incremented, since that number already counts
  // this game.
  after.games = game.gameNumber;
  after.runningTotal = game.newRunningTotal;
  return after;
}

GameEndOutcome RecordLocalGameEnd(const ClubDesk& club, const MemberAtTable& seated,
                                  const FinishedGame& game, const storage::HistoryStamp& stamp) {
  GameEndOutcome outcome;
  outcome.stored = RecordAfterGame(seated.member, game);
  outcome.newRating = outcome.stored.rating;
  // For example, game 50 gives 50 % 25 == 0 and completes a cycle.
  outcome.completesCycle = game.gameNumber % kCycleGames == 0;

  const bool duel = !game.duelOpponent.empty();
  const storage::HistoryEntry entry{
      duel ? seated.member.name + "/" + game.duelOpponent : seated.member.name, game.gameNumber,
      game.result, outcome.newRating,
      duel ? storage::HistoryKind::kNetwork : storage::HistoryKind::kLocal};
  // History is appended whether or not the club may be written.
  outcome.historySaved = storage::AppendHistory(club.ProgramFolder(), {&entry, 1}, stamp).ok;

  // A read-only club is reported as saved, with no top-ten place.
  if (!club.Writable(seated.network)) {
    outcome.clubSaved = true;
    return outcome;
  }
  const ClubUpdate update =
      StoreGameResult(club.File(seated.network), outcome.stored, seated.place);
  outcome.clubSaved = update.status == ClubUpdateStatus::kDone;
  outcome.topTenPlace = update.places.topTen;
  return outcome;
}

}  // namespace klondar::club
