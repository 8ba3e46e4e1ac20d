/*
 * Decides each lobby seat button's caption, occupant text and enabled state from a table, the seat
 * the player holds and the server's switch. It also holds the same-address rule for joining seat
 * 2, builds the record a member takes a seat with, and picks the welcome text's font size. Every
 * function is pure and keeps no state.
 */
#include "online/tournament_seats.h"

namespace klondar::online {

SeatButton SeatButtonFor(const TVelTable& table, int tableNumber, int seat, HeldSeat held,
                         bool serverOn) {
  // The server's switch is checked before anything else, so a held seat shows kServerOff too.
  if (!serverOn) return {SeatCaption::kServerOff, {}, false};
  // Seat 1 reads seats[0]; any other seat number reads seats[1].
  const TVelClient& here = table.seats[seat == 1 ? 0 : 1];
  // Only a held seat 1 shows kLogOff. A held seat 2 falls through to kOccupied with the player's
  // own record.
  if (seat == 1 && held.table == tableNumber && held.seat == 1) {
    return {SeatCaption::kLogOff, {}, true};
  }
  if (!here.Free()) {
    return {SeatCaption::kOccupied, here.Nick + " : " + std::to_string(here.Score), false};
  }
  if (seat == 2 && table.seats[0].Free()) return {SeatCaption::kFree, {}, false};
  // Taking a place is enabled only while the player holds no seat anywhere.
  return {SeatCaption::kTakePlace, {}, !held.Held()};
}

bool SameAddressRefused(const TVelClient& seatOne, const TVelClient& own,
                        const std::string& relayAddress, bool keeper) {
  return seatOne.IP == own.IP && relayAddress != "127.0.0.1" && !keeper;
}

TVelClient OwnTourRecord(const TVelUser& user, const std::optional<TourRating>& rating,
                         const std::string& outsideAddress) {
  TVelClient record;
  record.Nick = user.Nick;
  if (rating) {
    record.Score = rating->Score;
    record.Kon = rating->Kon;
    record.Rating = rating->Rating;
  }
  record.Country = user.Country1;
  record.City = user.City;
  record.Sex = user.Sex;
  record.IP = outsideAddress.empty() ? "X" : outsideAddress;
  return record;
}

int WelcomeFontHeight(std::size_t characters) {
  if (characters > 54) return 20;
  if (characters > 39) return 24;
  return 28;
}

}  // namespace klondar::online
