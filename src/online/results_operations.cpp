/*
 * Builds the forms and reads the replies for the account's rated-game record, the rating and its
 * top ten, the record tables, and the game's statistics and counters. Each operation has a Form
 * function listing its fields. Where the reply carries content, a Reply function turns it into a
 * struct through RecordValues. A reply that cannot be read comes back empty, which the caller
 * treats as a failed operation.
 */
#include "results_operations.h"

#include "reply_format.h"

namespace klondar::online {

namespace {

// The field-name prefix of this game's table of rated games.
const std::string kPrefix = "crdkl2";

std::string Gid() { return std::to_string(kGid); }

// A list of records, or an empty reply for an empty list; anything else is a failure.
bool ListReply(std::string_view reply) {
  // A reply such as "" or "  \r\n" counts as an empty list, while any text without "$" fails.
  return reply.find('$') != std::string_view::npos ||
         reply.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

FormFields ReadGameStatsForm(const std::string& nick, const std::string& password) {
  return {{"nick", nick}, {"pw", password}, {kPrefix + "best", "0"}};
}

std::optional<TVelGame> ReadGameStatsReply(std::string_view reply) {
  const std::optional<std::string_view> record = SingleRecord(reply);
  if (!record) return std::nullopt;
  const RecordValues values(*record);
  // Values 1 to 7 must all read: they are integers except value 3, the rating, which is a real.
  // Any one missing or malformed fails the whole read.
  const auto kon = values.Int(1), best = values.Int(2), sessions = values.Int(4),
             konl = values.Int(5), score = values.Int(6), r1 = values.Int(7);
  const std::optional<double> rating = values.Real(3);
  if (!kon || !best || !rating || !sessions || !konl || !score || !r1) return std::nullopt;
  TVelGame game;
  game.Kon = *kon;
  game.Best = *best;
  game.Rating = *rating;
  game.Sessions = *sessions;
  game.KonL = *konl;
  game.Score = *score;
  game.R1 = *r1;
  // A missing or empty value 8 reads as "#".
  game.R2 = values.Count() >= 8 && !values.Raw(8).empty() ? values.Text(8) : "#";
  return game;
}

FormFields SaveGameStatsForm(const std::string& nick, const std::string& password,
                             const TVelGame& game) {
  // Every game field carries the "crdkl2" prefix, and the rating goes through WriteReal, so it
  // always has "." and five decimals.
  return {{"nick", nick},
          {"pw", password},
          {kPrefix + "kon", std::to_string(game.Kon)},
          {kPrefix + "best", std::to_string(game.Best)},
          {kPrefix + "rating", WriteReal(game.Rating)},
          {kPrefix + "ses", std::to_string(game.Sessions)},
          {kPrefix + "konl", std::to_string(game.KonL)},
          {kPrefix + "score", std::to_string(game.Score)},
          {kPrefix + "R1", std::to_string(game.R1)},
          {kPrefix + "R2", game.R2}};
}

// Only a reply made entirely of markers that includes "ok" counts as saved; "no" or any record
// text fails.
bool SavedReply(std::string_view reply) { return HasMarker(reply, "ok"); }

FormFields SendRatingForm(double rating) { return {{kPrefix + "rating", WriteReal(rating)}}; }

FormFields ReadRatingTopTenForm() { return {{kPrefix + "kon", "0"}}; }

std::optional<std::array<TVelTop10, 10>> ReadRatingTopTenReply(std::string_view reply) {
  if (!ListReply(reply)) return std::nullopt;
  // Entries past the last record stay value-initialized, so a short list still gives ten entries,
  // the missing ones with empty nicks.
  std::array<TVelTop10, 10> top{};
  std::size_t at = 0;
  for (const std::string_view record : ListRecords(reply)) {
    // Records beyond the tenth are ignored, and value 1 of each record is not read.
    if (at == top.size()) break;
    const RecordValues values(record);
    TVelTop10& entry = top[at++];
    entry.Nick = values.Text(2);
    entry.City = values.Text(3);
    // Value 5 is preferred for the country, with value 4 used when it is empty.
    entry.Country = values.Text(5).empty() ? values.Text(4) : values.Text(5);
    const std::string sex = values.Text(6);
    // A missing sex reads as 'M' and an unreadable rating as 0, so a damaged record still fills
    // its slot.
    entry.Sex = sex.empty() ? 'M' : sex[0];
    entry.Rating = values.Real(7).value_or(0);
  }
  return top;
}

FormFields ReadRecordsForm(int table) { return {{"gid", std::to_string(table)}}; }

FormFields ReadRecordCountForm(int table) { return {{"rgid", std::to_string(table)}}; }

FormFields ReadOwnRecordsForm(int table, const std::string& nick, const std::string& city) {
  return {{"gid", std::to_string(table)}, {"nick", nick}, {"city", city}};
}

std::optional<std::vector<TVelRecord>> ReadRecordsReply(std::string_view reply) {
  if (!ListReply(reply)) return std::nullopt;
  std::vector<TVelRecord> records;
  for (const std::string_view text : ListRecords(reply)) {
    if (records.size() == 10) break;
    const RecordValues values(text);
    TVelRecord record;
    record.Place = values.Int(1).value_or(0);
    record.Score = values.Int(3).value_or(0);
    // Values 4 to 10 fill these fields in order, and an empty value leaves the field's default;
    // value 2 is not read.
    std::string* texts[] = {&record.Nick, &record.Country, &record.City, &record.R07,
                            &record.R08,  &record.R09,     &record.R10};
    int number = 4;
    for (std::string* field : texts) {
      const std::string value = values.Text(number++);
      if (!value.empty()) *field = value;
    }
    records.push_back(record);
  }
  return records;
}

FormFields WriteRecordForm(const RecordToWrite& record) {
  // The form always begins with gid and nick, and pw follows only when it is non-empty.
  FormFields form = {{"gid", std::to_string(record.table)}, {"nick", record.nick}};
  // Not last: the body's closing "*" joins the last value.
  if (!record.password.empty()) form.emplace_back("pw", record.password);
  const FormFields rest = {{"city", record.city},
                           {"country", record.country},
                           {"score", std::to_string(record.score)},
                           {"R7", std::string(1, record.sex)},
                           {"R8", kServiceVersion},
                           {"R9", record.r9},
                           {"R10", record.r10}};
  form.insert(form.end(), rest.begin(), rest.end());
  return form;
}

std::string WriteRecordBody(const RecordToWrite& record) {
  // The "*" is appended after encoding, so it reaches the service unescaped.
  return EncodeForm(WriteRecordForm(record)) + "*";
}

FormFields ReadStatsForm() { return {{"gid", Gid()}}; }

std::optional<TVelStat> ReadStatsReply(std::string_view reply) {
  const std::optional<std::string_view> record = SingleRecord(reply);
  if (!record) return std::nullopt;
  const RecordValues values(*record);
  TVelStat stat;
  const auto s1 = values.Int(1), s2 = values.Int(2), s3 = values.Int(3);
  // The first three counters are required; each later value falls back to 0 or "" when absent.
  if (!s1 || !s2 || !s3) return std::nullopt;
  stat.Stat1 = *s1;
  stat.Stat2 = *s2;
  stat.Stat3 = *s3;
  stat.Stat4 = values.Text(4);
  // Values 5 to 16 fill StatX[0] to StatX[11], value 17 fills StatY and value 18 fills StatZ.
  for (int i = 0; i < 12; ++i) {
    stat.StatX[static_cast<std::size_t>(i)] = values.Int(5 + i).value_or(0);
  }
  stat.StatY = values.Int(17).value_or(0);
  stat.StatZ = values.Text(18);
  return stat;
}

FormFields PostStartForm(bool firstStart) {
  return {{"gid", Gid()}, {"stat1", "1"}, {"stat2", firstStart ? "1" : "0"}};
}

FormFields PostLikeForm(const std::string& name) {
  return {{"gid", Gid()}, {"stat3", "1"}, {"stat4", name}};
}

bool CountedReply(std::string_view reply) {
  const std::size_t dollar = reply.find('$');
  // Only the part from the first "$" on must be markers, so text before it is ignored: "$ok"
  // counts, while a bare "ok" does not.
  return dollar != std::string_view::npos && HasMarker(reply.substr(dollar), "ok");
}

FormFields PostGameCountersForm(const GameCounters& game) {
  using Kind = GameCounters::Kind;
  std::array<std::int32_t, 12> r{};
  // R1 to R4 are filled only for a game against the computer: a difference of -120 gives R3 = 0
  // and R4 = 120.
  if (game.kind == Kind::kComputer) {
    r[0] = 1;
    r[1] = game.cycleCompleted ? 1 : 0;
    r[2] = game.difference > 0 ? game.difference : 0;
    r[3] = game.difference < 0 ? -game.difference : 0;
  }
  r[4] = game.kind == Kind::kDuelServer ? 1 : 0;
  r[5] = game.kind == Kind::kTournamentSeat1 ? 1 : 0;
  FormFields form = {{"gid", Gid()}};
  // R7 to R12 are always sent as 0, so every form names twelve counters.
  for (std::size_t i = 0; i < r.size(); ++i) {
    form.emplace_back("R" + std::to_string(i + 1), std::to_string(r[i]));
  }
  return form;
}

}  // namespace klondar::online
