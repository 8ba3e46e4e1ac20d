// What the tournament lobby shows on a table's two seat buttons, and where a table's relay
// listens: the rules the lobby window follows, without the window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "online/account_operations.h"
#include "online/tournament_operations.h"

namespace klondar::online {

enum class SeatCaption {
  kLogOff,     // the player's own seat
  kOccupied,   // nick + " : " + score
  kTakePlace,  // "Take the place of"
  kFree,       // seat 2 of an empty table
  kServerOff,  // the tournament's server is off or could not be read
};

struct SeatButton {
  SeatCaption caption = SeatCaption::kServerOff;
  std::string occupant;  // kOccupied: nick + " : " + score
  bool enabled = false;
};

// The seat the player holds: table 1..10 and seat 1..2, or 0 and 0.
struct HeldSeat {
  int table = 0;
  int seat = 0;
  bool Held() const { return table != 0; }
};

// The first player of a table sits at seat 1 and waits; a second can only join at seat 2.
SeatButton SeatButtonFor(const TVelTable& table, int tableNumber, int seat, HeldSeat held,
                         bool serverOn);

// The relay's address of table N: table 1's port less one, plus N.
inline std::int32_t RelayPort(const TVelTable& first, int tableNumber) {
  return first.Port - 1 + tableNumber;
}

// Joining seat 2 behind a player with the same outside address is refused, unless the relay
// runs on this machine (then every player has that address) or the player is the keeper.
bool SameAddressRefused(const TVelClient& seatOne, const TVelClient& own,
                        const std::string& relayAddress, bool keeper);

// The record a member takes a seat with: the account's nick, country, city and sex, the
// tournament's score, games and rating when they could be read, and the outside address
// ("X" when unknown).
TVelClient OwnTourRecord(const TVelUser& user, const std::optional<TourRating>& rating,
                         const std::string& outsideAddress);

// The welcome text's font height: 28, 24 above 39 characters, 20 above 54.
int WelcomeFontHeight(std::size_t characters);

}  // namespace klondar::online
