// The club's operations run through one synchronous exchange: each posts its form to its
// endpoint and reads the reply. A failed exchange is a failed operation; nothing is retried
// here (the callers decide, and tell the player).
#pragma once

#include <QByteArray>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "account_operations.h"
#include "club_address.h"
#include "config_page.h"
#include "results_operations.h"
#include "tournament_operations.h"
#include "web_exchange.h"

namespace klondar::online {

class ClubService {
 public:
  ClubService(std::string clubAddress, WebExchange& web)
      : club_(std::move(clubAddress)), web_(web) {}

  // Every exchange gives up after this long.
  void SetTimeout(int ms) { timeoutMs_ = ms; }

  // Reads the configuration page; a failed read keeps what was there.
  void ReadConfiguration();
  bool ChatAvailable() const { return config_.chatAvailable; }
  bool TopTenAvailable() const { return config_.topTenAvailable; }
  std::string Url(Endpoint endpoint) const;

  CreateResult CreateAccount(const TVelUser& user);
  bool ReadAccount(TVelUser& user);
  std::optional<std::int32_t> ReadMemberCount();
  std::optional<TInfo14> ReadInfo(const std::string& nick);
  bool SaveInfo(const TVelUser& user);
  std::optional<QByteArray> FetchPhoto(const std::string& nick);
  // The radio's station list the club offers.
  std::optional<QByteArray> FetchStationList();
  bool UploadPhoto(const TVelUser& user, const QByteArray& jpeg);
  bool CreditCurrency(const TVelUser& user, std::int32_t amount);
  std::optional<std::int32_t> ReadCurrency(const std::string& nick);

  std::optional<TVelGame> ReadGameStats(const TVelUser& user);
  bool SaveGameStats(const TVelUser& user, const TVelGame& game);
  std::optional<std::int32_t> SendRating(double rating);
  std::optional<std::array<TVelTop10, 10>> ReadRatingTopTen();

  std::optional<std::vector<TVelRecord>> ReadRecords(int table);
  std::optional<std::int32_t> ReadRecordCount(int table);
  std::optional<std::vector<TVelRecord>> ReadOwnRecords(int table, const std::string& nick,
                                                        const std::string& city);
  // The place reached; 0 when not placed; nothing when the write failed.
  std::optional<std::int32_t> WriteRecord(const RecordToWrite& record);

  // The tournament; the table list waits at most 3000 ms.
  std::optional<std::array<TVelTable, kTourTables>> ReadTourTables();
  std::optional<TourServerInfo> ReadTourServerInfo();
  SeatResult UpdateSeat(int table, int seat, SeatAction action, const TVelClient& record,
                        const TVelUser& asking);
  std::optional<TVelClient> ReadSeat(int table, int seat);
  std::optional<TourRating> ReadTourRating(const std::string& nick);
  std::optional<std::vector<TourTopTenEntry>> ReadTourTopTen(char key);
  std::optional<std::int32_t> ReadTourPlace(char key, std::int32_t value);

  std::optional<TVelStat> ReadStats();
  bool PostStart(bool firstStart);
  bool PostLike(const std::string& name);
  bool PostGameCounters(const GameCounters& game);

 private:
  std::optional<std::string> Post(Endpoint endpoint, const std::string& body,
                                  std::optional<int> timeoutMs = std::nullopt);
  std::optional<std::string> Post(Endpoint endpoint, const FormFields& form) {
    return Post(endpoint, EncodeForm(form));
  }

  std::string club_;
  WebExchange& web_;
  ClubConfig config_;
  int timeoutMs_ = kDefaultTimeoutMs;
};

}  // namespace klondar::online
