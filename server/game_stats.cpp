#include "game_stats.h"

#include <QSqlQuery>
#include <QVariant>
#include <cmath>

#include "storage/cp1251.h"

namespace klondar::server {

namespace {

const QByteArray kRefused = "no";
const QByteArray kFailed = "error";
const std::string kPrefix = "crdkl2";

// A rated game starts counted as lost by this much; its end puts the real result instead.
constexpr double kProvisionalLoss = 500;
// No game ends further apart than this (a game to 501 and its last deal).
constexpr double kLargestResult = 2000;
constexpr qint64 kCycleGames = 25;

QString Key(const FormBody& form) {
  return QString::fromStdString(form.Text("nick").value_or("")).toLower();
}

// A real as the game writes it: its first character that is no digit, space or "-" is
// the decimal point, whatever it is.
std::optional<double> Real(const FormBody& form, const std::string& name) {
  QString text = QString::fromStdString(form.Text(name).value_or("")).trimmed();
  for (QChar& c : text) {
    if (!c.isDigit() && c != '-') {
      c = '.';
      break;
    }
  }
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

QByteArray RealText(double value) {
  if (std::fabs(value) < 0.00001) return "0";
  return QByteArray::number(value, 'f', 5);
}

// The sum of the results of an account's counted games, as its rating keeps it.
double ResultSum(double rating, qint64 kon) {
  return (rating - static_cast<double>(kon) / kCycleGames) * static_cast<double>(kon);
}

QByteArray Bytes(const QString& text) {
  const std::string bytes = storage::Utf8ToCp1251(text.toStdString());
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

bool GameStats::Handles(const FormBody& form) {
  for (const char* field : {"konl", "best", "kon", "rating"}) {
    if (form.Has(kPrefix + field)) return true;
  }
  return false;
}

QByteArray GameStats::Handle(const FormBody& form) {
  if (form.Has(kPrefix + "konl")) return Save(form);
  if (form.Has(kPrefix + "best")) return Read(form);
  if (form.Has(kPrefix + "kon")) return TopTen();
  return Place(form);
}

std::optional<GameStats::Stats> GameStats::Load(const QString& key) {
  QSqlQuery query(db_);
  query.prepare(
      "SELECT kon, best, rating, sessions, konl, score, r1, r2, rated_open, cycle_pending "
      "FROM game_stats WHERE nick_key = ?");
  query.addBindValue(key);
  if (!query.exec()) return std::nullopt;
  Stats stats;
  if (query.next()) {
    stats.kon = query.value(0).toLongLong();
    stats.best = query.value(1).toLongLong();
    stats.rating = query.value(2).toDouble();
    stats.sessions = query.value(3).toLongLong();
    stats.konl = query.value(4).toLongLong();
    stats.score = query.value(5).toLongLong();
    stats.r1 = query.value(6).toLongLong();
    stats.r2 = query.value(7).toString();
    stats.open = query.value(8).toInt() != 0;
    stats.cyclePending = query.value(9).toInt() != 0;
  }
  return stats;
}

QByteArray GameStats::Read(const FormBody& form) {
  if (!accounts_.SignedIn(form)) return kRefused;
  const std::optional<Stats> s = Load(Key(form));
  if (!s) return kFailed;
  return "$" + QByteArrayList{QByteArray::number(s->kon),  QByteArray::number(s->best),
                              RealText(s->rating),         QByteArray::number(s->sessions),
                              QByteArray::number(s->konl), QByteArray::number(s->score),
                              QByteArray::number(s->r1),   Bytes(s->r2)}
                   .join(' ');
}

QByteArray GameStats::Save(const FormBody& form) {
  if (!accounts_.SignedIn(form)) return kRefused;
  const std::optional<Stats> old = Load(Key(form));
  if (!old) return kFailed;
  Stats now;
  const std::optional<double> rating = Real(form, kPrefix + "rating");
  const auto number = [&form](const char* name) { return form.Number(kPrefix + name); };
  const auto kon = number("kon"), best = number("best"), ses = number("ses"), konl = number("konl"),
             score = number("score"), r1 = number("R1");
  const QString r2 = QString::fromStdString(form.Text(kPrefix + "R2").value_or(""));
  if (!rating || !kon || !best || !ses || !konl || !score || !r1 || r2.isEmpty() ||
      r2.size() > 10 || r2.contains(' ')) {
    return kRefused;
  }
  now = {*kon, *best, *ses, *konl, *score, *r1, *rating, r2, false, old->cyclePending};
  const double change = ResultSum(now.rating, now.kon) - ResultSum(old->rating, old->kon);
  // Ratings travel rounded; the sum they imply is as exact as the rounding times the games.
  const double tolerance = 0.01 * static_cast<double>(now.kon) + 1;
  if (now.kon == old->kon + 1) {
    // A rated game starts: one more game, lost by 500 until it ends; the cycle stands (or
    // is sent as 0, as the game does).
    const bool cycleKept =
        (now.konl == old->konl && now.score == old->score) || (now.konl == 0 && now.score == 0);
    if (std::fabs(change + kProvisionalLoss) > tolerance || !cycleKept || now.best != old->best ||
        now.sessions != old->sessions) {
      return kRefused;
    }
    now.open = true;
  } else if (now.kon == old->kon && old->open) {
    // The open game ends: its 500 becomes the result, and the cycle moves on by one game.
    const double result = change - kProvisionalLoss;
    const bool nextGame = now.konl == old->konl + 1 && now.konl < kCycleGames &&
                          now.best == old->best && now.sessions == old->sessions;
    const bool cycleDone = old->konl + 1 == kCycleGames && now.konl == 0 && now.score == 0 &&
                           now.sessions == old->sessions + 1 && now.best >= old->best;
    if (std::fabs(result) > kLargestResult + tolerance || !(nextGame || cycleDone) ||
        std::llabs(now.score) > kCycleGames * static_cast<qint64>(kLargestResult)) {
      return kRefused;
    }
    if (cycleDone) now.cyclePending = true;
  } else {
    return kRefused;
  }
  QSqlQuery query(db_);
  query.prepare(
      "INSERT INTO game_stats (nick_key, kon, best, rating, sessions, konl, score, r1, r2, "
      "rated_open, cycle_pending) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
      "ON CONFLICT (nick_key) DO UPDATE SET "
      "kon = excluded.kon, best = excluded.best, rating = excluded.rating, "
      "sessions = excluded.sessions, konl = excluded.konl, score = excluded.score, "
      "r1 = excluded.r1, r2 = excluded.r2, rated_open = excluded.rated_open, "
      "cycle_pending = excluded.cycle_pending");
  for (const QVariant& value :
       {QVariant(Key(form)), QVariant(now.kon), QVariant(now.best), QVariant(now.rating),
        QVariant(now.sessions), QVariant(now.konl), QVariant(now.score), QVariant(now.r1),
        QVariant(now.r2), QVariant(now.open ? 1 : 0), QVariant(now.cyclePending ? 1 : 0)}) {
    query.addBindValue(value);
  }
  return query.exec() ? "ok" : kFailed;
}

QByteArray GameStats::Place(const FormBody& form) {
  const std::optional<double> rating = Real(form, kPrefix + "rating");
  if (!rating) return kRefused;
  QSqlQuery query(db_);
  query.prepare("SELECT COUNT(*) FROM game_stats WHERE kon > 0 AND rating > ?");
  query.addBindValue(*rating);
  if (!query.exec() || !query.next()) return kFailed;
  return "$" + QByteArray::number(query.value(0).toLongLong() + 1);
}

QByteArray GameStats::TopTen() {
  QSqlQuery query(db_);
  if (!query.exec("SELECT a.nick, a.city, a.country1, a.sex, g.rating FROM game_stats g "
                  "JOIN accounts a ON a.nick_key = g.nick_key WHERE g.kon > 0 "
                  "ORDER BY g.rating DESC, a.nick_key LIMIT 10")) {
    return kFailed;
  }
  QByteArray reply;
  for (int place = 1; query.next(); ++place) {
    const QByteArray country = Bytes(query.value(2).toString());
    reply += "$" +
             QByteArrayList{QByteArray::number(place),
                            Bytes(query.value(0).toString()),
                            Bytes(query.value(1).toString()),
                            country,
                            country,
                            Bytes(query.value(3).toString()),
                            RealText(query.value(4).toDouble())}
                 .join(' ') +
             "*";
  }
  return reply;
}

}  // namespace klondar::server
