#include "tournament_records.h"

#include <QSqlQuery>
#include <QVariant>
#include <cmath>

#include "storage/cp1251.h"

namespace klondar::server {

namespace {

QString Key(const QString& nick) { return nick.toLower(); }

const char* Column(TourOrder order) {
  switch (order) {
    case TourOrder::kScore:
      return "score";
    case TourOrder::kRating:
      return "rating";
    case TourOrder::kGames:
      return "kon";
  }
  return "score";
}

QByteArray Bytes(const QString& text) {
  return QByteArray::fromStdString(storage::Utf8ToCp1251(text.toStdString()));
}

}  // namespace

qint64 RatingChange(qint64 own, qint64 other, double won) {
  const double expected = 1.0 / (1.0 + std::pow(10.0, static_cast<double>(other - own) / 400.0));
  return std::llround(32.0 * (won - expected));
}

std::optional<TourRecord> TournamentRecords::Read(const QString& nick) {
  QSqlQuery query(db_);
  query.prepare(
      "SELECT t.score, t.kon, t.rating, a.nick_key FROM accounts a "
      "LEFT JOIN tour_records t ON t.nick_key = a.nick_key WHERE a.nick_key = ?");
  query.addBindValue(Key(nick));
  if (!query.exec() || !query.next()) return std::nullopt;
  TourRecord record;
  if (!query.value(0).isNull()) {
    record = {query.value(0).toLongLong(), query.value(1).toLongLong(),
              query.value(2).toLongLong()};
  }
  return record;
}

bool TournamentRecords::RecordGame(const QString& first, const QString& second, qint64 difference) {
  const std::optional<TourRecord> a = Read(first);
  const std::optional<TourRecord> b = Read(second);
  if (!a || !b || Key(first) == Key(second)) return false;
  const double won = difference > 0 ? 1.0 : difference < 0 ? 0.0 : 0.5;
  const qint64 changeA = RatingChange(a->rating, b->rating, won);
  const qint64 changeB = RatingChange(b->rating, a->rating, 1.0 - won);
  if (!db_.transaction()) return false;
  const auto store = [this](const QString& nick, const TourRecord& r, qint64 d, qint64 change) {
    QSqlQuery query(db_);
    query.prepare(
        "INSERT INTO tour_records (nick_key, score, kon, rating) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (nick_key) DO UPDATE SET score = excluded.score, kon = excluded.kon, "
        "rating = excluded.rating");
    query.addBindValue(Key(nick));
    query.addBindValue(r.score + d);
    query.addBindValue(r.kon + 1);
    query.addBindValue(r.rating + change);
    return query.exec();
  };
  if (!store(first, *a, difference, changeA) || !store(second, *b, -difference, changeB)) {
    db_.rollback();
    return false;
  }
  return db_.commit();
}

std::optional<QByteArray> TournamentRecords::TopTen(TourOrder order) {
  const QString column = Column(order);
  QSqlQuery query(db_);
  if (!query.exec("SELECT a.nick, a.city, a.country1, a.sex, t." + column +
                  " FROM tour_records t JOIN accounts a ON a.nick_key = t.nick_key "
                  "WHERE t.kon > 0 ORDER BY t." +
                  column + " DESC, a.nick_key LIMIT 10")) {
    return std::nullopt;
  }
  QByteArray reply;
  int place = 0;
  while (query.next()) {
    reply += "$" +
             QByteArrayList{
                 QByteArray::number(++place),      Bytes(query.value(0).toString()),
                 Bytes(query.value(1).toString()), Bytes(query.value(2).toString()),
                 Bytes(query.value(3).toString()), QByteArray::number(query.value(4).toLongLong())}
                 .join(' ') +
             "*";
  }
  return reply;
}

std::optional<qint64> TournamentRecords::Place(TourOrder order, qint64 value) {
  QSqlQuery query(db_);
  query.prepare(
      QString("SELECT COUNT(*) FROM tour_records WHERE kon > 0 AND %1 > ?").arg(Column(order)));
  query.addBindValue(value);
  if (!query.exec() || !query.next()) return std::nullopt;
  return query.value(0).toLongLong() + 1;
}

}  // namespace klondar::server
