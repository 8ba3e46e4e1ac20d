#include "results_store.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>
#include <array>

#include "storage/cp1251.h"

namespace klondar::server {

namespace {

const QByteArray kRefused = "no";
const QByteArray kFailed = "error";

constexpr int kLargestTable = 999;
constexpr int kListSize = 10;
// The chat window's field takes 80 characters; the stamp is time, date and game name.
constexpr int kLongestMessage = 80;
constexpr int kLongestValue = 40;
// Beyond this many chat posters remembered, those whose pause is over are forgotten.
constexpr qsizetype kPostersKept = 1024;

QByteArray Bytes(const QString& text) {
  const std::string bytes = storage::Utf8ToCp1251(text.toStdString());
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A value of a record: one word, since values are separated by spaces and records by "*"
// and "$".
bool Word(const QString& text, int limit) {
  static const QRegularExpression word("^[^\\s$*~]+$");
  return text.size() <= limit && word.match(text).hasMatch();
}

QString Value(const FormBody& form, const char* name) {
  return QString::fromStdString(form.Text(name).value_or(""));
}

}  // namespace

QByteArray ResultsStore::Handle(const FormBody& form, const QHostAddress& sender) {
  if (form.Has("rgid")) {
    const std::optional<std::int32_t> gid = form.Number("rgid");
    return gid && *gid >= 1 && *gid <= kLargestTable ? Count(*gid) : kRefused;
  }
  const std::optional<std::int32_t> gid = form.Number("gid");
  if (!gid || *gid < 1 || *gid > kLargestTable) return kRefused;
  if (form.Has("score")) return Write(*gid, form, sender);
  if (form.Has("nick")) return List(*gid, Value(form, "nick"), Value(form, "city"), true);
  return List(*gid, {}, {}, false);
}

QByteArray ResultsStore::List(int gid, const QString& nick, const QString& city, bool own) {
  QSqlQuery query(db_);
  query.prepare(QString("SELECT score, nick, country, city, r07, r08, r09, r10 FROM records "
                        "WHERE gid = ?%1 ORDER BY score DESC, written_at ASC LIMIT %2")
                    .arg(own ? " AND nick = ? AND city = ?" : "")
                    .arg(kListSize));
  query.addBindValue(gid);
  if (own) {
    query.addBindValue(nick);
    query.addBindValue(city);
  }
  if (!query.exec()) return kFailed;
  QByteArray reply;
  for (int place = 1; query.next(); ++place) {
    QByteArrayList values{QByteArray::number(place), QByteArray::number(gid),
                          QByteArray::number(query.value(0).toLongLong())};
    for (int i = 1; i < 8; ++i) values << Bytes(query.value(i).toString());
    reply += "$" + values.join(' ') + "*";
  }
  return reply;
}

QByteArray ResultsStore::Count(int gid) {
  QSqlQuery query(db_);
  query.prepare("SELECT COUNT(*) FROM records WHERE gid = ?");
  query.addBindValue(gid);
  if (!query.exec() || !query.next()) return kFailed;
  return "$" + QByteArray::number(query.value(0).toLongLong());
}

QByteArray ResultsStore::Write(int gid, const FormBody& form, const QHostAddress& sender) {
  const std::optional<std::int32_t> score = form.Number("score");
  const QString nick = Value(form, "nick");
  const QString city = Value(form, "city");
  const QString country = Value(form, "country");
  // The game ends the body with "*", which its last value then carries.
  QString r10 = Value(form, "R10");
  if (r10.endsWith('*')) r10.chop(1);
  const std::array<QString, 3> more = {Value(form, "R7"), Value(form, "R8"), Value(form, "R9")};
  const bool chat = gid == kChatTable;
  if (!score || !Word(nick, 12) || !Word(city, 15) || !Word(country, 30) || !Word(more[0], 1) ||
      !Word(more[1], 10) || !Word(more[2], kLongestValue) ||
      !Word(r10, chat ? kLongestMessage : kLongestValue)) {
    return kRefused;
  }
  const bool accountCycle = gid > kAccountTables;
  if (accountCycle && !ClaimCycle(form, *score)) return kRefused;
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  if (chat) {
    const QString poster = sender.toString();
    if (lastPost_.contains(poster) && now - lastPost_[poster] < chatPauseMs_) return kRefused;
    // Posters whose pause is over need no entry: the table stays as small as the posters of
    // the last pause, however many addresses a long-running club has seen.
    if (lastPost_.size() >= kPostersKept) {
      lastPost_.removeIf([&](const auto& entry) { return now - entry.value() >= chatPauseMs_; });
    }
    lastPost_[poster] = now;
  }
  // A message's number is the next one whatever the poster counted: two posts at once
  // still get two numbers, the unique index refusing the second of a race, which is then
  // numbered again.
  const QString insert =
      chat ? "INSERT INTO records (gid, score, nick, country, city, r07, r08, r09, r10, "
             "written_at) SELECT ?, COALESCE(MAX(score), 0) + 1, ?, ?, ?, ?, ?, ?, ?, ? "
             "FROM records WHERE gid = 100"
           : "INSERT INTO records (gid, score, nick, country, city, r07, r08, r09, r10, "
             "written_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
  for (int attempt = 1;; ++attempt) {
    QSqlQuery query(db_);
    query.prepare(insert);
    query.addBindValue(gid);
    if (!chat) query.addBindValue(*score);
    for (const QString& value : {nick, country, city, more[0], more[1], more[2], r10}) {
      query.addBindValue(value);
    }
    query.addBindValue(now);
    if (query.exec()) break;
    if (!chat || attempt == 20) return kFailed;
  }
  if (chat) return "$1";
  // The place the score reached in its table; beyond the list it is not placed.
  QSqlQuery place(db_);
  place.prepare("SELECT COUNT(*) FROM records WHERE gid = ? AND score > ?");
  place.addBindValue(gid);
  place.addBindValue(*score);
  if (!place.exec() || !place.next()) return kFailed;
  const qint64 reached = place.value(0).toLongLong() + 1;
  if (accountCycle && !Award(nick, reached)) return kFailed;
  return "$" + QByteArray::number(reached <= kListSize ? reached : 0);
}

bool ResultsStore::ClaimCycle(const FormBody& form, qint64 score) {
  if (!accounts_.SignedIn(form)) return false;
  // One statement, so that a cycle cannot be entered twice by two requests at once.
  QSqlQuery claim(db_);
  claim.prepare(
      "UPDATE game_stats SET cycle_pending = 0 WHERE nick_key = ? AND cycle_pending = 1 "
      "AND best >= ?");
  claim.addBindValue(Value(form, "nick").toLower());
  claim.addBindValue(score);
  return claim.exec() && claim.numRowsAffected() == 1;
}

bool ResultsStore::Award(const QString& nick, qint64 place) {
  // The club currency for the place the store gave: 25 for the first, 10 up to the tenth.
  const qint64 award = place == 1 ? 25 : (place <= kListSize ? 10 : 0);
  if (award == 0) return true;
  QSqlQuery query(db_);
  query.prepare("UPDATE accounts SET vels_due = vels_due + ? WHERE nick_key = ?");
  query.addBindValue(award);
  query.addBindValue(nick.toLower());
  return query.exec();
}

}  // namespace klondar::server
