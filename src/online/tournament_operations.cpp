/*
 * Builds the forms and bodies sent for the online tournament's operations, and turns the service's
 * replies into lobby tables, seats, ratings and top-ten entries. Replies are split with
 * ListRecords or SingleRecord, and each record's values are read by position through RecordValues.
 * A value that is missing or unreadable falls back to a default instead of failing the whole read.
 * ClientFrom reads one player from eight consecutive values, so one layout serves both the table
 * list (seats at values 7 and 15) and a single seat (from value 1). No state is kept between
 * calls.
 */
#include "tournament_operations.h"

#include "reply_format.h"
#include "results_operations.h"

namespace klondar::online {

namespace {

std::string Gid() { return std::to_string(kGid); }

// Reads nick, score, games, rating, country, city, sex and address from values first to first+7.
// For example, first = 7 reads values 7..14, which is why seat 2 of a table starts at 15. An empty
// nick becomes "X", the marker TVelClient::Free reads as an empty seat.
TVelClient ClientFrom(const RecordValues& values, int first) {
  TVelClient client;
  client.Nick = values.Text(first);
  client.Score = values.Int(first + 1).value_or(0);
  client.Kon = values.Int(first + 2).value_or(0);
  client.Rating = values.Int(first + 3).value_or(0);
  client.Country = values.Text(first + 4);
  client.City = values.Text(first + 5);
  const std::string sex = values.Text(first + 6);
  // Only the sex text's first character is kept; an empty text reads as 'M'.
  client.Sex = sex.empty() ? 'M' : sex[0];
  client.IP = values.Text(first + 7);
  if (client.Nick.empty()) client.Nick = "X";
  return client;
}

}  // namespace

FormFields ReadTourTablesForm() { return {{"readtable10", Gid()}, {"gid", Gid()}}; }

std::optional<std::array<TVelTable, kTourTables>> ReadTourTablesReply(std::string_view reply) {
  if (reply.find('$') == std::string_view::npos) return std::nullopt;
  std::array<TVelTable, kTourTables> tables{};
  std::size_t at = 0;
  for (const std::string_view record : ListRecords(reply)) {
    // Records beyond the tenth table are ignored.
    if (at == tables.size()) break;
    const RecordValues values(record);
    TVelTable& table = tables[at++];
    table.IP = values.Text(2);
    table.Port = values.Int(3).value_or(0);
    table.seats[0] = ClientFrom(values, 7);
    table.seats[1] = ClientFrom(values, 15);
  }
  return tables;
}

FormFields ReadTourServerInfoForm() { return {{"serverinforead", "0"}, {"gid", Gid()}}; }

std::optional<TourServerInfo> ReadTourServerInfoReply(std::string_view reply) {
  const std::optional<std::string_view> record = SingleRecord(reply);
  if (!record) return std::nullopt;
  const RecordValues values(*record);
  TourServerInfo info;
  const std::string status = values.Text(1);
  // An empty status reads as 'X', which is not the 'Y' meaning the server runs.
  info.status = status.empty() ? 'X' : status[0];
  info.welcome = values.Text(2);
  for (char& c : info.welcome) {
    if (c == '_') c = ' ';
  }
  return info;
}

std::string UpdateSeatBody(int table, int seat, SeatAction action, const TVelClient& record,
                           const std::string& asking, const std::string& password) {
  // The seat number suffixes every field of the record and the leading "clienton<s>=0" marker,
  // while the asking member's nick and password travel without a suffix. For seat 2 the body
  // starts "clienton2=0&gid=37&num=..." and carries nick2, score2 and so on, in this order.
  const std::string s = std::to_string(seat);
  FormFields fields = {{"gid", Gid()},
                       {"num", std::to_string(table)},
                       {"can", std::to_string(static_cast<int>(action))},
                       {"nick" + s, record.Nick},
                       {"score" + s, std::to_string(record.Score)},
                       {"kon" + s, std::to_string(record.Kon)},
                       {"rating" + s, std::to_string(record.Rating)},
                       {"country" + s, record.Country},
                       {"city" + s, record.City},
                       {"sex" + s, std::string(1, record.Sex)},
                       {"ip" + s, record.IP},
                       {"nick", asking},
                       {"pw", password}};
  return "clienton" + s + "=0&" + EncodeForm(fields);
}

SeatResult ReadUpdateSeatReply(std::string_view reply) {
  // "is" is tested before "ok", so a reply in which HasMarker finds both counts as refused.
  if (HasMarker(reply, "is")) return SeatResult::kRefused;
  return HasMarker(reply, "ok") ? SeatResult::kDone : SeatResult::kFailed;
}

TVelClient BlankSeat(char sex) {
  // The default nick "X" makes the blank record read as a free seat.
  TVelClient blank;
  blank.Sex = sex;
  return blank;
}

FormFields ReadSeatForm(int table, int seat) {
  return {
      {"readclient" + std::to_string(seat), "0"}, {"gid", Gid()}, {"num", std::to_string(table)}};
}

std::optional<TVelClient> ReadSeatReply(std::string_view reply) {
  const std::optional<std::string_view> record = SingleRecord(reply);
  if (!record) return std::nullopt;
  const RecordValues values(*record);
  // Fewer than eight values is not a seat record; the player's values start at value 1.
  if (values.Count() < 8) return std::nullopt;
  return ClientFrom(values, 1);
}

std::string ReadTourRatingBody(const std::string& nick) {
  return "readrating" + Gid() + "=0&" + EncodeForm({{"nick", nick}});
}

std::optional<TourRating> ReadTourRatingReply(std::string_view reply) {
  const std::optional<std::string_view> record = SingleRecord(reply);
  if (!record) return std::nullopt;
  const RecordValues values(*record);
  TourRating rating;
  // An unreadable score gives -1, the same as TourRating's default; games and rating give 0.
  rating.Score = values.Int(1).value_or(-1);
  rating.Kon = values.Int(2).value_or(0);
  rating.Rating = values.Int(3).value_or(0);
  return rating;
}

FormFields ReadTourTopTenForm(char key) {
  // The field's name joins "top10", the key and the game number, so key 's' sends "top10s37=0".
  // The nick is always "z".
  return {{std::string("top10") + key + Gid(), "0"}, {"nick", "z"}};
}

std::optional<std::vector<TourTopTenEntry>> ReadTourTopTenReply(std::string_view reply) {
  // A reply with text but no '$' is rejected. An empty or blank reply goes on to the list read
  // instead of failing.
  if (reply.find('$') == std::string_view::npos &&
      reply.find_first_not_of(" \t\r\n") != std::string_view::npos) {
    return std::nullopt;
  }
  std::vector<TourTopTenEntry> entries;
  for (const std::string_view record : ListRecords(reply)) {
    if (entries.size() == 10) break;
    const RecordValues values(record);
    TourTopTenEntry entry;
    entry.place = values.Int(1).value_or(0);
    // An empty nick is shown as "#".
    entry.nick = values.Text(2).empty() ? "#" : values.Text(2);
    entry.city = values.Text(3);
    entry.country = values.Text(4);
    const std::string sex = values.Text(5);
    entry.sex = sex.empty() ? 'M' : sex[0];
    entry.value = values.Int(6).value_or(0);
    entries.push_back(entry);
  }
  return entries;
}

std::string ReadTourPlaceBody(char key, std::int32_t value) {
  // 'r' sends the value as rating1 and 'k' as kon1; any other key sends it as score1. For example,
  // key 'r' with value 512 gives "placer37=0&" followed by rating1=512 encoded.
  const char* field = key == 'r' ? "rating1" : key == 'k' ? "kon1" : "score1";
  return std::string("place") + key + Gid() + "=0&" + EncodeForm({{field, std::to_string(value)}});
}

}  // namespace klondar::online
