// The online tournament's operations: the lobby's tables and seats, a member's tournament
// record, the tournament's top ten and a value's place. Forms and replies only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form_fields.h"

namespace klondar::online {

inline constexpr int kTourTables = 10;

// One player as the lobby knows it; "X" marks an empty seat.
struct TVelClient {
  std::string Nick = "X";
  std::int32_t Score = 0, Kon = 0, Rating = 0;
  std::string Country = "X", City = "X";
  char Sex = 'M';
  std::string IP = "X";
  bool Free() const { return Nick == "X"; }
};

struct TVelTable {
  std::string IP = "0.0.0.0";
  std::int32_t Port = 0;
  std::array<TVelClient, 2> seats;
};

// The service's switch and greeting ("_" read as spaces).
struct TourServerInfo {
  char status = 'X';  // 'Y': the tournament's server runs
  std::string welcome;
};

enum class SeatAction { kClear = 0, kTake = 1, kGiveUp = 2 };
enum class SeatResult { kDone = 0, kFailed = 1, kRefused = 2 };

FormFields ReadTourTablesForm();
// The ten tables in order, reset before the read; nothing when the reply is no list.
std::optional<std::array<TVelTable, kTourTables>> ReadTourTablesReply(std::string_view reply);

FormFields ReadTourServerInfoForm();
std::optional<TourServerInfo> ReadTourServerInfoReply(std::string_view reply);

// The body of a seat's update. `asking` and `password` name the member who asks (the record
// sent to give a seat up is blank): the service keeps a seat for its holder alone.
std::string UpdateSeatBody(int table, int seat, SeatAction action, const TVelClient& record,
                           const std::string& asking, const std::string& password);
SeatResult ReadUpdateSeatReply(std::string_view reply);
// The record sent to give a seat up or clear it.
TVelClient BlankSeat(char sex = 'X');

FormFields ReadSeatForm(int table, int seat);
std::optional<TVelClient> ReadSeatReply(std::string_view reply);

struct TourRating {
  std::int32_t Score = -1, Kon = 0, Rating = 0;
};
std::string ReadTourRatingBody(const std::string& nick);
std::optional<TourRating> ReadTourRatingReply(std::string_view reply);

// 's' by score, 'r' by rating, 'k' by games.
FormFields ReadTourTopTenForm(char key);
struct TourTopTenEntry {
  std::int32_t place = 0;
  std::string nick = "#", city, country;
  char sex = 'M';
  std::int32_t value = 0;
};
std::optional<std::vector<TourTopTenEntry>> ReadTourTopTenReply(std::string_view reply);

std::string ReadTourPlaceBody(char key, std::int32_t value);

}  // namespace klondar::online
