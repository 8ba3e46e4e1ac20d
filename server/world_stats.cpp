#include "world_stats.h"

#include <QSqlQuery>
#include <QVariant>
#include <array>

#include "storage/cp1251.h"

namespace klondar::server {

namespace {

const QByteArray kRefused = "no";
const QByteArray kFailed = "error";
const QByteArray kCounted = "$ok";

// Game codes are small numbers; the store keeps one row per game.
constexpr int kLargestGid = 9999;
constexpr std::size_t kLikerNameLength = 20;
// No single game moves a points counter further: a game ends at 501 at most, plus its last
// deal.
constexpr int kLargestGamePoints = 2000;

// A text value of a record: it must stay one value, so spaces become "_", and an empty
// text is "#".
QByteArray RecordText(const QString& text) {
  if (text.isEmpty()) return "#";
  QString value = text;
  value.replace(' ', '_');
  const std::string bytes = storage::Utf8ToCp1251(value.toStdString());
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

QByteArray WorldStats::Handle(const FormBody& form) {
  const std::optional<std::int32_t> gid = form.Number("gid");
  if (!gid || *gid < 1 || *gid > kLargestGid) return kRefused;
  if (form.Has("R1")) return CountGame(*gid, form);
  if (form.Has("stat3")) return CountLike(*gid, form);
  if (form.Has("stat1")) return CountStart(*gid, form);
  return Read(*gid);
}

bool WorldStats::EnsureRow(int gid) {
  QSqlQuery query(db_);
  query.prepare("INSERT INTO world_stats (gid) VALUES (?) ON CONFLICT (gid) DO NOTHING");
  query.addBindValue(gid);
  return query.exec();
}

QByteArray WorldStats::Read(int gid) {
  QSqlQuery query(db_);
  query.prepare(
      "SELECT starts, unique_starts, likes, last_liker, x1, x2, x3, x4, x5, x6, x7, x8, x9, "
      "x10, x11, x12, y, z FROM world_stats WHERE gid = ?");
  query.addBindValue(gid);
  if (!query.exec()) return kFailed;
  QByteArrayList values;
  if (!query.next()) {
    // A game nobody has reported yet has all its counters at 0.
    for (int i = 1; i <= 18; ++i) values << (i == 4 || i == 18 ? "#" : "0");
  } else {
    for (int i = 0; i < 18; ++i) {
      const QVariant value = query.value(i);
      values << (i == 3 || i == 17 ? RecordText(value.toString())
                                   : QByteArray::number(value.toLongLong()));
    }
  }
  return "$" + values.join(' ');
}

QByteArray WorldStats::Add(int gid, const QString& assignments, const QVariantList& values) {
  // One statement per request, so that concurrent requests never lose a count.
  if (!EnsureRow(gid)) return kFailed;
  QSqlQuery query(db_);
  query.prepare("UPDATE world_stats SET " + assignments + " WHERE gid = ?");
  for (const QVariant& value : values) query.addBindValue(value);
  query.addBindValue(gid);
  return query.exec() ? kCounted : kFailed;
}

QByteArray WorldStats::CountStart(int gid, const FormBody& form) {
  const std::optional<std::int32_t> start = form.Number("stat1");
  const std::optional<std::int32_t> unique = form.Number("stat2");
  if (start != 1 || (unique && *unique != 0 && *unique != 1)) return kRefused;
  return Add(gid, "starts = starts + 1, unique_starts = unique_starts + ?", {unique.value_or(0)});
}

QByteArray WorldStats::CountLike(int gid, const FormBody& form) {
  if (form.Number("stat3") != 1) return kRefused;
  QString name = QString::fromStdString(form.Text("stat4").value_or("")).trimmed();
  name.truncate(kLikerNameLength);
  return Add(gid, "likes = likes + 1, last_liker = ?", {name});
}

QByteArray WorldStats::CountGame(int gid, const FormBody& form) {
  // What one finished game can add: a game with the computer (R1), a cycle completed (R2),
  // its points won or lost (R3, R4), a duel (R5), a tournament game (R6); R7-R12 are kept
  // for later and stay 0.
  std::array<int, 13> add{};
  for (int i = 1; i <= 12; ++i) {
    const std::optional<std::int32_t> value = form.Number("R" + std::to_string(i));
    if (!value) return kRefused;
    const int largest = (i == 3 || i == 4) ? kLargestGamePoints : (i <= 6 ? 1 : 0);
    if (*value < 0 || *value > largest) return kRefused;
    add[i] = *value;
  }
  if (add[3] > 0 && add[4] > 0) return kRefused;  // a game is won or lost, not both
  QString assignments;
  QVariantList values;
  for (int i = 1; i <= 12; ++i) {
    if (!assignments.isEmpty()) assignments += ", ";
    assignments += QString("x%1 = x%1 + ?").arg(i);
    values << add[i];
  }
  return Add(gid, assignments, values);
}

}  // namespace klondar::server
