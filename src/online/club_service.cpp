/*
 * Carries out each club request in three steps. It builds the body with the form helpers, posts it
 * through web_ to the endpoint's address, and turns the reply into a result with the matching
 * reader. A request with no reply gives nothing, false or kFailed without consulting any reader.
 * Addresses come from club_, except that results, stats and account use the addresses in config_
 * once ReadConfiguration has read them. Every exchange is capped by timeoutMs_.
 */
#include "club_service.h"

#include <algorithm>

#include "reply_format.h"

namespace klondar::online {

void ClubService::ReadConfiguration() {
  const std::optional<QByteArray> page =
      web_.Get(QString::fromStdString(EndpointUrl(club_, Endpoint::kConfig)), timeoutMs_);
  // A failed fetch keeps the previous config_, so earlier overrides stay in use.
  if (page) config_ = ReadClubConfig(page->toStdString());
}

// Only results, stats and account can be redirected by the configuration; photos, news and every
// other endpoint follow the club address.
std::string ClubService::Url(Endpoint endpoint) const {
  switch (endpoint) {
    case Endpoint::kResults:
      if (config_.resultsUrl) return *config_.resultsUrl;
      break;
    case Endpoint::kStats:
      if (config_.statsUrl) return *config_.statsUrl;
      break;
    case Endpoint::kAccount:
      if (config_.accountUrl) return *config_.accountUrl;
      break;
    default:
      break;
  }
  return EndpointUrl(club_, endpoint);
}

std::optional<std::string> ClubService::Post(Endpoint endpoint, const std::string& body,
                                             std::optional<int> timeoutMs) {
  // A caller's timeout can shorten the wait but never lengthen it: asking for 3000 with timeoutMs_
  // at 10000 waits 3000, and with timeoutMs_ at 2000 it waits 2000.
  const std::optional<QByteArray> reply =
      web_.Post(QString::fromStdString(Url(endpoint)), QByteArray::fromStdString(body),
                timeoutMs ? std::min(*timeoutMs, timeoutMs_) : timeoutMs_);
  if (!reply) return std::nullopt;
  return reply->toStdString();
}

CreateResult ClubService::CreateAccount(const TVelUser& user) {
  const std::optional<std::string> reply = Post(Endpoint::kAccount, CreateAccountForm(user));
  // No reply counts as a failure, never as a taken nick.
  return reply ? ReadCreateAccountReply(*reply) : CreateResult::kFailed;
}

bool ClubService::ReadAccount(TVelUser& user) {
  // Only Nick and Pw are sent; the reply reader overwrites the other fields it fills.
  const std::optional<std::string> reply =
      Post(Endpoint::kAccount, ReadAccountForm(user.Nick, user.Pw));
  // The fields are reset whether or not the service answered.
  return ReadAccountReply(reply ? std::string_view(*reply) : std::string_view(), user);
}

std::optional<std::int32_t> ClubService::ReadMemberCount() {
  const std::optional<std::string> reply = Post(Endpoint::kAccount, MemberCountForm());
  // Member count, currency, rating, record count and place each read a single number from the
  // reply through SingleNumber.
  return reply ? SingleNumber(*reply) : std::nullopt;
}

std::optional<TInfo14> ClubService::ReadInfo(const std::string& nick) {
  const std::optional<std::string> reply = Post(Endpoint::kAccount, ReadInfoForm(nick));
  return reply ? ReadInfoReply(*reply) : std::nullopt;
}

bool ClubService::SaveInfo(const TVelUser& user) {
  // Sends user.Info as it is; SaveInfoForm blanks its "$" and "~" in its own copy.
  const std::optional<std::string> reply =
      Post(Endpoint::kAccount, SaveInfoForm(user.Nick, user.Pw, user.Info));
  return reply && SavedReply(*reply);
}

std::optional<QByteArray> ClubService::FetchPhoto(const std::string& nick) {
  // Appends the nick and ".jpg" to the photos address, which Url never overrides, so the name
  // lands right after "/photos/".
  return web_.Get(QString::fromStdString(Url(Endpoint::kPhotos) + nick + ".jpg"), timeoutMs_);
}

std::optional<QByteArray> ClubService::FetchStationList() {
  return web_.Get(QString::fromStdString(Url(Endpoint::kStationList)), timeoutMs_);
}

bool ClubService::UploadPhoto(const TVelUser& user, const QByteArray& jpeg) {
  std::string address = Url(Endpoint::kPhotos);
  // The store is posted to without its trailing "/", the form of the address to which FetchPhoto
  // appends names.
  if (!address.empty() && address.back() == '/') address.pop_back();
  const std::optional<QByteArray> reply =
      web_.Post(QString::fromStdString(address),
                QByteArray::fromStdString(UploadPhotoBody(user.Nick, user.Pw, jpeg.toStdString())),
                timeoutMs_);
  return reply && PhotoSavedReply(reply->toStdString());
}

bool ClubService::CreditCurrency(const TVelUser& user, std::int32_t amount) {
  const std::optional<std::string> reply =
      Post(Endpoint::kAccount, CreditCurrencyForm(user.Nick, user.Pw, amount));
  return reply && SavedReply(*reply);
}

std::optional<std::int32_t> ClubService::ReadCurrency(const std::string& nick) {
  const std::optional<std::string> reply = Post(Endpoint::kAccount, ReadCurrencyForm(nick));
  return reply ? SingleNumber(*reply) : std::nullopt;
}

// Game stats are read and saved through the account endpoint with the member's password, not
// through the stats endpoint.
std::optional<TVelGame> ClubService::ReadGameStats(const TVelUser& user) {
  const std::optional<std::string> reply =
      Post(Endpoint::kAccount, ReadGameStatsForm(user.Nick, user.Pw));
  return reply ? ReadGameStatsReply(*reply) : std::nullopt;
}

bool ClubService::SaveGameStats(const TVelUser& user, const TVelGame& game) {
  const std::optional<std::string> reply =
      Post(Endpoint::kAccount, SaveGameStatsForm(user.Nick, user.Pw, game));
  return reply && SavedReply(*reply);
}

std::optional<std::int32_t> ClubService::SendRating(double rating) {
  const std::optional<std::string> reply = Post(Endpoint::kAccount, SendRatingForm(rating));
  return reply ? SingleNumber(*reply) : std::nullopt;
}

std::optional<std::array<TVelTop10, 10>> ClubService::ReadRatingTopTen() {
  const std::optional<std::string> reply = Post(Endpoint::kAccount, ReadRatingTopTenForm());
  return reply ? ReadRatingTopTenReply(*reply) : std::nullopt;
}

std::optional<std::vector<TVelRecord>> ClubService::ReadRecords(int table) {
  // Records come from the results endpoint, so a configured results address also redirects every
  // call that uses ReadRecords and WriteRecord, the chat included.
  const std::optional<std::string> reply = Post(Endpoint::kResults, ReadRecordsForm(table));
  return reply ? ReadRecordsReply(*reply) : std::nullopt;
}

std::optional<std::int32_t> ClubService::ReadRecordCount(int table) {
  const std::optional<std::string> reply = Post(Endpoint::kResults, ReadRecordCountForm(table));
  return reply ? SingleNumber(*reply) : std::nullopt;
}

std::optional<std::vector<TVelRecord>> ClubService::ReadOwnRecords(int table,
                                                                   const std::string& nick,
                                                                   const std::string& city) {
  const std::optional<std::string> reply =
      Post(Endpoint::kResults, ReadOwnRecordsForm(table, nick, city));
  return reply ? ReadRecordsReply(*reply) : std::nullopt;
}

std::optional<std::int32_t> ClubService::WriteRecord(const RecordToWrite& record) {
  const std::optional<std::string> reply = Post(Endpoint::kResults, WriteRecordBody(record));
  // A reply without "$" counts as failed; one with "$" but no single number still counts as
  // written, with 0.
  if (!reply || reply->find('$') == std::string::npos) return std::nullopt;
  return SingleNumber(*reply).value_or(0);
}

std::optional<std::array<TVelTable, kTourTables>> ClubService::ReadTourTables() {
  // The table list waits at most 3 seconds, or less when timeoutMs_ is shorter.
  constexpr int kTableListTimeoutMs = 3000;
  const std::optional<std::string> reply =
      Post(Endpoint::kTournament, EncodeForm(ReadTourTablesForm()), kTableListTimeoutMs);
  return reply ? ReadTourTablesReply(*reply) : std::nullopt;
}

std::optional<TourServerInfo> ClubService::ReadTourServerInfo() {
  // Unlike the table list, this request uses the full timeoutMs_.
  const std::optional<std::string> reply = Post(Endpoint::kTournament, ReadTourServerInfoForm());
  return reply ? ReadTourServerInfoReply(*reply) : std::nullopt;
}

SeatResult ClubService::UpdateSeat(int table, int seat, SeatAction action, const TVelClient& record,
                                   const TVelUser& asking) {
  const std::optional<std::string> reply = Post(
      Endpoint::kTournament, UpdateSeatBody(table, seat, action, record, asking.Nick, asking.Pw));
  return reply ? ReadUpdateSeatReply(*reply) : SeatResult::kFailed;
}

std::optional<TVelClient> ClubService::ReadSeat(int table, int seat) {
  const std::optional<std::string> reply = Post(Endpoint::kTournament, ReadSeatForm(table, seat));
  return reply ? ReadSeatReply(*reply) : std::nullopt;
}

std::optional<TourRating> ClubService::ReadTourRating(const std::string& nick) {
  const std::optional<std::string> reply = Post(Endpoint::kTournament, ReadTourRatingBody(nick));
  return reply ? ReadTourRatingReply(*reply) : std::nullopt;
}

std::optional<std::vector<TourTopTenEntry>> ClubService::ReadTourTopTen(char key) {
  const std::optional<std::string> reply = Post(Endpoint::kTournament, ReadTourTopTenForm(key));
  return reply ? ReadTourTopTenReply(*reply) : std::nullopt;
}

std::optional<std::int32_t> ClubService::ReadTourPlace(char key, std::int32_t value) {
  const std::optional<std::string> reply =
      Post(Endpoint::kTournament, ReadTourPlaceBody(key, value));
  return reply ? SingleNumber(*reply) : std::nullopt;
}

std::optional<TVelStat> ClubService::ReadStats() {
  const std::optional<std::string> reply = Post(Endpoint::kStats, ReadStatsForm());
  return reply ? ReadStatsReply(*reply) : std::nullopt;
}

bool ClubService::PostStart(bool firstStart) {
  const std::optional<std::string> reply = Post(Endpoint::kStats, PostStartForm(firstStart));
  return reply && CountedReply(*reply);
}

bool ClubService::PostLike(const std::string& name) {
  const std::optional<std::string> reply = Post(Endpoint::kStats, PostLikeForm(name));
  return reply && CountedReply(*reply);
}

bool ClubService::PostGameCounters(const GameCounters& game) {
  // The start, like and game counter posts all go to the stats endpoint. Each succeeds only when a
  // reply came and CountedReply accepts it.
  const std::optional<std::string> reply = Post(Endpoint::kStats, PostGameCountersForm(game));
  return reply && CountedReply(*reply);
}

}  // namespace klondar::online
