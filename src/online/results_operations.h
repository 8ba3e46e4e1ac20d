// The operations of the rated games, the results tables and the world statistics: the form
// each sends and what its reply means.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form_fields.h"

namespace klondar::online {

// The game's number at the service.
inline constexpr int kGid = 37;
// The results tables: players of this game, of its Android sibling, and accounts' cycles;
// the chat lives in the same store.
inline constexpr int kWindowsTable = kGid;
inline constexpr int kAndroidTable = kGid + 100;
inline constexpr int kAccountTable = kGid + 300;
inline constexpr int kChatTable = 100;
// What the results tables say the game is, in "R8=".
inline constexpr const char* kServiceVersion = "5.7f";

// An account's rated games, as the service keeps them.
struct TVelGame {
  std::int32_t Kon = 0;       // games counted for the rating
  std::int32_t Score = 0;     // total of the current cycle
  std::int32_t Sessions = 0;  // completed cycles
  double Rating = 0;
  std::int32_t R1 = 0;
  std::string R2 = "#";
  std::int32_t Place = 0;
  std::int32_t Best = 0;  // best completed-cycle total
  std::int32_t KonL = 0;  // games played in the current cycle
};

struct TVelTop10 {
  std::string Nick, City, Country;
  char Sex = 'M';
  double Rating = 0;
};

struct TVelRecord {
  std::int32_t RID = 0, GID = 0, Score = 0;
  std::string Nick = "#", Country = "#", City = "#", R07 = "#", R08 = "#", R09 = "#", R10 = "#";
  std::int32_t Place = 0;
};

struct TVelStat {
  std::int32_t GID = kGid, Stat1 = 0, Stat2 = 0, Stat3 = 0;
  std::string Stat4;
  std::array<std::int32_t, 12> StatX{};  // StatX[0] is the first counter
  std::int32_t StatY = 0;
  std::string StatZ;
};

FormFields ReadGameStatsForm(const std::string& nick, const std::string& password);
std::optional<TVelGame> ReadGameStatsReply(std::string_view reply);
FormFields SaveGameStatsForm(const std::string& nick, const std::string& password,
                             const TVelGame& game);
bool SavedReply(std::string_view reply);

FormFields SendRatingForm(double rating);
FormFields ReadRatingTopTenForm();
// Ten entries, those the reply does not fill as reset; nothing when the reply is no list.
std::optional<std::array<TVelTop10, 10>> ReadRatingTopTenReply(std::string_view reply);

FormFields ReadRecordsForm(int table);
FormFields ReadRecordCountForm(int table);
FormFields ReadOwnRecordsForm(int table, const std::string& nick, const std::string& city);
// Up to ten entries; nothing when the reply holds no list at all.
std::optional<std::vector<TVelRecord>> ReadRecordsReply(std::string_view reply);

// A result for a table. sex travels in "R7=". The service's body ends in "*".
struct RecordToWrite {
  int table = kWindowsTable;
  std::string nick, city, country;
  std::int32_t score = 0;
  char sex = 'M';
  std::string r9 = "xxx", r10 = "xxx";
  // A result for the accounts' table carries the member's password: only a cycle the member
  // completed enters it.
  std::string password;
};
FormFields WriteRecordForm(const RecordToWrite& record);
// The encoded body with its closing "*".
std::string WriteRecordBody(const RecordToWrite& record);

FormFields ReadStatsForm();
std::optional<TVelStat> ReadStatsReply(std::string_view reply);
FormFields PostStartForm(bool firstStart);
FormFields PostLikeForm(const std::string& name);
// "ok" after the "$".
bool CountedReply(std::string_view reply);

// The increments of the world's counters for one finished game.
struct GameCounters {
  enum class Kind { kComputer, kDuelServer, kDuelClient, kTournamentSeat1, kTournamentSeat2 };
  Kind kind = Kind::kComputer;
  bool cycleCompleted = false;
  std::int32_t difference = 0;
};
FormFields PostGameCountersForm(const GameCounters& game);

}  // namespace klondar::online
